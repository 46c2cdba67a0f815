// The list of saved games, from which the player picks one to go on with or deletes one.
#pragma once

#include <QDialog>

#include <filesystem>
#include <string>

class QPushButton;
class QTableWidget;

namespace tarnvik {

struct TSaveData;

class TfmLoad : public QDialog {
 public:
  // Lists the saves in the folder "Save" of `dataFolder` (empty: the current directory).
  TfmLoad(QWidget* owner, std::filesystem::path dataFolder = {});

  // The chosen file, as the game names it ("Save\Tank0001.sav"); empty when none is.
  const std::string& FileName() const { return FFileName; }
  // The file to open, within the data folder; empty when none is chosen.
  std::filesystem::path ChosenFile() const;
  int Count() const { return FCount; }

  QTableWidget* StringGrid1;
  QPushButton* bnOK;
  QPushButton* bnCancel;
  QPushButton* bnDelete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillList();
  void AddSaveRow(const std::string& path);
  void SetRow(int row, const QStringList& cells);
  void SelectRow(int row);
  void bnDeleteClick();

  std::filesystem::path FDataFolder;
  int FCount = 0;
  std::string FFileName;
};

}  // namespace tarnvik

// Asks for the name under which a new high score is entered.
#pragma once

#include <QDialog>

namespace tarnvik {

class TAsciiEdit;

class TfmInputName : public QDialog {
 public:
  explicit TfmInputName(QWidget* owner);

  void SetPlayerName(const QString& name);
  // The name given, until OK replaces it with the typed one.
  const QString& PlayerName() const { return FPlayerName; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  TAsciiEdit* Edit1;
  QString FPlayerName;
};

}  // namespace tarnvik

// The start screen, the program's main window: from it the player starts a game on this machine or over the
// network, goes on with a saved game, changes the options or leaves. It hides while a game runs.
#pragma once

#include <QWidget>

#include <array>
#include <filesystem>

#include "game/storage/options.h"

class QLabel;
class QToolButton;

namespace tarnvik {

class TfmMain;
class TNetworkSession;

struct TProgramFiles {
  std::filesystem::path Settings = SettingsFile();
  std::filesystem::path Data;  // the saves; empty is the current directory
};

class TfmModeSelect : public QWidget {
 public:
  explicit TfmModeSelect(TNetworkSession& session, TProgramFiles files = {});

  // Runs the game saved in `file`. False, before anything is shown, when the file cannot be played here.
  bool StartSavedGame(const std::filesystem::path& file);

  void bbnSimpleClick();
  void bbnNetworkClick();
  void bbnOptionClick();
  void bbnExitClick();
  void sbLoadClick();

  static constexpr int MenuEntryCount = 4;
  QLabel* Image;
  std::array<QLabel*, MenuEntryCount> Highlights{};  // Image1 .. Image4
  QToolButton* sbSimple;
  QToolButton* sbNetwork;
  QToolButton* sbOption;
  QToolButton* sbExit;
  QToolButton* sbLoad;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QToolButton* MenuButton(int entry, const char* hint);
  // `entry` is the lit menu entry, or -1 for none.
  void ShowHighlight(int entry, bool loadLit);

  TNetworkSession& FSession;
  TProgramFiles FFiles;
  int FLitEntry = -2;  // none yet, not even "none"
  bool FLoadLit = false;
  bool FImage1Pressed = false;
};

}  // namespace tarnvik

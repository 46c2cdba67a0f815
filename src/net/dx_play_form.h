// The connection wizard: the player picks a way to connect, creates a game or joins a running one, and
// gives a name. It opens the session itself, through the session object that runs it.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

#include "platform/session/dx_play.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTimer;

namespace tarnvik {

class TAsciiEdit;

class TDXPlayForm : public QDialog {
 public:
  explicit TDXPlayForm(TDXPlay& play, QWidget* owner = nullptr);

  // 1 once a session was created or joined, else 0.
  int Tag() const { return FTag; }
  const std::string& PlayerName() const { return FPlayerName; }
  const std::string& ProviderName() const { return FProviderName; }
  const std::string& SessionName() const { return FSessionName; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* AddPage(const char* name, const char* text);
  void BuildProviderPage();
  void BuildSessionTypePage();
  void BuildSessionNewPage();
  void BuildSessionJoinPage();
  void Connect();
  void NameControls();

  QString ActivePage() const;
  void ShowPage(const char* name);

  void FormShow();
  void NotebookPageChanged();
  void BackButtonClick();
  void NextButtonClick();
  void CancelButtonClick();
  void JoinGameSessionListClick();
  void JoinGameGetPlayerListTimerTimer();
  void InitProviderConnection();
  void ListSessions();
  void CreateSession();
  void JoinSession();
  void Finish(const std::string& playerName, const std::string& sessionName);

  // Enter on the fields; true when the key was used.
  bool EditKeyDown();
  bool EnterInField(bool filled, QWidget* other, bool otherEmpty);
  bool NewGameSessionNameKeyDown();
  bool NewGamePlayerNameKeyDown();
  bool JoinGameSessionListKeyDown();
  bool JoinGamePlayerNameKeyDown();

  TDXPlay& FDXPlay;
  bool FConnected = false;                // the chosen provider is set on the session object
  std::vector<TDXPlaySession> FSessions;  // one for each line of the session list
  std::string FPlayerName;
  std::string FProviderName;
  std::string FSessionName;
  int FTag = 0;

  QLabel* DXPaintBox1;
  QStackedWidget* Notebook;
  QListWidget* ProviderList = nullptr;
  QRadioButton* NewGame = nullptr;
  QRadioButton* JoinGame = nullptr;
  QLineEdit* NewGameSessionName = nullptr;
  TAsciiEdit* NewGamePlayerName = nullptr;
  QListWidget* JoinGameSessionList = nullptr;
  QListWidget* JoinGamePlayerList = nullptr;
  TAsciiEdit* JoinGamePlayerName = nullptr;
  QPushButton* BackButton;
  QPushButton* NextButton;
  QPushButton* CancelButton;
  QTimer* JoinGameGetPlayerListTimer;
};

// Runs the wizard for `play`, as its Open asks; true when a session is open.
bool RunDXPlayForm(TDXPlay& play);

}  // namespace tarnvik

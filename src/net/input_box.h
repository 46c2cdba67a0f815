// The chat box: where a player of a network game writes a message, picks its recipient and colour, and reads
// what was sent and received in this game. The game window keeps one for its whole life, so the history
// is the whole conversation.
#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/color.h"

class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tarnvik {

struct TPlayerMsgRec {
  std::string Name;  // the heading: who sent it, or to whom it went
  std::string Text;
  TColor Color = 0;
  std::uint32_t Tick = 0;  // milliseconds of the tick clock when it was added
};

// One line of the overlay with its colour.
struct TMessageLine {
  std::string Text;
  TColor Color;
};

class TfmInputBox : public QDialog {
 public:
  static constexpr int MaxTextLength = 60;
  static constexpr int KeptEntries = 10;

  explicit TfmInputBox(QWidget* owner);

  void AddMessage(const std::string& name, const std::string& text, TColor color);
  // Newest first, a heading and a text line for each message, until more than maxLines lines stand.
  std::vector<TMessageLine> GetRecentMessages(int maxLines, std::uint32_t maxAgeMs) const;
  const std::vector<TPlayerMsgRec>& Messages() const { return FMessages; }

  // The recipients: every one with a player ID, 0 for everyone.
  void ClearPlayers();
  void AddPlayer(const std::string& name, std::int32_t id, bool selected);
  std::int32_t SelectedPlayer() const;
  std::string SelectedPlayerName() const;
  TColor SelectedColor() const;
  // The text as typed, and as it is sent: without leading and trailing blanks and control characters.
  std::string Text() const;
  std::string TrimmedText() const;
  // Puts a sent text at the top of the recently used ones.
  void RememberText(const std::string& text);
  // Starts the box on the most recently used text.
  void SelectFirstText();

  // The tick clock, replaceable so that ages can be tested; and the wall clock for the history's times.
  std::function<std::uint32_t()> TickCount;
  std::function<std::int64_t()> MsecsSinceEpoch;

  QComboBox* fcbxPlayerMsg;
  QComboBox* fcbxPlayers;
  QComboBox* fccbxColor;
  QPushButton* fbOK;
  QPushButton* fbCancel;
  QPushButton* fbShowHistory;
  QFrame* fpDown;
  QPlainTextEdit* fmmHistory;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void fcbxPlayerMsgChange();
  void fbShowHistoryClick();
  void TrimTextList();
  void TrimHistory();
  void InsertHistoryLines(const TPlayerMsgRec& message, std::int64_t addedAt);
  // True when the key was one of the box's own.
  bool FormKeyDown(QKeyEvent& event);

  std::vector<TPlayerMsgRec> FMessages;
};

// Leading and trailing blanks and control characters go.
std::string TrimChat(const std::string& text);

}  // namespace tarnvik

#include "net/net_chat.h"

#include <algorithm>

#include "base/text.h"
#include "net/player_rights.h"
#include "net/wire_records.h"
#include "platform/graphics/canvas.h"

namespace tarnvik {

namespace {

constexpr const char* Everybody = "（所有人）";
constexpr const char* SentTo = "送给：";
constexpr const char* ReceivedFrom = "来自：";
constexpr const char* SystemTitle = "（系统信息）";
constexpr TColor Black = 0;
constexpr TPoint OverlayOrigin{10, 80};
constexpr int LineGap = 5;

}  // namespace

TNetChat::TNetChat(TNetSession& session, QWidget* owner)
    : RunModal([](TfmInputBox& box) { return box.exec() == QDialog::Accepted; }),
      FSession(session),
      FOwner(owner) {}

TfmInputBox& TNetChat::InputBox() {
  if (!FInputBox) {
    if (FOwner) {
      FInputBox = new TfmInputBox(FOwner);  // the window frees it
    } else {
      FOwnBox = std::make_unique<TfmInputBox>(nullptr);
      FInputBox = FOwnBox.get();
    }
  }
  return *FInputBox;
}

void TNetChat::SendChat() {
  TfmInputBox& box = InputBox();
  if (box.isVisible()) return;
  box.ClearPlayers();
  box.AddPlayer(Everybody, 0, true);
  for (int i = 0, count = FSession.PlayerCount(); i < count; ++i) {
    const TDXPlayPlayer& player = FSession.Player(i);
    if (player.RemotePlayer) box.AddPlayer(player.Name, player.ID, player.ID == LastTarget);
  }
  box.SelectFirstText();
  const bool sent = RunModal(box);
  if (sent) {
    LastTarget = box.SelectedPlayer();
    const std::string text = box.TrimmedText();
    box.RememberText(text);
    const TBytes message = BuildChatMessage(Utf8ToGbk(text), box.SelectedColor());
    if (!message.empty()) {
      FSession.Send(LastTarget, message);
      const TDXPlayPlayer* local = FSession.LocalPlayer();
      if (!local || ChatShown(*local))
        AddMessage(SentTo + box.SelectedPlayerName(), text, box.SelectedColor());
    }
  }
  box.hide();
}

void TNetChat::ChatReceived(const TDXPlayPlayer& from, const std::string& text, TColor color) {
  AddMessage(ReceivedFrom + from.Name, GbkToUtf8(text), color);
}

void TNetChat::PlayerJoined(const TDXPlayPlayer& player) {
  AddMessage(SystemTitle, player.Name + " 加入游戏。", JoinColor);
}

void TNetChat::PlayerLeft(const TDXPlayPlayer& player) {
  AddMessage(SystemTitle, player.Name + " 离开游戏。", LeaveColor);
}

void TNetChat::AddMessage(const std::string& title, const std::string& text, TColor color) {
  InputBox().AddMessage(title, text, color);
}

TRect TNetChat::DrawMessages(TDirectDrawSurface& surface, bool showMsg) {
  FMessageSize = {};
  if (!showMsg || !FInputBox) return {};
  const std::vector<TMessageLine> lines = FInputBox->GetRecentMessages(OverlayLines, OverlayAgeMs);
  if (lines.empty()) return {};
  TCanvas canvas(surface);
  canvas.SetFont("宋体", 10);
  int y = 0;
  for (const TMessageLine& line : lines) {
    const TPoint size = canvas.TextExtent(line.Text);
    // A shadow one pixel down and right keeps the text readable on any ground.
    canvas.TextOut(OverlayOrigin.X + 1, OverlayOrigin.Y + 1 + y, line.Text, Black);
    canvas.TextOut(OverlayOrigin.X, OverlayOrigin.Y + y, line.Text, line.Color);
    FMessageSize.X = std::max(FMessageSize.X, size.X + 1);
    y += size.Y + LineGap;
  }
  FMessageSize.Y = y - (LineGap - 1);
  return Bounds(OverlayOrigin.X, OverlayOrigin.Y, FMessageSize.X, FMessageSize.Y);
}

}  // namespace tarnvik

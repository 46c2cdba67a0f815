// The game window's side of chat: F12 sends, every machine keeps what it sent and received together with
// the comings and goings of players, and the newest lines stand over the battlefield for ten seconds.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/rect.h"
#include "net/input_box.h"
#include "net/net_session.h"

namespace tarnvik {

class TDirectDrawSurface;

class TNetChat {
 public:
  static constexpr int OverlayLines = 10;
  static constexpr std::uint32_t OverlayAgeMs = 10000;
  static constexpr TColor JoinColor = 0x80FF80;
  static constexpr TColor LeaveColor = 0x8080FF;

  // The owner is the game window; null in tests.
  TNetChat(TNetSession& session, QWidget* owner);

  // F12.
  void SendChat();
  // Chat that the side has let through: text in GBK.
  void ChatReceived(const TDXPlayPlayer& from, const std::string& text, TColor color);
  void PlayerJoined(const TDXPlayPlayer& player);
  void PlayerLeft(const TDXPlayPlayer& player);
  void AddMessage(const std::string& title, const std::string& text, TColor color);

  // The overlay of recent lines; the area that it covers.
  TRect DrawMessages(TDirectDrawSurface& surface, bool showMsg);

  // Made on first use.
  TfmInputBox& InputBox();
  bool HasInputBox() const { return FInputBox != nullptr; }

  // Runs the box modally and tells whether it closed with OK; tests answer in its place.
  std::function<bool(TfmInputBox& box)> RunModal;
  TDPID LastTarget = 0;

 private:
  TNetSession& FSession;
  QWidget* FOwner;
  // Owned by the window when there is one.
  TfmInputBox* FInputBox = nullptr;
  std::unique_ptr<TfmInputBox> FOwnBox;
  TPoint FMessageSize{};
};

}  // namespace tarnvik

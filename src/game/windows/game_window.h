// The window of one game: it gives the game its display, clock, sound and input, and takes the command keys.
#pragma once

#include <QEventLoop>
#include <QPointer>
#include <QWidget>
#include <optional>

#include <filesystem>

#include "engine/dx_sprite_engine.h"
#include "game/game.h"
#include "game/net_game_link.h"
#include "game/windows/speaker.h"
#include "platform/forms/dx_timer.h"
#include "platform/graphics/dx_draw.h"
#include "platform/input/system_input.h"

namespace tarnvik {

class TNetworkSession;
class TfmOption;

class TfmMain : public QWidget, private TGameShell {
 public:
  // The settings come from `settingsFile` and go back there after the option dialog. A network game
  // needs its `session`.
  explicit TfmMain(TGameMode mode = gmLocal, std::filesystem::path settingsFile = SettingsFile(),
                   TNetworkSession* session = nullptr);

  TGame& Game() { return FGame; }
  // The option dialog while it is open, else null.
  TfmOption* OptionForm() const;
  // Returns when the window has been closed.
  void ShowModal();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Flip(std::span<const TRect> rects) override { DXDraw.Flip(rects); }
  int FrameRate() const override { return DXTimer.FrameRate(); }
  void Sleep(std::chrono::milliseconds time) override;
  std::uint64_t NewSeed() override;
  void ShowError(const std::exception_ptr& error) override;
  std::string AskName(int player, const std::string& current) override;
  std::optional<TOptionData> EditOptions(const TOptionData& current) override;
  void SetTimeMode(bool max100Fps) override;

  void FormKeyDown(int key);
  // False for a key that is no command.
  bool RunCommand(int key);
  void ConfirmQuit();
  void SetPaused(bool paused);
  void DXTimerDeactivate();

  TDXDraw DXDraw{this};
  TDXTimer DXTimer;
  TSystemInput FDevices{*this};
  TSpeaker FSpeaker;
  TGame FGame;
  TDXSpriteEngine DXSpriteEngine{FGame.World.Engine};
  std::unique_ptr<TNetGameLink> FNetLink;
  QEventLoop FModalLoop;
  TNetworkSession* FSession;
  QPointer<TfmOption> FOptionForm;
};

}  // namespace tarnvik

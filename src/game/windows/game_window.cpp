#include "game/windows/game_window.h"

#include <QCloseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <thread>

#include "base/format.h"
#include "base/text.h"
#include "game/windows/game_options.h"
#include "game/windows/name_dialog.h"
#include "game/windows/option_form.h"
#include "platform/forms/application.h"
#include "platform/forms/guard.h"
#include "platform/forms/message_box.h"
#include "platform/forms/plain_text.h"
#include "platform/input/keys.h"

namespace tarnvik {

TfmMain::TfmMain(TGameMode mode, std::filesystem::path settingsFile, TNetworkSession* session)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      FGame(mode, *this, {}, LoadOptions(settingsFile)),
      FSession(session) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(&DXDraw);
  setFixedSize(ScreenWidth, ScreenHeight);
  move(screen()->availableGeometry().center() - rect().center());
  setFocusPolicy(Qt::StrongFocus);

  FGame.SettingsPath = std::move(settingsFile);
  FGame.World.WaveList = &FSpeaker;
  FGame.Options.Input1.Devices = FGame.Options.Input2.Devices = &FDevices;
  DXSpriteEngine.SetDXDraw(&DXDraw);
  DXDraw.OnInitialize = [this] { SetPaused(false); };
  DXDraw.OnFinalize = [this] { DXTimer.SetEnabled(false); };
  DXDraw.OnRestoreSurface = [this] { FGame.Pictures.Restore(); };
  DXTimer.OnTimer = [this](int lagCount) { FGame.Loop.Turn(DXTimer.Interval() * lagCount); };
  DXTimer.OnActivate = [this] { SetPaused(false); };
  DXTimer.OnDeactivate = [this] { DXTimerDeactivate(); };
  if (TDXPlay* play = session && mode != gmLocal ? session->Play() : nullptr) {
    FNetLink = std::make_unique<TNetGameLink>(FGame, *play, *session, this);
    FNetLink->OnPrepareDisplay = [this] {
      if (!DXDraw.Initialized()) DXDraw.Initialize();
    };
    FNetLink->OnCloseOptionDialog = [this] {
      if (FOptionForm) FOptionForm->reject();
    };
    FNetLink->OnRefreshPlayers = [this] {
      if (FOptionForm) FOptionForm->ShowNetworkPage(*FSession, FSession->NewPlayerRights);
    };
    FGame.SetLink(FNetLink.get());
  }
  SetPaused(false);
}

TfmOption* TfmMain::OptionForm() const {
  return FOptionForm;
}

void TfmMain::ShowModal() {
  show();
  activateWindow();
  if (isVisible()) FModalLoop.exec();
}

void TfmMain::closeEvent(QCloseEvent* event) {
  if (FOptionForm) FOptionForm->reject();
  RunGuarded([this] {
    DXDraw.SetFullScreen(false);
    DXDraw.Finalize();
  });
  event->accept();
  FModalLoop.quit();
}

void TfmMain::keyPressEvent(QKeyEvent* event) {
  if (event->isAutoRepeat() || ShiftState(*event).Any() || FGame.Screens.Switching()) return;
  RunGuarded([&] { FormKeyDown(VirtualKey(*event)); });
}

void TfmMain::FormKeyDown(int key) {
  if (RunCommand(FGame.Help.Showing() ? vk::F1 : key)) FGame.World.PlaySound(TSound::Select, false);
}

bool TfmMain::RunCommand(int key) {
  TOptionData& options = FGame.Options;
  THud& hud = FGame.World.GameState.Hud;
  const TGameScreen screen = FGame.Screens.CurrentScreen();
  switch (key) {
    case vk::Return:
      if (screen != gsDemo && screen != gsHiscore) return false;
      FGame.Screens.SetScreen(gsTitle);
      break;
    case vk::Escape:
      ConfirmQuit();
      break;
    case vk::F1:
      FGame.Help.NextHelpPage();
      break;
    case vk::F4:
      DXDraw.SetFullScreen(!DXDraw.FullScreen());
      break;
    case vk::F5:
      options.ShowFPS = !options.ShowFPS;
      break;
    case vk::F6:
      options.MoveMode = !options.MoveMode;
      SetTimeMode(options.MoveMode);
      break;
    case vk::F7:
      hud.SetHudAlpha(!hud.HudAlpha());
      break;
    case vk::F8:
      options.AutoPause = !options.AutoPause;
      break;
    case vk::F9:
      FGame.ShowOptions();
      break;
    case vk::F10:
      FGame.World.GroundMap.RequestFullRedraw();
      break;
    case vk::F11:
      options.ShowMsg = !options.ShowMsg;
      break;
    case vk::F12:
      FGame.Link().SendChat();
      break;
    default:
      return false;
  }
  return true;
}

void TfmMain::ConfirmQuit() {
  const TBoxStyle style{.Buttons = TBoxButtons::YesNo, .Icon = TBoxIcon::Question, .SecondIsDefault = true};
  if (ShowMessageBox(this, "真的要退出游戏吗？", "退出游戏", style) != TBoxAnswer::Yes) return;
  FGame.Screens.SetScreen(gsNone);
  close();
}

std::optional<TOptionData> TfmMain::EditOptions(const TOptionData& current) {
  return RunGameOptions(*this, FGame.Mode, current, FSession, FOptionForm);
}

void TfmMain::SetTimeMode(bool max100Fps) {
  DXTimer.SetInterval(max100Fps ? 10 : 5);
}

void TfmMain::SetPaused(bool paused) {
  setWindowTitle(
      ToQString(Format("%s - %s%s", ApplicationTitle(), ModeName[FGame.Mode], paused ? " [Pause]" : "")));
  DXTimer.SetEnabled(!paused && DXDraw.Initialized() && FGame.Mode != gmClient);
}

void TfmMain::DXTimerDeactivate() {
  DXDraw.SetFullScreen(false);
  if (FGame.Options.AutoPause && FGame.Mode != gmClient) SetPaused(true);
}

void TfmMain::Sleep(std::chrono::milliseconds time) {
  std::this_thread::sleep_for(time);
}

std::uint64_t TfmMain::NewSeed() {
  return std::chrono::system_clock::now().time_since_epoch().count();
}

void TfmMain::ShowError(const std::exception_ptr& error) {
  ShowException(error);
}

std::string TfmMain::AskName(int player, const std::string& current) {
  TfmInputName dialog(this);
  dialog.setWindowTitle(ToQString(Format("输入玩家 %d 的名字", player)));
  dialog.SetPlayerName(ToQString(GbkToUtf8(current)));
  dialog.exec();
  return Utf8ToGbk(dialog.PlayerName().toStdString());
}

}  // namespace tarnvik

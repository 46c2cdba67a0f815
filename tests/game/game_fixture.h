// A whole game without a window: its data folder is a fresh temporary folder, its surface lies in memory, its
// sounds are only written down, and the test turns the clock and holds the players' buttons.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/files/files.h"
#include "world/test_world.h"

namespace tarnvik {

// Stands in for the window: remembers what the game asked of it.
class TTestShell : public TGameShell {
 public:
  // Copies what is presented from Back to Front, as a window's screen would show it.
  void Flip(std::span<const TRect> rects) override {
    ++FlipCount;
    LastFlip.assign(rects.begin(), rects.end());
    if (!Back) return;
    if (Front.Width() != Back->Width()) Front.SetSize(Back->Width(), Back->Height());
    for (const TRect& rect : rects) Front.Draw(rect.Left, rect.Top, rect, *Back, false);
  }
  int FrameRate() const override { return 200; }
  void Sleep(std::chrono::milliseconds time) override { Slept += time; }
  std::uint64_t NewSeed() override { return NextSeed++; }
  void ShowError(const std::exception_ptr& error) override {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& exception) {
      Errors.emplace_back(exception.what());
    } catch (...) {
      Errors.emplace_back("?");
    }
  }

  struct TNameRequest {
    int Player;
    std::string Current;
  };
  // Answers with the next of Names, or with the current name when none is left.
  std::string AskName(int player, const std::string& current) override {
    NameRequests.push_back({player, current});
    if (OnAskName) OnAskName(player);
    if (Names.empty()) return current;
    std::string name = Names.front();
    Names.pop_front();
    return name;
  }

  // Nothing, as a cancelled dialog, unless the test answers.
  std::optional<TOptionData> EditOptions(const TOptionData& current) override {
    return OnEditOptions ? OnEditOptions(current) : std::nullopt;
  }
  void SetTimeMode(bool max100Fps) override { Max100Fps = max100Fps; }

  TDirectDrawSurface* Back = nullptr;
  TDirectDrawSurface Front;
  int FlipCount = 0;
  std::vector<TRect> LastFlip;
  std::chrono::milliseconds Slept{0};
  std::uint64_t NextSeed = 1;
  std::vector<std::string> Errors;
  std::deque<std::string> Names;
  std::vector<TNameRequest> NameRequests;
  std::function<void(int player)> OnAskName;  // runs while the dialog would be open
  std::function<std::optional<TOptionData>(const TOptionData&)> OnEditOptions;
  bool Max100Fps = false;  // the clock's pace
};

class TGameFixture : public testing::Test {
 public:
  TGameFixture() {
    Shell.Back = &Surface;
    std::filesystem::create_directory(Folder / "Save");
    Restart();
  }

  // A new game on the same data folder, as when a new game window opens.
  void Restart(TGameMode mode = gmLocal, const TOptionData& options = {}) {
    FGame.reset();
    FGame = std::make_unique<TGame>(mode, Shell, Folder, options);
    FGame->World.WaveList = &Sounds;
    FGame->World.Engine.SetSurface(&Surface);
  }

  TGame& Game() { return *FGame; }
  TGeneral& State() { return FGame->World.GameState; }
  TGameScreen Screen() const { return FGame->Screens.CurrentScreen(); }

  // One timer call, `elapsed` real milliseconds after the last.
  void Turn(int elapsed) { FGame->Loop.Turn(elapsed); }
  // Timer calls of `interval` real milliseconds each, `time` milliseconds in all.
  void Run(int time, int interval = 5) {
    for (int passed = 0; passed < time; passed += interval) FGame->Loop.Turn(interval);
  }
  // False when the screen did not come within `limit` real milliseconds.
  bool RunUntil(TGameScreen screen, int limit = 60000, int interval = 5) {
    for (int passed = 0; passed < limit && Screen() != screen; passed += interval) FGame->Loop.Turn(interval);
    return Screen() == screen;
  }

  // What the player's controls report from now on.
  void Hold(int player, TInputStates states) { Input(player).States = states; }
  void Release(int player) { Input(player).States = {}; }
  // Fire for one game step (15 real ms are 20 game ms at the default speed), then let go.
  void PressFire(int player) {
    Hold(player, {TInputState::Button1});
    Turn(15);
    Release(player);
  }
  TDXInput& Input(int player) { return player == 1 ? FGame->Options.Input1 : FGame->Options.Input2; }

  // What the presented parts add up to equals the surface: the screen shows nothing stale.
  bool ScreenIsCurrent() const {
    if (Shell.Front.Width() != Surface.Width()) return false;
    for (int y = 0; y < Surface.Height(); ++y) {
      if (!std::equal(Surface.Row(y), Surface.Row(y) + Surface.Width(), Shell.Front.Row(y))) return false;
    }
    return true;
  }

  std::filesystem::path Path(const std::string& name) const { return Folder / name; }
  void WriteFile(const std::string& name, std::span<const std::uint8_t> bytes) const {
    std::filesystem::create_directories(Path(name).parent_path());
    std::ofstream(Path(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<std::uint8_t> ReadBytes(const std::string& name) const {
    return ReadFile(Path(name)).value_or(std::vector<std::uint8_t>{});
  }

  QTemporaryDir Temporary;
  const std::filesystem::path Folder{Temporary.path().toStdString()};
  TDirectDrawSurface Surface{ScreenWidth, ScreenHeight};
  TTestShell Shell;
  TSoundLog Sounds;

 private:
  std::unique_ptr<TGame> FGame;
};

}  // namespace tarnvik

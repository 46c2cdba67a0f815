// What the dirty rectangles save: one ordinary battle on the first shipped stage, each frame drawn and
// presented either by the parts that changed or whole.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <filesystem>

#include "game/game.h"
#include "world/directions.h"
#include "world/tanks/enemy_kinds.h"

namespace tarnvik {
namespace {

// Presents as the display does: each part is painted from the 16-bit surface into a window-sized image.
class TPresentingShell : public TGameShell {
 public:
  void Flip(std::span<const TRect> rects) override {
    const QImage back = Back->Image();
    QPainter painter(&FFront);
    for (const TRect& rect : rects) {
      const TRect visible = RectIntersection(rect, Back->ClientRect());
      if (visible.Empty()) continue;
      const QRect part(visible.Left, visible.Top, visible.Width(), visible.Height());
      painter.drawImage(part.topLeft(), back, part);
      Area += visible.Area();
    }
    Parts += static_cast<double>(rects.size());
  }
  int FrameRate() const override { return 0; }
  void Sleep(std::chrono::milliseconds /*time*/) override {}
  std::uint64_t NewSeed() override { return 1; }
  void ShowError(const std::exception_ptr& error) override { std::rethrow_exception(error); }
  std::string AskName(int /*player*/, const std::string& current) override { return current; }

  TDirectDrawSurface* Back = nullptr;
  double Parts = 0;
  double Area = 0;

 private:
  QImage FFront{ScreenWidth, ScreenHeight, QImage::Format_RGB32};
};

// A folder of the game's own, since a game writes its high scores and saves beside its stages.
std::filesystem::path CopyShippedData(const QTemporaryDir& folder) {
  const std::filesystem::path path = folder.path().toStdString();
  std::filesystem::copy(TARNVIK_ASSETS_DIR "/play", path, std::filesystem::copy_options::recursive);
  return path;
}

// Both players drive about and fire all the time against the stage's own enemies, at the default
// settings. Lives, credits and enemies are topped up, so that the stage never ends.
class TOrdinaryBattle {
 public:
  // At the default speed these real milliseconds make one step.
  static constexpr int StepElapsed = 15;

  TOrdinaryBattle() {
    FShell.Back = &FSurface;
    FGame.World.Engine.SetSurface(&FSurface);
    FGame.Screens.SetScreen(gsTitle);
    for (TDXInput* input : {&FGame.Options.Input1, &FGame.Options.Input2})
      input->States = {TInputState::Button1};
    for (int turn = 0; turn < 10000 && FGame.Screens.CurrentScreen() != gsPlay; ++turn)
      FGame.Loop.Turn(StepElapsed);
    if (FGame.Screens.CurrentScreen() != gsPlay) throw std::runtime_error("the stage did not begin");
  }

  // Everything of one step but its frame.
  void Step() {
    TGeneral& state = FGame.World.GameState;
    state.SetCredits(9);
    for (int player = 1; player <= LocalPlayerCount; ++player) {
      if (state.GetLives(player) < 2) state.SetLives(player, 4);
      if (FScript(25) == 0) Steer(player == 1 ? FGame.Options.Input1 : FGame.Options.Input2);
    }
    if (state.GetLives(ComputerSide) < EnemyKindCount) {
      constexpr int Reinforcement = 20;
      state.EnemyCounts.at(FScript(EnemyKindCount)) += Reinforcement;
      state.SetLives(ComputerSide, state.GetLives(ComputerSide) + Reinforcement);
    }
    FGame.Loop.RunSteps(StepElapsed);
  }

  void DrawFrame() { FGame.Loop.Turn(0); }
  void MarkAllDirty() { FGame.World.Engine.DrawRects.Add(FGame.World.Engine.DrawRects.Bounds); }
  bool Playing() const { return FGame.Screens.CurrentScreen() == gsPlay; }
  int Sprites() const { return FGame.World.Engine.Count(); }
  TPresentingShell& Shell() { return FShell; }

 private:
  void Steer(TDXInput& input) {
    const auto direction = static_cast<TInputState>(FScript(DirectionCount));
    input.States = {direction, FScript(2) == 0 ? TInputState::Button1 : TInputState::Button2};
  }

  QTemporaryDir FTemporary;
  const std::filesystem::path FFolder = CopyShippedData(FTemporary);
  TDirectDrawSurface FSurface{ScreenWidth, ScreenHeight};
  TPresentingShell FShell;
  TGame FGame{gmLocal, FShell, FFolder, {}};
  TRandom FScript{7};
};

// One step per frame: the most that a frame at the game's own rate has to repaint. Qt paints large parts on
// several threads, so the time counted is the whole process's.
void Frames(benchmark::State& state, bool whole) {
  TOrdinaryBattle battle;
  // Only the battle's own frames count, not those of the screens before it.
  battle.Shell().Parts = battle.Shell().Area = 0;
  double sprites = 0;
  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    battle.Step();
    if (whole) battle.MarkAllDirty();
    sprites += battle.Sprites();
    state.ResumeTiming();
    battle.DrawFrame();
  }
  if (!battle.Playing()) state.SkipWithError("the stage ended");
  const auto frames = static_cast<double>(state.iterations());
  state.counters["sprites"] = sprites / frames;
  state.counters["parts"] = battle.Shell().Parts / frames;
  state.counters["screen%"] = 100 * battle.Shell().Area / frames / (ScreenWidth * ScreenHeight);
}
// A minute of game time each, the same minute for both.
BENCHMARK_CAPTURE(Frames, , false)->Name("DirtyFrame")->Iterations(3000)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(Frames, , true)->Name("FullFrame")->Iterations(3000)->MeasureProcessCPUTime();

}  // namespace
}  // namespace tarnvik

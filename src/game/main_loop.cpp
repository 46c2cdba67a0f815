#include "game/main_loop.h"

#include <algorithm>

#include "base/format.h"
#include "base/scoped_flag.h"
#include "game/game.h"
#include "platform/graphics/canvas.h"
#include "world/map/tiles.h"
#include "world/tanks/tank_sprite.h"

namespace tarnvik {
namespace {

// After a stall the game slows down instead of running a burst of steps.
constexpr int MaxElapsed = 100;
// The speed percentage at which game time equals real time.
constexpr int RealTimePercent = 75;
constexpr int StepsPerPlayerCheck = 8;
constexpr int StepsPerTankTick = 2;
constexpr double BytesPerKilobit = 125;
constexpr TColor Silver = 0xC0C0C0;

}  // namespace

void TMainLoop::Turn(int elapsed) {
  if (FBusy || !FGame.World.Engine.Surface()) return;
  FGame.Help.DrawPending();
  if (FGame.Frozen()) return;
  const TScopedFlag busy(FBusy);
  const int gameTime = Advance(elapsed);
  try {
    DrawFrame();
    FGame.Link().FrameDrawn(gameTime);
  } catch (...) {
    // Only this frame is lost; a message for each would bury the game.
  }
}

void TMainLoop::RunSteps(int elapsed) {
  if (FBusy || !FGame.World.Engine.Surface() || FGame.Frozen()) return;
  const TScopedFlag busy(FBusy);
  Advance(elapsed);
}

int TMainLoop::Advance(int elapsed) {
  FGame.Screens.BuildPosted();
  const int gameTime =
      GameSpeedPercent(FGame.Options.GameSpeed) * std::min(elapsed, MaxElapsed) / RealTimePercent;
  for (int* freeze : {&FGame.World.EnemyFreezeTime, &FGame.World.PlayerFreezeTime}) {
    if (*freeze > 0) *freeze -= gameTime;
  }
  FGame.Rules.ScreenTick(gameTime);
  FStepTime += gameTime;
  while (FStepTime > 0) {
    FStepTime -= StepTime;
    ++FStepCount;
    const TScopedFlag inStep(FInStep);
    Step();
  }
  return gameTime;
}

void TMainLoop::Step() {
  TWorld& world = FGame.World;
  if (FStepCount % StepsPerPlayerCheck == 0) FGame.Rules.CheckPlayers();
  ReadInput();
  if (FStepCount % StepsPerTankTick == 0) {
    for (int i = 0, count = world.GameState.TankCount(); i < count; ++i) world.GameState.Tanks(i).Tick();
  }
  AnimateTiles(FStepCount, world.GroundMap, world.WallMap);
  const TGameScreen screen = FGame.Screens.CurrentScreen();
  if (screen == gsDemo || screen == gsPlay) world.GameState.Tick();
  try {
    world.GroundMap.UpdateTiles();
    world.WallMap.UpdateTiles();
    world.Engine.Move(StepTime);
  } catch (const std::exception&) {
    FGame.Shell.ShowError(std::current_exception());
  }
}

void TMainLoop::ReadInput() {
  if (FGame.Mode == gmHost) {
    FGame.Link().ApplyOwnInput();
    return;
  }
  FGame.Options.Input1.Update();
  FGame.Options.Input2.Update();
  for (int player = 1; player <= LocalPlayerCount; ++player) FGame.Rules.FireButton(player);
}

void TMainLoop::DrawFrame() {
  TWorld& world = FGame.World;
  TSpriteEngine& engine = world.Engine;
  if (!engine.Surface()) return;
  TDirectDrawSurface& surface = *engine.Surface();

  for (const TRect& overlay : FOverlays) engine.DrawRects.Add(overlay);
  engine.Dead();
  engine.PrepareDraw();
  if (!world.GroundMap.Visible) {
    // Nothing else wipes what moved when the result picture is missing.
    for (const TRect& rect : engine.DrawRects.Rects()) surface.FillRect(rect, 0);
  }
  engine.Draw();

  DrawOverlays(surface);
  for (const TRect& overlay : FOverlays) engine.DrawRects.Add(overlay);
  FGame.Shell.Flip(engine.DrawRects.Rects());
  engine.DrawRects.Clear();
}

void TMainLoop::DrawOverlays(TDirectDrawSurface& surface) {
  FOverlays.assign({FGame.Link().DrawMessages(surface)});
  if (!FGame.Options.ShowFPS) return;

  TCanvas canvas(surface);
  canvas.SetFont("Timer", 10);
  const auto write = [&](const std::string& text, bool atRight) {
    const TPoint size = canvas.TextExtent(text);
    const int x = atRight ? ScreenWidth - size.X : 0;
    canvas.TextOut(x, 0, text, Silver);
    FOverlays.push_back(Bounds(x, 0, size.X, size.Y));
  };
  const int frameRate = FGame.Shell.FrameRate();
  write(FGame.Mode == gmHost
            ? Format("%5.1fkbps   FPS:%4d", FGame.Link().ByteRate() / BytesPerKilobit, frameRate)
            : Format("Draw:%4d   FPS:%4d", FGame.World.Engine.DrawCount(), frameRate),
        false);
  write(FGame.Options.MoveMode ? "Time mode: Max100FPS" : "Time mode: NoLimited", true);
}

}  // namespace tarnvik

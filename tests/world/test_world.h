// A world without a window: an empty field inside its border, drawn on a surface in memory.
#pragma once

#include <vector>

#include "world/blank_images.h"
#include "world/map/tiles.h"
#include "world/tanks/tank_sprite.h"
#include "world/world.h"

namespace tarnvik {

struct TSoundLog : TSoundListener {
  void SoundPlayed(TSound sound) override { Played.push_back(sound); }

  std::vector<TSound> Played;
};

struct TTestWorld {
  static constexpr int StepTime = 20;

  explicit TTestWorld(const TWorldOptions& options = {.Seed = 1}) : World(Images, options) {
    World.WaveList = &Sounds;
    World.Engine.SetSurface(&Surface);
    for (int y = 0; y < MapHeight; ++y) {
      for (int x = 0; x < MapWidth; ++x) {
        if (IsFieldCell(x, y)) continue;
        World.GroundMap.SetChipQuiet(x, y, ChipBorder);
        World.WallMap.SetChipQuiet(x, y, ChipBorder);
      }
    }
  }

  template <class T, class... TArgs>
  T& Add(TArgs&&... args) {
    return World.Engine.Add<T>(World, std::forward<TArgs>(args)...);
  }

  // The engine's children of that class that are not dead, oldest first.
  template <class T>
  std::vector<T*> Sprites() const {
    std::vector<T*> found;
    for (int i = 0; i < World.Engine.Count(); ++i) {
      auto* sprite = dynamic_cast<T*>(&World.Engine.Items(i));
      if (sprite && !sprite->IsDead()) found.push_back(sprite);
    }
    return found;
  }

  // Moves the sprites only: no tank thinks and nothing is freed.
  void Move(int steps = 1) {
    for (int i = 0; i < steps; ++i) World.Engine.Move(StepTime);
  }

  // Frees every dead sprite.
  void Sweep() {
    for (int i = 0; i < 3; ++i) World.Engine.Dead();
  }

  // Whole game steps, each followed by a sweep as if it were a frame.
  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) {
      if (++StepCount % 2 == 0) {
        for (int tank = 0, count = State.TankCount(); tank < count; ++tank) State.Tanks(tank).Tick();
      }
      if (World.EnemyFreezeTime > 0) World.EnemyFreezeTime -= StepTime;
      if (World.PlayerFreezeTime > 0) World.PlayerFreezeTime -= StepTime;
      AnimateTiles(StepCount, World.GroundMap, World.WallMap);
      State.Tick();
      Move();
      World.Engine.Dead();
    }
  }

  // Repaints what changed since the last call.
  void DrawFrame() {
    World.GroundMap.UpdateTiles();
    World.WallMap.UpdateTiles();
    World.Engine.PrepareDraw();
    World.Engine.Draw();
    World.Engine.DrawRects.Clear();
  }

  TDXImageList Images = BlankImageList();
  TDirectDrawSurface Surface{FieldWidth * CellSize, FieldHeight* CellSize};
  TSoundLog Sounds;
  TWorld World;
  TGeneral& State = World.GameState;
  int StepCount = 0;
};

}  // namespace tarnvik

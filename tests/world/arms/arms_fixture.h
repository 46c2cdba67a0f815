// Puts shots, tanks, fires and mines on the test world, ready to act.
#pragma once

#include <algorithm>

#include "world/arms/arms_sprite.h"
#include "world/arms/explose_sprite.h"
#include "world/arms/fire_sprite.h"
#include "world/arms/mine_sprite.h"
#include "world/tanks/enemy_tank.h"
#include "world/world_fixture.h"

namespace tarnvik {

class TArmsFixture : public TWorldFixture {
 protected:
  int Wall(int x, int y) const { return World.WallMap.GetChip(x, y); }
  void SetWall(int x, int y, int chip) { World.WallMap.SetChip(x, y, chip); }
  bool Heard(TSound sound) const { return std::count(Sounds.Played.begin(), Sounds.Played.end(), sound) > 0; }

  TArmsSprite& Shot(TWeapon weapon, TPoint at, TDirection direction = TDirection::Up, int side = 1) {
    auto& shot = Add<TArmsSprite>(weapon);
    shot.X = at.X;
    shot.Y = at.Y;
    shot.Side = side;
    shot.SetDirection(direction);
    return shot;
  }

  TEnemyTank& Enemy(TPoint at, int life, int kind = 0) {
    TEnemyTank& tank = State.CreateEnemy(kind);
    Ready(tank, at, life);
    return tank;
  }

  TTankSprite& Player(TPoint at, int life, int player = 1) {
    State.SetLives(player, 3);
    State.AddPlayer(player, false);
    Ready(*State.GetTank(player), at, life);
    return *State.GetTank(player);
  }

  TFireSprite& Fire(TPoint cell, int side, int level, int fuel) {
    auto& fire = Add<TFireSprite>();
    fire.SetSide(side);
    fire.Level = level;
    fire.Fuel = fuel;
    fire.Place(cell);
    return fire;
  }

  TMineSprite& Mine(TPoint cell, int side, int level) {
    auto& mine = Add<TMineSprite>();
    mine.X = cell.X * CellSize + 8;
    mine.Y = cell.Y * CellSize + 8;
    mine.Side = side;
    mine.SetLevel(level);
    World.MineGrid.Set(cell.X, cell.Y, &mine);
    return mine;
  }

  // Its block is the cells 10..17 both ways, so its centre is the point (224, 224).
  TExploseSprite& Blast(int level, int side = 1) { return Add<TExploseSprite>(160, 160, level, side); }

  // For the next case of a table.
  void ClearField() {
    State.EndStage();
    State.ClearWorld();
    Sweep();
    FillChips(World.WallMap, 1, 1, FieldWidth, FieldHeight, ChipNone);
    FillChips(World.GroundMap, 1, 1, FieldWidth, FieldHeight, ChipNone);
    Sounds.Played.clear();
  }

 private:
  static void Ready(TTankSprite& tank, TPoint at, int life) {
    while (!tank.HasAppeared()) tank.TTankSprite::Tick();
    tank.SetInvincible(0);
    tank.SetLife(life);
    tank.X = at.X;
    tank.Y = at.Y;
  }
};

}  // namespace tarnvik

// The heavy battle of the benchmarks: 20 computer tanks and both players firing, about 60 fires, 10 mines
// and two blasts at any time, on a field whose walls are laid out anew now and then.
#pragma once

#include "world/arms/explose_sprite.h"
#include "world/arms/fire_sprite.h"
#include "world/arms/mine_sprite.h"
#include "world/battle.h"

namespace tarnvik {

// A battle that is never allowed to die down.
class THeavyBattle : public TBattle {
 public:
  THeavyBattle() : TBattle(1) {
    World.GroundMap.CacheSurface = &FCache;
    World.WallMap.OnChange = [this](TChipsSprite&, int x, int y) { CastShadows(x, y); };
    StartStage(1000);
    World.GroundMap.Refresh();
  }

  void TopUp() {
    if (StepCount % 1000 == 0) LayOutField();
    while (State.SpawnEnemy()) {
    }
    for (auto count = Sprites<TFireSprite>().size(); count < 60; ++count) LightFire();
    for (auto count = Sprites<TMineSprite>().size(); count < 10; ++count) LayMine();
    if (Sprites<TExploseSprite>().size() < 2) {
      const TPoint cell = AnyCell();
      Add<TExploseSprite>((cell.X - 3) * CellSize, (cell.Y - 3) * CellSize, MaxPowerLevel, ComputerSide);
    }
  }

 private:
  TPoint AnyCell() { return {1 + Script(FieldWidth - 1), 1 + Script(FieldHeight - 1)}; }

  void CastShadows(int x, int y) {
    World.GroundMap.SetLayer(GroundShadowLayer);
    for (const TPoint cell : {TPoint{x, y}, {x + 1, y}, {x, y + 1}, {x + 1, y + 1}}) {
      World.GroundMap.SetChip(cell.X, cell.Y, WallShadowCode(World.WallMap, cell.X, cell.Y));
    }
    World.GroundMap.SetLayer(ChipLayer);
  }

  void LightFire() {
    auto& fire = Add<TFireSprite>();
    fire.SetSide(Script(2));
    fire.Place(AnyCell());
  }

  void LayMine() {
    const TPoint cell = AnyCell();
    auto& mine = Add<TMineSprite>();
    mine.X = (cell.X + 0.5) * CellSize;
    mine.Y = (cell.Y + 0.5) * CellSize;
    mine.Side = Script(2);
    mine.SetLevel(Script(MaxPowerLevel + 1));
    World.MineGrid.Set(cell.X, cell.Y, &mine);
  }

  TDirectDrawSurface FCache{Surface.Width(), Surface.Height()};
};

}  // namespace tarnvik

// A world with helpers that put tanks on the field, past their appearance and open to harm.
#pragma once

#include "platform/input/dx_input.h"
#include "world/items/cookie_sprite.h"
#include "world/tanks/enemy_tank.h"
#include "world/tanks/player_tank.h"
#include "world/world_fixture.h"

namespace tarnvik {

struct TTankWorld : TTestWorld {
  using TTestWorld::TTestWorld;

  // Life 4, levels 0 and 50 rapid shots, with two lives to spare.
  TTankSprite& Player(int side = 1, double x = 160, double y = 160) {
    State.SetLives(side, 3);
    State.AddPlayer(side, false);
    return Ready(*State.GetTank(side), x, y);
  }

  TEnemyTank& Enemy(int kind = 0, double x = 320, double y = 160) {
    ++State.EnemiesOnField;
    TEnemyTank& enemy = State.CreateEnemy(kind);
    enemy.Smart = false;
    Ready(enemy, x, y);
    return enemy;
  }

  TTankSprite& Ready(TTankSprite& tank, double x, double y) {
    while (!tank.HasAppeared()) tank.TTankSprite::Tick();
    tank.SetInvincible(0);
    tank.Bubble.Visible = false;
    tank.X = x;
    tank.Y = y;
    Sounds.Played.clear();
    return tank;
  }

  std::vector<TCookieKind> CookieKinds() const {
    std::vector<TCookieKind> kinds;
    for (const TCookieSprite* cookie : Sprites<TCookieSprite>()) kinds.push_back(cookie->Kind);
    return kinds;
  }

  // Makes the next draws of the world's generator, over the given ranges, come out as given.
  void Rig(std::initializer_list<std::pair<int, int>> rangesAndDraws) {
    for (std::uint64_t seed = 0;; ++seed) {
      TRandom random(seed);
      bool fits = true;
      for (const auto& [range, draw] : rangesAndDraws) fits = fits && random(range) == draw;
      if (fits) return World.Random.Seed(seed);
    }
  }
};

class TTankFixture : public testing::Test, public TTankWorld {};

}  // namespace tarnvik

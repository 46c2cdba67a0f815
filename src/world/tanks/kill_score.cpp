#include "world/tanks/kill_score.h"

#include "base/format.h"
#include "world/animation/string_sprite.h"
#include "world/tanks/tank_sprite.h"
#include "world/world.h"

namespace tarnvik {
namespace {

// The score is counted in quarters: a first kill brings four, and each further kill of a combo one more.
void ShowKillText(const TTankSprite& victim, int quarter, int combo) {
  auto& text = victim.Engine()->Add<TStringSprite>(victim.World());
  text.Effects = true;
  text.Width /= 2;
  text.Height /= 2;
  if (combo > 1) {
    text.X = victim.X - 16;
    text.Y = victim.Y + 12;
    text.SetText(Format("%2d Combos\xFF+%3d x%3d%%", combo, 4 * quarter, (combo + 3) * 25));
  } else {
    text.X = victim.X;
    text.Y = victim.Y + 8;
    text.SetText(Format("+ %d", 4 * quarter));
  }

  TKeyFrame frame = text.MakeKeyFrame();
  frame.Duration = 300;
  frame.Y += 3;
  text.AddKeyFrame(frame);
  frame.Duration = 1500;
  frame.Y -= 30;
  frame.Alpha = 128;
  frame.OnReached = &TAutoSprite::RemoveSelf;
  text.AddKeyFrame(frame);
}

}  // namespace

void ScoreKill(const TTankSprite& victim, int damage, int player) {
  TGeneral& state = victim.World().GameState;
  state.AddCombo(player, 1);
  const int quarter = 5 * (damage + victim.Kind / 2 - 1);
  const int combo = state.GetCombo(player);
  state.AddScore(player, (combo + 3) * quarter);
  auto* kills = state.GetKills(player);
  if (kills && victim.Kind >= FirstEnemyLook) ++kills->at(victim.Kind - FirstEnemyLook);
  ShowKillText(victim, quarter, combo);
}

}  // namespace tarnvik

#include "game/screens/tally_screen.h"

#include "base/format.h"
#include "game/game.h"
#include "game/screens/script.h"
#include "game/stages/stage_loader.h"
#include "stage/chips.h"
#include "world/arms/arms_sprite.h"
#include "world/items/cookie_sprite.h"
#include "world/tanks/enemy_kinds.h"
#include "world/tanks/tank_sprite.h"

namespace tarnvik {
namespace {

constexpr int RowCount = 4;
constexpr int PanelZ = 14;
constexpr int RightEdge = 240;
constexpr int SoundedReward = 3000;

// One player's kills. Each row of the panel pairs two categories of enemy; later rows weigh more.
class TKillTally {
 public:
  explicit TKillTally(const TKindCounts& kills) {
    for (int kind = 0; kind < EnemyKindCount; ++kind)
      FCategories.at(EnemyKinds[kind].KillCategory) += kills[kind];
  }

  int Left(int row) const { return FCategories[2 * row]; }
  int Right(int row) const { return FCategories[2 * row + 1]; }
  static int Weight(int row) { return row + 1; }
  int Points(int row) const { return (Left(row) + Right(row)) * Weight(row); }
  int Total() const {
    int total = 0;
    for (int row = 0; row < RowCount; ++row) total += Points(row);
    return total;
  }

 private:
  std::array<int, 2 * RowCount> FCategories{};
};

void ClearWorldForScore(TGame& game) {
  TWorld& world = game.World;
  world.GameState.EndStage();
  TStageLoader(game).ClearMaps();
  world.GroundMap.Visible = world.WallMap.Visible = false;
  for (int i = world.Engine.Count() - 1; i >= 0; --i) {
    TSprite* sprite = &world.Engine.Items(i);
    if (dynamic_cast<TTankSprite*>(sprite) || dynamic_cast<TArmsSprite*>(sprite) ||
        dynamic_cast<TCookieSprite*>(sprite))
      sprite->Dead();
  }
}

void StageCleared(TGame& game, TAutoSprite& panel) {
  panel.Dead();
  if (game.World.GameState.TotalLives() > 0) {
    if (game.Mode != gmClient) game.Campaign.SaveGame();
    game.Screens.SetScreen(gsStageIn);
  } else {
    game.Screens.SetScreen(gsGameOver);
  }
}

void RollHudScore(const TGeneral& state, int player, int points) {
  auto& score = dynamic_cast<TRollNumSprite&>(state.GetHud(player)->Item(THudItem::Score));
  score.Visible = true;
  score.Alpha = 0;
  score.ClearKeyFrames();
  TScript script(score);
  script.Alpha(128).In(1500);
  for (int pulse = 0; pulse < points / 200; ++pulse) {
    const int shown = score.Number() + 200 * pulse;
    script.Number(shown + 100).Alpha(255).In(200).Number(shown + 200).Alpha(192).In(200);
  }
}

// Text 0 is the bright one; the others trail it.
void AddRewardText(TWorld& world, const TSprite& total, int player, int points, int index) {
  TSprite& panel = *total.Parent();
  auto& text = AddText(world, panel, TImage::Text3, Format("Reward +%d", points));
  text.Effects = true;
  text.UseWorld = true;
  const int width = TextWidth(text);
  const TPoint start = world.Random(2) == 0
                           ? TPoint{world.Random(ScreenWidth), -200}
                           : TPoint{player == 1 ? ScreenWidth : -width, world.Random(ScreenHeight)};
  text.X = start.X - panel.X;
  text.Y = start.Y - panel.Y;
  text.SetZ(25 - index);
  text.Alpha = 64;

  const TKeyFrameEvent sound = [&world](TAutoSprite&) { world.PlaySound(TSound::Reware); };
  const int centred = (panel.Width - width) / 2;
  TScript script(text);
  script.Hold(100 * index).X(centred).Y(total.Y + 60).Alpha(128).In(333);
  script.Alpha(index == 0 ? 255 : 48)
      .In(333 - 60 * index, index == 0 && points == SoundedReward ? sound : nullptr);
  script.Hold(750).Y(-panel.Y - text.Height).In((points + 7500) / 6, &TAutoSprite::RemoveSelf);
}

void ShowReward(TWorld& world, const TSprite& total, int player, TReward reward) {
  const bool triple = reward == TReward::Triple;
  const int points = world.DifficultyParams.AmmoPercent * (triple ? 30 : 10);
  world.GameState.AddScore(player, points);
  RollHudScore(world.GameState, player, points);
  for (int index = 0; index < (triple ? 6 : 4); ++index) AddRewardText(world, total, player, points, index);
}

// Right-aligned; the caller may move it before it is drawn.
TRollNumSprite& AddFigure(TWorld& world, TSprite& panel, TImage font, std::string_view format, int y) {
  auto& figure = AddNumber(world, panel, font, format);
  figure.UseWorld = true;
  figure.X = RightEdge - TextWidth(figure);
  figure.Y = y;
  figure.Alpha = 64;
  return figure;
}

void RollTo(TRollNumSprite& figure, int value, TKeyFrameEvent onReached = {}) {
  TScript(figure).Alpha(255).In(1000).Number(value).In(1000, std::move(onReached));
}

TAutoSprite& AddPanel(TGame& game, int player, bool won) {
  TWorld& world = game.World;
  auto& panel = world.Engine.Add<TAutoSprite>(world);
  panel.SetImage(world.Image(TImage::StageScore));
  panel.SetZ(PanelZ);
  const int outside = (player - 1) * (2 * panel.Width + ScreenWidth) + CellSize - panel.Width;
  const int inside = (ScreenWidth / 2 - panel.Width) / 2 + (player - 1) * ScreenWidth / 2 + CellSize;
  panel.X = outside;
  panel.Y = 126;
  TScript script(panel);
  script.X(inside).In(1000).Hold(won ? 6000 : 4000);
  script.X(outside).In(333, [&game](TAutoSprite& sender) { StageCleared(game, sender); });
  return panel;
}

void FillPanel(TWorld& world, TSprite& panel, int player, const TKillTally& tally, TReward reward) {
  for (int row = 0; row < RowCount; ++row) {
    auto& line =
        AddText(world, panel, TImage::Text2,
                Format("%2d      %2d    x%1d =", tally.Left(row), tally.Right(row), TKillTally::Weight(row)));
    line.UseWorld = true;
    line.X = 60;
    line.Y = 32 * row + 110;
    RollTo(AddFigure(world, panel, TImage::Text, "%2d", 32 * row + 106), tally.Points(row));
  }
  auto& hits = AddFigure(world, panel, TImage::Text2, "MaxHits %2d", 74);
  hits.X = 28;
  RollTo(hits, world.GameState.GetBestHits(player));
  RollTo(AddFigure(world, panel, TImage::Text2, "MaxCombos %2d", 74), world.GameState.GetBestCombo(player));
  RollTo(AddFigure(world, panel, TImage::Text3, "%3d", 256), tally.Total(),
         [&world, player, reward](TAutoSprite& total) {
           if (reward != TReward::None) ShowReward(world, total, player, reward);
         });
}

}  // namespace

TReward RewardFor(int total, int partnerTotal, bool partnerPlayed) {
  if (total > partnerTotal && partnerPlayed) return TReward::Triple;
  return total >= partnerTotal && total > 0 ? TReward::Normal : TReward::None;
}

void ShowStageScore(TGame& game) {
  TGeneral& state = game.World.GameState;
  ClearWorldForScore(game);
  const bool won = state.TotalLives() > 0;
  if (won) {
    ++game.Campaign.StageNumber;
    ++game.Campaign.StageIndex;
  }
  for (int player = 1; player <= LocalPlayerCount; ++player) {
    if (!state.HasPlayed(player)) continue;
    const int partner = 3 - player;
    const TKillTally tally(*state.GetKills(player));
    const int partnerTotal = TKillTally(*state.GetKills(partner)).Total();
    const TReward reward =
        won ? RewardFor(tally.Total(), partnerTotal, state.HasPlayed(partner)) : TReward::None;
    FillPanel(game.World, AddPanel(game, player, won), player, tally, reward);
  }
}

}  // namespace tarnvik

#include "game/screens/stage_screens.h"

#include "base/format.h"
#include "game/game.h"
#include "game/screens/script.h"
#include "game/stages/stage_loader.h"
#include "stage/chips.h"

namespace tarnvik {
namespace {

constexpr int QuarterCount = 4;
constexpr int QuarterZ = 12;
constexpr int FirstSpawnTime = 4000;

// The ways in which the four quarters of a picture leave the screen or come onto it.
enum class TSplit { UpAndDown, ToCorners, LeftAndRight };

TSplit RandomSplit(TWorld& world) {
  return static_cast<TSplit>(world.Random(3));
}

TPoint QuarterPlace(int quarter) {
  return {quarter % 2 * ScreenWidth / 2 + CellSize, quarter / 2 * ScreenHeight / 2 + CellSize};
}

TPoint QuarterOutside(int quarter, TSplit split) {
  TPoint place = QuarterPlace(quarter);
  if (split != TSplit::UpAndDown) place.X += quarter % 2 == 0 ? -ScreenWidth / 2 : ScreenWidth / 2;
  if (split != TSplit::LeftAndRight) place.Y += quarter / 2 == 0 ? -ScreenHeight / 2 : ScreenHeight / 2;
  return place;
}

TAutoSprite& AddQuarter(TWorld& world, int quarter, TPoint place) {
  auto& sprite = world.Engine.Add<TAutoSprite>(world);
  sprite.SetImage(world.Image(TImage::StageIn));
  sprite.AnimStart = quarter;
  sprite.AnimCount = 1;
  sprite.Collidable = false;
  sprite.SetZ(QuarterZ);
  sprite.X = place.X;
  sprite.Y = place.Y;
  return sprite;
}

TStringSprite& AddHeadline(TWorld& world, std::string_view text) {
  auto& sprite = AddText(world, world.Engine, TImage::Text3, text);
  sprite.Effects = true;
  sprite.Width *= 2;
  sprite.Height *= 2;
  return sprite;
}

TPoint RandomExit(TRandom& random, const TSprite& letter) {
  constexpr int Margin = 200;
  switch (random(4)) {
    case 0:
      return {random(ScreenWidth), -letter.Height - Margin};
    case 1:
      return {random(ScreenWidth), ScreenHeight + Margin};
    case 2:
      return {-letter.Width - Margin, random(ScreenHeight)};
    default:
      return {ScreenWidth + Margin, random(ScreenHeight)};
  }
}

TKeyFrameEvent SwitchTo(TGame& game, TGameScreen screen) {
  return [&game, screen](TAutoSprite&) { game.Screens.SetScreen(screen); };
}

}  // namespace

void ShowStageIn(TGame& game) {
  TWorld& world = game.World;
  TStageLoader(game).PrepareStage();
  const TKeyFrameEvent stageInDone = [&game](TAutoSprite& sender) {
    sender.Dead();
    game.Screens.SetScreen(gsPlay);
  };

  if (game.Pictures.StageInLoaded()) {
    const TSplit split = RandomSplit(world);
    for (int quarter = 0; quarter < QuarterCount; ++quarter) {
      TScript(AddQuarter(world, quarter, QuarterPlace(quarter)))
          .Hold(3000)
          .At(QuarterOutside(quarter, split))
          .In(500, stageInDone);
    }
  }

  auto& number = AddHeadline(world, Format("Stage %2.2d", game.Campaign.StageNumber));
  number.X = CentredX(TextWidth(number));
  number.Y = -number.Height;
  TScript script(number);
  script.Hold(500).Y(150).In(500).Hold(2000);
  script.Alpha(0).Angle(255).Size(2 * number.Width, 2 * number.Height);
  script.At({CentredX(2 * TextWidth(number)), 150 - number.Height}).In(500, stageInDone);

  auto& name = AddText(world, world.Engine, TImage::Text, game.Campaign.StageName);
  name.Effects = true;
  name.X = CentredX(TextWidth(name));
  name.Y = 279;
  name.Alpha = 0;
  TScript(name).Hold(500).Alpha(255).In(500).Hold(2000).Alpha(0).In(500, stageInDone);
}

void StartPlay(TGame& game) {
  game.Rules.Restart(FirstSpawnTime);
  game.World.GroundMap.RequestFullRedraw();
  game.World.GameState.StartStage();
}

void ShowStageResult(TGame& game) {
  TWorld& world = game.World;
  TGeneral& state = world.GameState;
  const bool won = state.TotalLives() > 0;
  game.Pictures.SetStageInPicture(won ? "StageWin.BMP" : "StageLose.BMP");

  state.Hud.ForEachHudSprite(false, THud::ResetFade);
  for (int player = 1; player <= state.PlayerCount(); ++player) {
    if (state.GetLives(player) > 0) continue;
    for (const THudItem item : {THudItem::Life, THudItem::Speed})
      state.GetHud(player)->Item(item).SetText("");
  }

  auto& caption = AddText(world, world.Engine, TImage::Text3, won ? "Mission Complete" : "Mission Fail");
  caption.X = CentredX(TextWidth(caption));
  caption.Y = (ScreenHeight - caption.Height * caption.LineCount()) / 2;
  caption.SetZ(QuarterZ + 1);
  caption.Alpha = 64;
  TScript(caption).Y(50).Alpha(255).In(500);
  world.PlaySound(won ? TSound::StageWin : TSound::StageLose);

  const TSplit split = RandomSplit(world);
  for (int quarter = 0; quarter < QuarterCount; ++quarter) {
    TScript script(AddQuarter(world, quarter, QuarterOutside(quarter, split)));
    script.Hold(3000).At(QuarterPlace(quarter)).In(500).Hold(500, SwitchTo(game, gsStageScore));
  }
}

void ShowGameOver(TGame& game) {
  constexpr std::string_view Text = "Game Over";
  TWorld& world = game.World;
  for (int i = 0; i < std::ssize(Text); ++i) {
    auto& letter = AddHeadline(world, Text.substr(i, 1));
    letter.X = letter.Width * (i + 1) + 140;
    letter.Y = 204;
    letter.Alpha = 0;
    TScript script(letter);
    script.Alpha(255).In(1500).Hold(1500);
    script.At(RandomExit(world.Random, letter)).Size(2 * letter.Width, 3 * letter.Height).Alpha(0);
    script.Angle(world.Random(1024) - 512).In(1500).Hold(1000, SwitchTo(game, gsTitle));
  }
}

}  // namespace tarnvik

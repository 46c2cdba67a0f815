#include "game/screens/attract_screens.h"

#include <cmath>

#include "base/format.h"
#include "base/rounding.h"
#include "game/game.h"
#include "game/screens/script.h"
#include "game/stages/stage_loader.h"

namespace tarnvik {
namespace {

constexpr std::array FirePrompt{"Press Fire Button to Start", "Press Fire Button to Continue"};
constexpr std::array KeyHints{"Press [F1] to Show Help", "Press [F4] to FullScreen",
                              "Press [F9] to Set Option", "Press [ESC] to Quit"};

// The big font holds the digits 1 to 9 in two halves each, at twice the digit and the code after it.
std::string RankLabel(int rank) {
  if (rank == HiscoreCount) return "10th";
  constexpr std::array Endings{"st", "nd", "rd", "th"};
  return std::string{static_cast<char>(2 * rank), static_cast<char>(2 * rank + 1)} +
         Endings[std::min(rank, 4) - 1];
}

// Padded by bytes, one to a glyph, and safe to use inside a format.
std::string NameColumn(std::string name) {
  constexpr std::size_t Width = 14;
  name.resize(std::max(name.size(), Width), ' ');
  std::string column;
  for (const char code : name) column.append(code == '%' ? 2 : 1, code);
  return column;
}

void AddHiscoreRow(TGame& game, int place) {
  TWorld& world = game.World;
  const THiscoreRecord entry = world.GameState.Hiscores.GetHiscore(place);
  auto& row = AddNumber(world, world.Engine, TImage::Text3,
                        RankLabel(place + 1) + " " + NameColumn(entry.Name) + " %8.6d");
  row.X = place % 2 == 0 ? -TextWidth(row) : ScreenWidth;
  row.Y = 45 * place + 15;
  const TKeyFrameEvent hiscoreDone = [&game](TAutoSprite&) { game.Screens.SetScreen(gsDemo); };
  TScript script(row);
  script.Hold(50 * place).X(40).In(500);
  script.Number(entry.Score).In(Round(std::sqrt(entry.Score) * 10));
  script.Hold(7000, place == 0 ? hiscoreDone : nullptr);

  auto& date = AddText(world, world.Engine, TImage::Text2, "AT " + FormatShortDateTime(entry.Date));
  date.X = 600 - TextWidth(date);
  date.Y = 45 * place + 44;
}

void ClearForShow(TGame& game) {
  TStageLoader(game).ClearWorld();
  game.World.GameState.Hud.ForEachHudSprite(false, THud::HideSprite);
}

void AddFirePrompt(TGame& game) {
  TWorld& world = game.World;
  auto& prompt = AddText(world, world.Engine, TImage::Text3, FirePrompt[game.Campaign.StageNumber != 1]);
  prompt.Effects = true;
  prompt.X = CentredX(TextWidth(prompt));
  prompt.Y = 180;
  TScript script(prompt);
  for (int blink = 0; blink < 10; ++blink) script.Alpha(160).In(1000).Alpha(255).In(1000);
  prompt.OnFramesDone = [&game](TAutoSprite&) {
    // A player who joined in this very step is already on the way to the stage.
    if (game.World.GameState.TotalLives() <= 0) game.Screens.SetScreen(gsHiscore);
  };
}

}  // namespace

void ShowHiscore(TGame& game) {
  ClearForShow(game);
  game.Pictures.SetBackground("Hiscore.jpg", 0xA03030);
  for (int place = 0; place < HiscoreCount; ++place) AddHiscoreRow(game, place);
}

void ShowDemo(TGame& game) {
  ClearForShow(game);
  TStageLoader(game).PrepareDemo();
  auto& credit = AddText(game.World, game.World.Engine, TImage::Text, "Designer:  Dravmir Qorun");
  credit.X = CentredX(TextWidth(credit));
  credit.Y = 410;
}

void ShowTitle(TGame& game) {
  TWorld& world = game.World;
  TStageLoader(game).ClearWorld();
  world.GroundMap.Visible = world.WallMap.Visible = true;
  TCampaign& campaign = game.Campaign;
  if (world.GameState.Credits() <= 0 || campaign.StageNumber <= 1) {
    world.GameState.SetCredits(game.Options.Credit);
    world.GameState.SetDifficulty(game.Options.Difficulty);
    campaign.StageNumber = campaign.StageIndex = 1;
  }
  game.Pictures.SetBackground("Title.jpg", 0x305070);

  AddFirePrompt(game);
  for (int line = 0; line < std::ssize(KeyHints); ++line) {
    auto& hint = AddText(world, world.Engine, TImage::Text, KeyHints[line]);
    hint.X = 180;
    hint.Y = 235;
    TScript(hint).Y(235 + line * 27.5).In(500);
  }
}

}  // namespace tarnvik

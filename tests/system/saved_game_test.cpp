#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/screens/script.h"
#include "game/storage/save_file.h"
#include "platform/files/files.h"
#include "stage/stage_file.h"
#include "system/desktop.h"
#include "system/field.h"
#include "system/tank_program.h"

namespace tarnvik {
namespace {

constexpr QPoint OpenGround{320, 360};

// Each record has a ground of its own, so the screen tells which one is played.
TColor StageGround(int record) {
  return Rgb(0, 40 * record, 160);
}

std::vector<std::uint8_t> StageFile(int count) {
  std::vector<TStageData> stages;
  for (int record = 0; record < count; ++record) {
    TStageData& stage = stages.emplace_back(GetEmptyStageData());
    stage.Caption = "Record " + std::to_string(record);
    stage.BG_Color = StageGround(record);
    stage.EnemyCount[0] = 4;
    stage.MaxCount = 4;
  }
  return StageFileBytes(stages);
}

// The surface keeps only five or six bits of each colour.
bool Shows(QColor shown, TColor expected) {
  return std::abs(shown.red() - RedOf(expected)) < 8 && std::abs(shown.green() - GreenOf(expected)) < 8 &&
         std::abs(shown.blue() - BlueOf(expected)) < 8;
}

TSaveData SavedGame(std::uint16_t record, std::uint16_t number, int score) {
  TSaveData data{.Level = 1, .CreditOption = 5, .Credits = 4, .StageIndex = record, .StageNumber = number};
  TPlayerInfo& player = data.Players[0];
  player.Score = score;
  player.Lives = 3;
  player.Joined = player.Played = true;
  player.Name = "Ada";
  return data;
}

// Draws texts with the game's own fonts on a plain ground, as the screen should show them.
class TTextPainter {
 public:
  explicit TTextPainter(TColor ground) {
    FWorld.Engine.SetSurface(&FSurface);
    FSurface.Fill(ColorToPixel(ground));
  }

  TStringSprite& Add(TImage font, std::string_view text) {
    return AddText(FWorld, FWorld.Engine, font, text);
  }
  TRollNumSprite& AddNumber(TImage font, std::string_view format, int number) {
    auto& sprite = tarnvik::AddNumber(FWorld, FWorld.Engine, font, format);
    sprite.SetNumber(number);
    return sprite;
  }

  QImage Paint() {
    FWorld.Engine.PrepareDraw();
    FWorld.Engine.Draw();
    FWorld.Engine.DrawRects.Clear();
    return FSurface.Image().convertToFormat(QImage::Format_RGB888);
  }

 private:
  TDXImageList FImages = LoadBuiltInImages();
  TWorld FWorld{FImages};
  TDirectDrawSurface FSurface{ScreenWidth, ScreenHeight};
};

// How many pixels of `area` differ clearly between the two pictures.
int Differences(const QImage& shown, const QImage& expected, const QRect& area) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor a = shown.pixelColor(x, y);
      const QColor b = expected.pixelColor(x, y);
      count +=
          std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 24;
    }
  }
  return count;
}

TEST(SavedGame, PickedFromTheListGoesOnAtItsStageWithItsScore) {
  constexpr int Record = 3;
  TDesktop desktop;
  ASSERT_TRUE(ReplaceFile(desktop.Folder() / StageFileName, StageFile(5)));
  const auto saves = desktop.Folder() / SaveFolder;
  std::filesystem::create_directory(saves);
  // Another save before it in the list, so that only the one picked shows this stage and score.
  ASSERT_TRUE(SaveGameFile(saves / "Tank0001.sav", SavedGame(1, 2, 500)));
  ASSERT_TRUE(SaveGameFile(saves / "Tank0002.sav", SavedGame(Record, 7, 12345)));

  // The intro's number as it stands still in the middle, and the score at rest in the corner.
  TTextPainter painter(StageGround(Record));
  auto& number = painter.Add(TImage::Text3, "Stage 07");
  number.Effects = true;
  number.Width *= 2;
  number.Height *= 2;
  number.X = CentredX(TextWidth(number));
  number.Y = 150;
  auto& score = painter.AddNumber(TImage::Text, "Sc%8.6d", 12345);
  score.Effects = true;
  score.Alpha = 96;  // the display fades to this when nothing changes
  score.X = 12;
  score.Y = 10;
  const QImage expected = painter.Paint();
  const QRect numberArea(number.X, number.Y, TextWidth(number), number.Height);
  const QRect scoreArea(score.X, score.Y, TextWidth(score), score.Height);

  const auto tank = desktop.Start("Tank");
  const TWindow start = desktop.WaitForWindow("^Tarnvik$");
  desktop.Click(start, LoadButton);
  desktop.WaitForFocus(desktop.WaitForWindow("^载入存档"));
  // The list is in the order of the names and starts on its first row.
  desktop.Keys("Down Return");
  const TWindow window = desktop.WaitForWindow("^Tarnvik - ");
  const auto shot = [&] { return desktop.Screenshot(window); };

  WaitUntil("the intro of stage 7", [&] { return Differences(shot(), expected, numberArea) == 0; });
  EXPECT_TRUE(Shows(shot().pixelColor(OpenGround), StageGround(Record)));
  WaitUntil("the saved score", [&] { return Differences(shot(), expected, scoreArea) == 0; });

  EXPECT_EQ(LeaveGameAndProgram(desktop, window, *tank), 0);
}

}  // namespace
}  // namespace tarnvik

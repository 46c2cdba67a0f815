#include "game/stages/stage_pictures.h"

#include <QImage>

#include "game/game_fixture.h"
#include "platform/graphics/picture.h"
#include "stage/chips.h"
#include "world/map/tiles.h"

namespace tarnvik {
namespace {

constexpr TColor Red = 0x0000FF;
constexpr TColor Blue = 0xFF0000;

class StagePictures : public TGameFixture {
 protected:
  void WriteBitmap(const std::string& name, TColor color, int width = 64, int height = 48) const {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(RedOf(color), GreenOf(color), BlueOf(color)));
    std::filesystem::create_directories(Path(name).parent_path());
    ASSERT_TRUE(image.save(QString::fromStdString(Path(name).string()), "BMP"));
  }
  void CopyShippedPicture(const std::string& name) const {
    const auto bytes = ReadFile(std::string(TARNVIK_ASSETS_DIR "/play/Map/") + name);
    ASSERT_TRUE(bytes);
    WriteFile("Map/" + name, *bytes);
  }

  TStagePictures& Pictures() { return Game().Pictures; }
  bool HasBackground() { return Game().World.GroundMap.BackSurface != nullptr; }
  // The ground's cache where no chip covers it.
  TPixel CachedGround() { return Game().World.GroundMap.CacheSurface->Pixel(100, 100); }
};

TEST_F(StagePictures, NamesFindFilesOnlyInsideTheMapFolder) {
  WriteBitmap("Outside.bmp", Red);
  WriteBitmap("Map/Inside.bmp", Red);
  WriteBitmap("Map/Sub/Deeper.bmp", Red);
  ASSERT_TRUE(
      QImage(8, 8, QImage::Format_RGB32).save(QString::fromStdString(Path("Map/Other.png").string())));
  const struct {
    std::string Name;
    bool Found;
  } cases[] = {
      {"Inside.bmp", true},
      {"INSIDE.Bmp", true},
      {"Sub\\Deeper.bmp", true},
      {"..\\Outside.bmp", false},
      {"Sub\\..\\..\\Outside.bmp", false},
      {Path("Outside.bmp").string(), false},
      {"Other.png", false},
      {"", false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Name);
    Pictures().SetBackground("Missing.bmp");
    Pictures().SetBackground(test.Name);
    EXPECT_EQ(HasBackground(), test.Found);
    Pictures().SetStageInPicture("Missing.bmp");
    Pictures().SetStageInPicture(test.Name);
    EXPECT_EQ(Pictures().StageInLoaded(), test.Found);
  }
  EXPECT_TRUE(Shell.Errors.empty());
}

TEST_F(StagePictures, ADamagedPictureIsReportedOnceAndThenCountsAsMissing) {
  const struct {
    const char* Name;
    TBytes Bytes;
  } cases[] = {
      {"Empty.bmp", {}},
      {"Short.bmp", {'B', 'M', 0x36, 0}},
      {"Garbage.jpg", TBytes(5000, 0xA5)},
      {"Cut.jpg", TBytes{0xFF, 0xD8, 0xFF, 0xE0, 0, 0x10, 'J', 'F', 'I', 'F', 0}},
  };
  for (const auto& test : cases) WriteFile(std::string("Map/") + test.Name, test.Bytes);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Name);
    Shell.Errors.clear();
    for (int round = 0; round < 2; ++round) {
      Pictures().SetBackground(test.Name);
      EXPECT_FALSE(HasBackground());
      Pictures().SetStageInPicture(test.Name);
      EXPECT_FALSE(Pictures().StageInLoaded());
      Pictures().Restore();
      Pictures().SetBackground("");
      Pictures().SetStageInPicture("");
    }
    ASSERT_EQ(Shell.Errors.size(), 1u);
    EXPECT_TRUE(Shell.Errors[0].starts_with("图片已损坏"));
    EXPECT_NE(Shell.Errors[0].find(test.Name), std::string::npos);
  }
}

// A cache that is not rebuilt shows the last stage's ground until each cell happens to change.
TEST_F(StagePictures, TheGroundCacheFollowsColourShadowsAndRestores) {
  Pictures().SetBackground("", Red);
  EXPECT_EQ(CachedGround(), ColorToPixel(Red));
  Pictures().SetBackground("", Blue);
  EXPECT_EQ(CachedGround(), ColorToPixel(Blue));

  WriteBitmap("Map/Green.bmp", 0x00FF00);
  Pictures().SetBackground("Green.bmp", Blue);
  EXPECT_EQ(CachedGround(), ColorToPixel(0x00FF00));
  Pictures().SetBackground("", Blue);
  EXPECT_EQ(CachedGround(), ColorToPixel(Blue));

  // After the display lost its surfaces: the cache comes back even without a picture.
  Game().World.GroundMap.CacheSurface->Fill(0);
  Pictures().Restore();
  EXPECT_EQ(CachedGround(), ColorToPixel(Blue));

  // A wall shades the ground beside and below it; a new opacity shows at once.
  Game().World.WallMap.SetChip(7, 7, ChipSteel);
  Game().World.GroundMap.UpdateTiles();
  const auto shade = [&] {
    int sum = 0;
    const TDirectDrawSurface& cache = *Game().World.GroundMap.CacheSurface;
    for (int y = 6 * CellSize; y < 8 * CellSize; ++y)
      for (int x = 6 * CellSize; x < 8 * CellSize; ++x) sum += ColorToPixel(Blue) - cache.Pixel(x, y);
    return sum;
  };
  Pictures().SetShadowAlpha(0);
  EXPECT_EQ(shade(), 0);
  Pictures().SetShadowAlpha(128);
  const int half = shade();
  Pictures().SetShadowAlpha(256);
  EXPECT_GT(half, 0);
  EXPECT_GT(shade(), half);
}

TEST_F(StagePictures, APictureIsReadOnlyWhenItsNameChangesOrTheDisplayIsRestored) {
  WriteBitmap("Map/Stage.bmp", Red);
  Pictures().SetBackground("Stage.bmp");
  EXPECT_EQ(CachedGround(), ColorToPixel(Red));
  WriteBitmap("Map/Stage.bmp", Blue);
  Pictures().SetBackground("Stage.bmp");
  EXPECT_EQ(CachedGround(), ColorToPixel(Red));
  Pictures().Restore();
  EXPECT_EQ(CachedGround(), ColorToPixel(Blue));
}

class HelpPages : public StagePictures {
 protected:
  THelpPages& Help() { return Game().Help; }
  TPixel Shown() { return Surface.Pixel(320, 240); }
};

TEST_F(HelpPages, F1ShowsTwoPagesAndThenTheStageAgain) {
  CopyShippedPicture("CookieHelp.jpg");
  CopyShippedPicture("ScreenHelp.jpg");
  WriteBitmap("Map/Stage.bmp", Red);
  Pictures().SetBackground("Stage.bmp");
  const auto shipped = [](const char* name) {
    return LoadPicture(TARNVIK_ASSETS_DIR "/play/Map/" + std::string(name))->Pixel(320, 240);
  };

  Help().NextHelpPage();
  EXPECT_TRUE(Game().Frozen());
  EXPECT_EQ(Pictures().BackgroundName(), "CookieHelp.jpg");
  EXPECT_EQ(Help().StageBackground(), "Stage.bmp");
  Turn(15);
  EXPECT_EQ(Shown(), shipped("CookieHelp.jpg"));
  EXPECT_EQ(Shell.LastFlip, (std::vector{TRect{0, 0, ScreenWidth, ScreenHeight}}));
  // Nothing moves meanwhile, and the page is drawn only once.
  const int flips = Shell.FlipCount;
  Run(500);
  EXPECT_EQ(Game().Loop.StepCount(), 0);
  EXPECT_EQ(Screen(), gsNone);
  EXPECT_EQ(Shell.FlipCount, flips);

  Help().NextHelpPage();
  EXPECT_EQ(Pictures().BackgroundName(), "ScreenHelp.jpg");
  EXPECT_EQ(Help().StageBackground(), "Stage.bmp");
  Turn(15);
  EXPECT_EQ(Shown(), shipped("ScreenHelp.jpg"));

  Help().NextHelpPage();
  EXPECT_FALSE(Game().Frozen());
  EXPECT_EQ(Pictures().BackgroundName(), "Stage.bmp");
  EXPECT_EQ(CachedGround(), ColorToPixel(Red));
  Turn(15);
  EXPECT_GT(Game().Loop.StepCount(), 0);
}

TEST_F(HelpPages, MissingHelpPicturesLeaveTheStagesPicture) {
  WriteBitmap("Map/Stage.bmp", Red, ScreenWidth, ScreenHeight);
  Pictures().SetBackground("Stage.bmp");
  for (int page = 1; page <= 2; ++page) {
    Help().NextHelpPage();
    Turn(15);
    EXPECT_EQ(Shown(), ColorToPixel(Red));
  }
  Help().NextHelpPage();
  EXPECT_FALSE(Game().Frozen());
  EXPECT_TRUE(HasBackground());
  EXPECT_TRUE(Shell.Errors.empty());

  // With no picture ever read there is nothing to show; the page still turns.
  Restart();
  for (int page = 1; page <= 3; ++page) {
    Help().NextHelpPage();
    Turn(15);
  }
  EXPECT_FALSE(Game().Frozen());
}

}  // namespace
}  // namespace tarnvik

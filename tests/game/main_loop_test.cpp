// The main loop: real time into game steps, freezing, the texts over the screen, and what becomes of errors.
#include <stdexcept>

#include "game/game_fixture.h"

namespace tarnvik {
namespace {

using TMainLoopTest = TGameFixture;

TEST_F(TMainLoopTest, TurnsRealTimeIntoWholeStepsAtEachSpeed) {
  struct TCase {
    int Speed;
    std::vector<int> Calls;  // real milliseconds
    int Steps;
  };
  const std::vector<TCase> cases{
      {0, {15}, 1},                // 20 game ms
      {0, {5, 5, 5}, 1},           // 6 each: the first pays a step, the rest pay it back
      {0, {5, 5, 5, 5}, 2},        //
      {3, {150}, 10},              // a stall counts as 100 ms
      {-1, {5}, 1},                // 415 div 75 = 5
      {-1, {5, 5, 5, 5}, 1},       // the balance climbs from -15 back to 0
      {-1, {5, 5, 5, 5, 5}, 2},    //
      {2, {7, 7, 7, 7, 7, 7}, 4},  // 931 div 75 = 12 each
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(testing::Message() << "speed " << test.Speed << ", " << test.Calls.size() << " calls");
    TOptionData options;
    options.GameSpeed = test.Speed;
    Restart(gmLocal, options);
    for (const int elapsed : test.Calls) Turn(elapsed);
    EXPECT_EQ(Game().Loop.StepCount(), test.Steps);
  }
}

// A measurement times the frame apart from the steps before it, and must see the game that a player sees.
TEST_F(TMainLoopTest, StepsRunWithoutTheirFrameAreDrawnByTheNextTurn) {
  const auto play = [this](bool apart) {
    Shell.NextSeed = 1;
    Restart();
    const int flips = Shell.FlipCount;
    // Through the high scores into the demo, where enemies move.
    for (int turn = 0; turn < 1500; ++turn) {
      if (!apart) {
        Turn(15);
        continue;
      }
      Game().Loop.RunSteps(15);
      EXPECT_EQ(Shell.FlipCount, flips + turn) << "steps alone present nothing";
      Turn(0);
    }
    EXPECT_EQ(Shell.FlipCount, flips + 1500);
    EXPECT_EQ(Game().Loop.StepCount(), 1500);
    EXPECT_EQ(Screen(), gsDemo);
    return Shell.Front;
  };
  const TDirectDrawSurface together = play(false);
  EXPECT_TRUE(play(true) == together);
}

TEST_F(TMainLoopTest, FreezeTimesRunInGameTime) {
  Game().World.EnemyFreezeTime = 100;
  Game().World.PlayerFreezeTime = 10;
  Turn(15);
  EXPECT_EQ(Game().World.EnemyFreezeTime, 80);
  EXPECT_EQ(Game().World.PlayerFreezeTime, -10);
  Turn(15);
  EXPECT_EQ(Game().World.PlayerFreezeTime, -10);
}

TEST_F(TMainLoopTest, AHelpPageFreezesTheGameAndIsPresentedOnce) {
  Run(100);
  const int steps = Game().Loop.StepCount();
  Game().Help.NextHelpPage();
  const int flips = Shell.FlipCount;
  Run(100);
  EXPECT_EQ(Game().Loop.StepCount(), steps);
  EXPECT_EQ(Shell.FlipCount, flips + 1);
  EXPECT_EQ(Shell.LastFlip, (std::vector<TRect>{{0, 0, ScreenWidth, ScreenHeight}}));

  Game().Help.NextHelpPage();
  Run(100);
  EXPECT_EQ(Shell.FlipCount, flips + 2);
  Game().Help.NextHelpPage();
  EXPECT_FALSE(Game().Help.Showing());
  Run(100);
  EXPECT_GT(Game().Loop.StepCount(), steps);
  EXPECT_TRUE(ScreenIsCurrent());
}

TEST_F(TMainLoopTest, TheFrameRateTextsLeaveNoTrace) {
  // The title without its picture is a still colour at the top.
  Run(5);
  PressFire(1);
  Run(600);
  ASSERT_EQ(Screen(), gsTitle);
  const TDirectDrawSurface plain = Shell.Front;
  const auto top = [](const TDirectDrawSurface& surface) {
    std::vector<TPixel> pixels;
    for (int y = 0; y < 20; ++y)
      pixels.insert(pixels.end(), surface.Row(y), surface.Row(y) + surface.Width());
    return pixels;
  };

  Game().Options.ShowFPS = true;
  Run(50);
  EXPECT_NE(top(Shell.Front), top(plain));
  EXPECT_TRUE(ScreenIsCurrent());
  const auto written =
      std::ranges::count_if(top(Shell.Front), [&](TPixel pixel) { return pixel != plain.Pixel(0, 0); });
  EXPECT_GT(written, 200);

  Game().Options.ShowFPS = false;
  Run(50);
  EXPECT_EQ(top(Shell.Front), top(plain));
  EXPECT_TRUE(ScreenIsCurrent());
}

// Breaks in its move, or in its drawing, while `Failing` holds.
class TFaultySprite : public TSprite {
 public:
  TFaultySprite(TSprite* parent, bool inMove) : TSprite(parent), FInMove(inMove) {
    Width = Height = 16;
    X = Y = 100;
  }
  void DoMove(int /*moveCount*/) override {
    if (FInMove && Failing) throw std::runtime_error("broken move");
  }
  void DoDraw() override {
    ++Draws;
    if (!FInMove && Failing) throw std::runtime_error("broken drawing");
  }

  bool Failing = true;
  int Draws = 0;

 private:
  bool FInMove;
};

TEST_F(TMainLoopTest, AFailingMoveIsShownForEachStepAndAFailingDrawingIsDropped) {
  Run(5);
  auto& mover = Game().World.Engine.Add<TFaultySprite>(true);
  Turn(45);  // three steps
  EXPECT_EQ(Shell.Errors, (std::vector<std::string>(3, "broken move")));
  mover.Failing = false;

  auto& painter = Game().World.Engine.Add<TFaultySprite>(false);
  const int steps = Game().Loop.StepCount();
  Run(50);
  EXPECT_EQ(Shell.Errors.size(), 3U);
  EXPECT_GT(painter.Draws, 0);
  painter.Failing = false;
  Run(50);
  EXPECT_GT(Game().Loop.StepCount(), steps);
  EXPECT_TRUE(ScreenIsCurrent());
}

}  // namespace
}  // namespace tarnvik

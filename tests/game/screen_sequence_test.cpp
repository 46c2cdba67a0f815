// Screens are switched by request and built once, between two timer calls.
#include "game/game_fixture.h"

namespace tarnvik {
namespace {

using TScreenSequenceTest = TGameFixture;

int CountTexts(TGame& game, std::string_view text) {
  int count = 0;
  for (int i = 0; i < game.World.Engine.Count(); ++i) {
    const auto* sprite = dynamic_cast<const TStringSprite*>(&game.World.Engine.Items(i));
    count += sprite && !sprite->IsDead() && sprite->Text() == text ? 1 : 0;
  }
  return count;
}

TEST_F(TScreenSequenceTest, TheHighScoresComeAtTheFirstTimerCallAndARepeatedRequestBuildsOnce) {
  EXPECT_EQ(Screen(), gsNone);
  Turn(5);
  EXPECT_EQ(Screen(), gsHiscore);
  Game().Screens.SetScreen(gsTitle);
  Game().Screens.SetScreen(gsTitle);
  EXPECT_EQ(Screen(), gsHiscore);
  Turn(5);
  EXPECT_EQ(Screen(), gsTitle);
  EXPECT_EQ(CountTexts(Game(), "Press Fire Button to Start"), 1);
}

TEST_F(TScreenSequenceTest, OfTheSwitchesOneStepAsksForTheFirstWins) {
  Turn(5);
  ASSERT_EQ(Screen(), gsHiscore);
  // The best score's hold ends within the next step, after the players' fire has been read.
  bool shortened = false;
  for (int i = 0; i < Game().World.Engine.Count(); ++i) {
    auto* row = dynamic_cast<TAutoSprite*>(&Game().World.Engine.Items(i));
    if (!row || row->KeyFrameCount() == 0 || !row->KeyFrames().back().OnReached) continue;
    TKeyFrame last = row->MakeKeyFrame();
    last.Duration = 10;
    last.OnReached = row->KeyFrames().back().OnReached;
    row->ClearKeyFrames();
    row->AddKeyFrame(last);
    shortened = true;
  }
  ASSERT_TRUE(shortened);
  PressFire(1);
  Turn(5);
  EXPECT_EQ(Screen(), gsTitle);

  // Switches asked for between steps each count, the last one shown: a resumed game replaces the high
  // scores that a new game asks for.
  Game().Screens.SetScreen(gsDemo);
  Game().Screens.SetScreen(gsStageIn);
  Turn(5);
  EXPECT_EQ(Screen(), gsStageIn);
}

TEST_F(TScreenSequenceTest, AClientHasNoScreensOfItsOwn) {
  Restart(gmClient);
  Game().Screens.SetScreen(gsTitle);
  Run(100);
  EXPECT_EQ(Screen(), gsNone);
}

}  // namespace
}  // namespace tarnvik

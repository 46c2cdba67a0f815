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

TEST_F(TScreenSequenceTest, AClientHasNoScreensOfItsOwn) {
  Restart(gmClient);
  Game().Screens.SetScreen(gsTitle);
  Run(100);
  EXPECT_EQ(Screen(), gsNone);
}

}  // namespace
}  // namespace tarnvik

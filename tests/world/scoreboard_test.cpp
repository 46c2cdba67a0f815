#include <gmock/gmock.h>

#include <limits>

#include "world/arms/flag_sprite.h"
#include "world/world_fixture.h"

namespace tarnvik {
namespace {

using testing::ElementsAre;
using namespace std::string_literals;

class ScoreboardTest : public TWorldFixture {
 protected:
  TStringSprite& Item(THudItem item) const { return State.GetHud(1)->Item(item); }

  static std::vector<int> Alphas(const TAutoSprite& sprite) {
    std::vector<int> alphas;
    for (const TKeyFrame& frame : sprite.KeyFrames()) alphas.push_back(frame.Alpha);
    return alphas;
  }
};

TEST_F(ScoreboardTest, ARunOfHitsPaysWhenItEnds) {
  const TRollNumSprite& text = *State.GetHud(1)->Hits;
  State.AddHits(1, 1);
  EXPECT_FALSE(text.Visible);
  Step(60);
  State.AddHits(1, 2);
  State.AddHits(1, 1);
  Step(60);
  EXPECT_TRUE(text.Visible);
  EXPECT_EQ(text.Text(), "  4 Hits +  50");
  EXPECT_EQ(State.GetScore(1), 0);
  Step();
  EXPECT_FALSE(text.Visible);
  EXPECT_EQ(State.GetScore(1), 50);

  State.AddHits(1, 1);
  Step(61 + 15);
  EXPECT_EQ(Item(THudItem::Score).Text(), "Sc  000055");
  EXPECT_EQ(State.GetBestHits(1), 4);
}

TEST_F(ScoreboardTest, AComboLastsWhileKillsKeepComing) {
  for (int kill = 1; kill <= 2; ++kill) {
    State.AddCombo(2, 1);
    Step(180);
    EXPECT_EQ(State.GetCombo(2), kill);
  }
  Step();
  EXPECT_EQ(State.GetCombo(2), 0);
  EXPECT_EQ(State.GetBestCombo(2), 2);
}

TEST_F(ScoreboardTest, ExtraLivesComeOneForEachScoringCall) {
  std::vector<int> lives;
  for (const int points : {9999, 1, 60000, 1, 1, -70002, 10000}) {
    State.AddScore(1, points);
    lives.push_back(State.GetLives(1));
  }
  EXPECT_THAT(lives, ElementsAre(0, 1, 2, 3, 3, 3, 4));

  for (int i = 0; i < 30; ++i) State.AddScore(2, 1'000'000'000);
  EXPECT_EQ(State.GetLives(2), 20);
  EXPECT_EQ(State.GetScore(2), std::numeric_limits<int>::max());
  EXPECT_EQ(State.TotalLives(), 24);
}

TEST_F(ScoreboardTest, TheComputerEarnsNoLivesByScore) {
  State.AddScore(ComputerSide, 10000);
  EXPECT_EQ(State.GetScore(ComputerSide), 10000);
  EXPECT_EQ(State.GetLives(ComputerSide), 0);
}

// A run of hits that ends after the last tank has gone earns a life. It brings a new tank, unless nothing is
// left to defend: then it waits for the next scoring, here after the stage.
TEST_F(ScoreboardTest, ALifeWonAfterTheLastTankFellBringsANewTankWhileTheStageCanBeWon) {
  enum class TEnd { None, FlagFallen, StageLost };
  for (const TEnd end : {TEnd::None, TEnd::FlagFallen, TEnd::StageLost}) {
    SCOPED_TRACE(static_cast<int>(end));
    State.SetLives(1, 1);
    State.StartStage();
    State.AddScore(1, 9999);
    State.AddHits(1, 1);
    State.GetTank(1)->SetLife(0);
    if (end == TEnd::FlagFallen) State.Flag->SetLife(0);
    if (end == TEnd::StageLost) State.LoseStage();
    Step(61);
    EXPECT_EQ(State.GetScore(1), 10004);
    const bool back = end == TEnd::None;
    EXPECT_EQ(State.GetLives(1), back ? 1 : 0);
    ASSERT_EQ(State.GetTank(1) != nullptr, back);
    if (back) {
      EXPECT_FALSE(State.GetTank(1)->Dying);
    }

    // Either way the threshold gives one life only.
    State.EndStage();
    State.AddScore(1, 100);
    EXPECT_EQ(State.GetLives(1), 1);

    State.ClearWorld();
    Sweep();
    State.AddScore(1, -State.GetScore(1));
  }
}

TEST_F(ScoreboardTest, ADamagedSavedThresholdIsHarmless) {
  State.SetPlayerInfo(1, {.LifeStep = -5});
  State.AddScore(1, 10000);
  EXPECT_EQ(State.GetLives(1), 1);
}

TEST_F(ScoreboardTest, OneMoreLifeSoundsAndTheLastOneFreesTheSlot) {
  State.SetRemotePlayer(1, 77);
  for (const int lives : {2, 2, 3, 1}) State.SetLives(1, lives);
  EXPECT_THAT(Sounds.Played, ElementsAre(TSound::UpRest));
  EXPECT_EQ(State.GetRemotePlayer(1), 77U);
  State.SetLives(1, 0);
  EXPECT_EQ(State.GetRemotePlayer(1), std::nullopt);
}

TEST_F(ScoreboardTest, UnknownPlayersAreIgnored) {
  const int sprites = World.Engine.Count();
  State.SetPlayerCount(1);
  Sweep();
  EXPECT_EQ(World.Engine.Count(), sprites - 8);
  for (const int player : {-1, 2}) {
    State.AddHits(player, 2);
    State.AddCombo(player, 2);
    State.AddScore(player, 2);
    State.SetLives(player, 2);
    State.SetName(player, "x");
    State.UpdateHud(player, THudItem::Lives, true);
    EXPECT_EQ(State.GetLives(player), -1);
    EXPECT_EQ(State.GetName(player), "");
    EXPECT_EQ(State.GetHud(player), nullptr);
    EXPECT_EQ(State.GetKills(player), nullptr);
  }
}

TEST_F(ScoreboardTest, TheDisplayShowsSpareLives) {
  const std::string spare = "\x08\x09";
  const std::vector<std::pair<int, std::string>> cases{
      {0, "Game Over"}, {1, ""}, {6, spare + spare + spare + spare + spare}, {7, spare + "06"}};
  for (const auto& [lives, text] : cases) {
    State.SetLives(1, lives);
    EXPECT_EQ(Item(THudItem::Lives).Text(), text);
  }
  EXPECT_THAT(Alphas(Item(THudItem::Lives)), ElementsAre(255, 128, 255, 128, 255, 128, 255, 128, 255, 96));
}

TEST_F(ScoreboardTest, TheDisplayShowsTheTankWhileThereIsOne) {
  State.SetLives(1, 1);
  State.AddPlayer(1, false);
  EXPECT_THAT(Alphas(Item(THudItem::Speed)), ElementsAre(255, 96));
  // The other player's new tank leaves this display alone.
  State.SetLives(2, 1);
  State.AddPlayer(2, false);
  for (const THudItem item : {THudItem::Speed, THudItem::Power})
    EXPECT_THAT(Alphas(Item(item)), ElementsAre(255, 96));
  EXPECT_EQ(Item(THudItem::Armour).Text(), "");
  TTankSprite& tank = *State.GetTank(1);
  tank.SetLife(5);
  tank.SetPower(3);
  tank.SetAmmo(7);
  tank.SetArmour(TArmour::Shield);
  const std::vector<std::pair<THudItem, std::string>> cases{{THudItem::Life, "\x0A\x0B\x10\x10\x11"},
                                                            {THudItem::Weapon, "\x80\x81"s + "07"},
                                                            {THudItem::Speed, "\x0C\x0D\x00\x01"s},
                                                            {THudItem::Power, "\x0E\x0F\x06\x07"},
                                                            {THudItem::Armour, "\x16\x17"}};
  for (const auto& [item, text] : cases) EXPECT_EQ(Item(item).Text(), text);

  tank.SetLife(0);
  for (const auto& [item, text] : cases) EXPECT_FALSE(Item(item).Visible);
  EXPECT_TRUE(Item(THudItem::Score).Visible);
}

TEST_F(ScoreboardTest, CreditsBlinkOnlyWhenTheyChange) {
  State.SetCredits(3);
  EXPECT_EQ(State.Hud.CreditMessage.Text(), "Credit 3");
  EXPECT_THAT(Alphas(State.Hud.CreditMessage), ElementsAre(255, 96, 255, 96, 255, 96, 255, 96));
  Move(120);
  State.SetCredits(3);
  EXPECT_EQ(State.Hud.CreditMessage.KeyFrameCount(), 0);
}

TEST_F(ScoreboardTest, FadingInDoesNotStrandARollingScore) {
  State.AddScore(1, 3000);
  Move(2);
  State.Hud.ForEachHudSprite(false, THud::ResetFade);
  Move(50);
  EXPECT_EQ(Item(THudItem::Score).Alpha, 255);
  EXPECT_EQ(Item(THudItem::Score).Text(), "Sc  003000");
}

TEST_F(ScoreboardTest, BlendingCanBeSwitchedOffForTheWholeDisplay) {
  State.Hud.SetHudAlpha(false);
  for (const TStringSprite* text : Sprites<TStringSprite>()) EXPECT_FALSE(text->Effects);
}

}  // namespace
}  // namespace tarnvik

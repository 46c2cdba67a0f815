// When a stage ends, how fire hurries the screens along, and when a player may join again.
#include <algorithm>

#include "base/rounding.h"
#include "game/game_fixture.h"
#include "world/arms/arms_sprite.h"
#include "world/arms/fire_sprite.h"
#include "world/arms/flag_sprite.h"
#include "world/tanks/tank_sprite.h"

namespace tarnvik {
namespace {

class TPlayRulesTest : public TGameFixture {
 protected:
  static constexpr int ContinueTime = 7000;
  static constexpr int LivesPerCredit = 4;

  // From a fresh game to the first stage with player 1, by way of the title.
  void StartStage() {
    Run(5);
    PressFire(1);
    Turn(5);
    ASSERT_EQ(Screen(), gsTitle);
    Hold(1, {TInputState::Button1});
    Turn(30);
    Release(1);
    ASSERT_TRUE(RunUntil(gsPlay, 3000));
  }

  void LoseLastTank(int player) {
    State().SetLives(player, 1);
    State().GetTank(player)->SetLife(0);
  }

  int Played(TSound sound) const { return static_cast<int>(std::ranges::count(Sounds.Played, sound)); }

  // So that the scores here enter no table: a player waiting for the name entry holds the stage open.
  void RaiseTheHighScores() {
    for (int place = 0; place < 10; ++place) State().Hiscores.InsertHiscore("Ace", 1'000'000);
  }

  // A computer tank on the field with `queued` more to come.
  TTankSprite& Enemy(int queued) {
    State().EnemyCounts = {};
    State().EnemyCounts[0] = static_cast<std::uint16_t>(queued + 1);
    State().SetLives(ComputerSide, queued + 1);
    EXPECT_TRUE(State().SpawnEnemy());
    TTankSprite& enemy = *State().TankList().back();
    enemy.SetInvincible(0);
    return enemy;
  }

  // A piercing shot of the player, fired before the last tank went, that strikes the target in the next step.
  void ShotInFlight(const TTankSprite& target, int player) {
    TWorld& world = Game().World;
    auto& shot = world.Engine.Add<TArmsSprite>(world, TWeapon::ArmourPiercing);
    shot.Side = player;
    shot.X = target.X + 8;
    shot.Y = target.Y + 20;
    shot.SetDirection(TDirection::Up);
  }

  // The speed entry shows the tank's speed in the display's own font, not the join prompt's.
  bool ShowsSpeed(int player) {
    const TStringSprite& entry = State().GetHud(player)->Item(THudItem::Speed);
    const TPictureCollectionItem& font = Game().World.Image(TImage::Text);
    return entry.Visible && entry.Image == &font && entry.Width == font.Width() &&
           entry.Height == font.Height() && !entry.Text().empty() && entry.Text()[0] == '\x0C';
  }

  bool ShowsJoinPrompt(int player) {
    const TStringSprite& entry = State().GetHud(player)->Item(THudItem::Speed);
    return entry.Image == &Game().World.Image(TImage::Text2) && entry.Text() == "Press Fire Start";
  }

  // A run of hits that will take the player's score past 10000 when it ends, 61 steps from now.
  void OpenRunToALife(int player) {
    State().AddScore(player, 9999 - State().GetScore(player));
    State().AddHits(player, 1);
  }

  // Whoever has a life is on the field.
  bool NobodyWaitsWithALife() {
    for (int player = 1; player <= LocalPlayerCount; ++player) {
      if (State().GetLives(player) > 0 && !State().GetTank(player)) return false;
    }
    return true;
  }

  // Player 1 is back with the life, and the stage that it began counts as won.
  void ExpectWonWithTheLife(std::uint16_t stage) {
    EXPECT_EQ(State().GetLives(1), 1);
    EXPECT_NE(State().GetTank(1), nullptr);
    ASSERT_TRUE(RunUntil(gsStageScore, 6000));
    EXPECT_EQ(Game().Campaign.StageNumber, stage + 1);
  }

  // Game milliseconds, in whole steps, until the screen comes.
  int GameTimeUntil(TGameScreen screen, int limit = 20000) {
    int time = 0;
    for (; Screen() != screen && time < limit; time += StepTime) Turn(15);
    return time;
  }
};

TEST_F(TPlayRulesTest, AStageEndsWhenItsCookiesAreTakenOrTheContinueTimeIsUp) {
  struct TCase {
    const char* Name;
    bool Won;
    int Cookies;
    int Credits;
    int Time;  // game ms from the decision to the result screen
  };
  const std::vector<TCase> cases{
      {"won without cookies", true, 0, 10, 0},
      {"won with two cookies lying", true, 2, 10, 6000},
      {"lost with credits", false, 0, 3, 7000},
      {"lost without credits", false, 0, 0, 0},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Name);
    Restart();
    StartStage();
    RaiseTheHighScores();
    State().SetCredits(test.Credits);
    if (test.Won) {
      State().SetLives(ComputerSide, 0);
      State().CookiesOnField = test.Cookies;
    } else {
      LoseLastTank(1);
    }
    // The decision counts from the next timer call; the screen is built in the call after it is asked for.
    EXPECT_NEAR(GameTimeUntil(gsStageResult), test.Time + 2 * StepTime, StepTime);
    EXPECT_EQ(State().TotalLives() > 0, test.Won);
  }
}

// The last tank goes with a shot of its own in flight, the shot kills the stage's last enemy, and the run of
// hits that the kill opened earns the life. Without credits nothing may be decided before that run ends.
TEST_F(TPlayRulesTest, ALifeEarnedByTheLastKillWinsTheStage) {
  for (const int credits : {3, 0}) {
    SCOPED_TRACE(credits);
    Restart();
    StartStage();
    RaiseTheHighScores();
    State().SetCredits(credits);
    const std::uint16_t stage = Game().Campaign.StageNumber;
    const TTankSprite& enemy = Enemy(0);
    // Near enough to the life for the shot to reach it.
    State().AddScore(1, 9950 - State().GetScore(1));
    LoseLastTank(1);
    ShotInFlight(enemy, 1);
    Turn(15);
    ASSERT_EQ(State().EnemiesOnField, 0);
    ASSERT_EQ(Screen(), gsPlay);
    // So that only the run can take the score to the life.
    State().AddScore(1, 9999 - State().GetScore(1));
    ASSERT_EQ(State().GetLives(1), 0);

    EXPECT_LT(GameTimeUntil(gsStageResult), 1500);
    ExpectWonWithTheLife(stage);
  }
}

// A fire that the player's shot laid burns on after its last tank has gone. While an enemy stands, the stage
// waits for it, and the kill that it makes brings the life.
TEST_F(TPlayRulesTest, AFireOfThePlayersOwnMayStillWinTheStage) {
  StartStage();
  RaiseTheHighScores();
  State().SetCredits(0);
  Game().World.EnemyFreezeTime = 600000;
  const std::uint16_t stage = Game().Campaign.StageNumber;
  TTankSprite& enemy = Enemy(0);
  enemy.SetLife(1);
  TWorld& world = Game().World;
  auto& fire = world.Engine.Add<TFireSprite>(world);
  fire.SetSide(1);
  fire.Fuel = 3000;
  fire.X = enemy.X;
  fire.Y = enemy.Y;
  world.SetCellFire(Round(enemy.X / CellSize), Round(enemy.Y / CellSize), 1, &fire);
  State().AddScore(1, 9990 - State().GetScore(1));
  LoseLastTank(1);

  EXPECT_LT(GameTimeUntil(gsStageResult, 6000), 6000);
  ExpectWonWithTheLife(stage);
}

// What a player left in the field holds its lost stage only while it can still take the score to a life.
// Far from one, thirty fire shots' fires and a slow shot decide nothing, and without credits the stage is
// lost at once; ten points short, a shot on its way to a standing enemy is waited for and brings the player
// back.
TEST_F(TPlayRulesTest, ALostStageWaitsOnlyForALifeThatCanStillCome) {
  for (const bool nearALife : {false, true}) {
    SCOPED_TRACE(nearALife);
    Restart();
    StartStage();
    RaiseTheHighScores();
    State().SetCredits(0);
    TWorld& world = Game().World;
    world.EnemyFreezeTime = 600000;
    const TTankSprite& enemy = Enemy(nearALife ? 3 : 0);
    if (nearALife) {
      State().AddScore(1, 9990 - State().GetScore(1));
      // An open lane up to the enemy.
      const TPoint entry = enemy.Cell();
      FillChips(world.WallMap, entry.X, entry.Y, 2, 10, ChipNone);
      auto& shot = world.Engine.Add<TArmsSprite>(world, TWeapon::Normal);
      shot.Side = 1;
      shot.X = enemy.X + 8;
      shot.Y = enemy.Y + 120;
    } else {
      for (int i = 0; i < 30; ++i) {
        auto& shot = world.Engine.Add<TArmsSprite>(world, TWeapon::Fire);
        shot.Side = 1;
        shot.X = 100;
        shot.Y = 400;
        shot.SetLife(0);
      }
      auto& slow = world.Engine.Add<TArmsSprite>(world, TWeapon::ArmourPiercing);
      slow.Side = 1;
      slow.X = 400;
      slow.Y = 300;
      slow.SetDirection(TDirection::Left);
    }
    LoseLastTank(1);

    if (!nearALife) {
      EXPECT_NEAR(GameTimeUntil(gsStageResult), 2 * StepTime, StepTime);
      bool burning = false;
      for (int i = 0; i < world.Engine.Count(); ++i) {
        burning |= dynamic_cast<const TFireSprite*>(&world.Engine.Items(i)) != nullptr;
      }
      EXPECT_TRUE(burning) << "the fires still burn";
      continue;
    }
    int waited = 0;
    for (; State().GetLives(1) == 0 && waited < 3000; waited += StepTime) Turn(15);
    EXPECT_GT(waited, 300);
    EXPECT_EQ(State().GetLives(1), 1);
    EXPECT_NE(State().GetTank(1), nullptr);
    EXPECT_EQ(Screen(), gsPlay);
  }
}

TEST_F(TPlayRulesTest, ALifeEarnedAfterTheLastTankBringsANewOneAndTheStageGoesOn) {
  StartStage();
  RaiseTheHighScores();
  State().SetCredits(3);
  Game().World.EnemyFreezeTime = 600000;
  const TTankSprite& enemy = Enemy(3);
  LoseLastTank(1);
  Run(1500);
  ASSERT_TRUE(ShowsJoinPrompt(1));
  State().AddScore(1, 9999);
  ShotInFlight(enemy, 1);
  Turn(15);
  EXPECT_EQ(State().GetLives(1), 1);
  ASSERT_NE(State().GetTank(1), nullptr);
  EXPECT_EQ(State().Credits(), 3);
  Run(1000);
  EXPECT_TRUE(ShowsSpeed(1));

  Run(6000);
  EXPECT_EQ(Screen(), gsPlay);
  // The time out before the life does not shorten the next wait for a join.
  LoseLastTank(1);
  EXPECT_NEAR(GameTimeUntil(gsStageResult), ContinueTime + 2 * StepTime, StepTime);
}

TEST_F(TPlayRulesTest, AStageIsNeverHeldOpenByAPlayerWithALifeAndNoTank) {
  struct TCase {
    const char* Name;
    int Credits;
    bool SecondPlayer;
    bool FlagFalls;
    bool Back;  // the life that the shot earns brings player 1 back
  };
  const std::vector<TCase> cases{
      {"the other player plays on", 3, true, false, true},
      {"the flag has fallen", 3, true, true, false},
      {"no credits are left", 0, false, false, true},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Name);
    Restart();
    StartStage();
    RaiseTheHighScores();
    State().SetCredits(test.Credits);
    Game().World.EnemyFreezeTime = 600000;
    if (test.SecondPlayer) {
      State().SetLives(2, 3);
      State().AddPlayer(2, false);
    }
    const TTankSprite& enemy = Enemy(3);
    State().AddScore(1, 9999);
    LoseLastTank(1);
    if (test.FlagFalls) State().Flag->SetLife(0);
    ShotInFlight(enemy, 1);
    Turn(15);
    ASSERT_TRUE(enemy.Dying);
    EXPECT_EQ(State().GetLives(1), test.Back ? 1 : 0);
    EXPECT_TRUE(NobodyWaitsWithALife());

    for (int player = 1; player <= LocalPlayerCount; ++player) {
      if (State().GetTank(player)) LoseLastTank(player);
    }
    EXPECT_TRUE(RunUntil(gsStageResult, 6000));
    EXPECT_EQ(State().TotalLives(), 0);
  }
}

// Player 1 is out while player 2 wins the stage; the tally's reward brings player 1 a life, and with it a
// tank at the next stage, where the join prompt had blinked.
TEST_F(TPlayRulesTest, ATankThatComesBackAfterTheTallyShowsItsSpeed) {
  StartStage();
  RaiseTheHighScores();
  State().SetCredits(3);
  State().SetLives(2, 3);
  State().AddPlayer(2, false);
  State().GetKills(1)->at(0) = 5;
  State().AddScore(1, 9999 - State().GetScore(1));
  LoseLastTank(1);
  Run(1500);
  ASSERT_TRUE(ShowsJoinPrompt(1));

  State().SetLives(ComputerSide, 0);
  ASSERT_TRUE(RunUntil(gsStageScore, 6000));
  ASSERT_TRUE(RunUntil(gsPlay, 20000));
  ASSERT_EQ(State().GetLives(1), 1);
  ASSERT_NE(State().GetTank(1), nullptr);
  Run(1000);
  EXPECT_TRUE(ShowsSpeed(1));
}

// A run that would have earned a life is open when the flag falls with no credits left: the game is over, and
// no life of that run may come on the screens that follow, where no tank could bring it into play.
TEST_F(TPlayRulesTest, NoLifeComesOnceTheGameIsOver) {
  StartStage();
  RaiseTheHighScores();
  State().SetCredits(0);
  Game().World.EnemyFreezeTime = 600000;
  Enemy(3);
  OpenRunToALife(1);
  LoseLastTank(1);
  State().Flag->SetLife(0);
  ASSERT_TRUE(RunUntil(gsGameOver, 20000));
  // By the title, then the high scores, to the demo, where runs go on.
  ASSERT_TRUE(RunUntil(gsDemo, 60000));
  ASSERT_TRUE(RunUntil(gsTitle, 60000));
  EXPECT_EQ(State().TotalLives(), 0);
  EXPECT_TRUE(RunUntil(gsHiscore, 40000)) << "the title runs out";
}

// Player 1 earns a life while the flag is down, when it cannot have it; player 2 joins with a credit, which
// raises the flag again, and the life comes with it.
TEST_F(TPlayRulesTest, ALifeHeldBackWhileTheFlagWasDownComesWhenAJoinRaisesIt) {
  StartStage();
  RaiseTheHighScores();
  State().SetCredits(3);
  Game().World.EnemyFreezeTime = 600000;
  Enemy(3);
  State().SetLives(2, 3);
  State().AddPlayer(2, false);
  OpenRunToALife(1);
  LoseLastTank(1);
  State().Flag->SetLife(0);
  Run(1200);
  ASSERT_EQ(State().GetScore(1), 10004);
  ASSERT_EQ(State().GetLives(1), 0);

  Hold(2, {TInputState::Button1});
  Run(100);
  Release(2);
  ASSERT_EQ(State().GetLives(2), LivesPerCredit);
  EXPECT_EQ(State().Credits(), 2);
  EXPECT_EQ(State().GetLives(1), 1);
  EXPECT_NE(State().GetTank(1), nullptr);
}

// While the run that will bring the life is open, the player is not asked for the name; it is asked once,
// when the player is out for good.
TEST_F(TPlayRulesTest, TheNameIsAskedOnlyOnceThePlayerIsOutForGood) {
  StartStage();
  State().SetCredits(3);
  Game().World.EnemyFreezeTime = 600000;
  Enemy(3);
  OpenRunToALife(1);
  ASSERT_TRUE(State().IsNewHiscore(1));
  LoseLastTank(1);
  Run(600);
  EXPECT_TRUE(Shell.NameRequests.empty());
  EXPECT_FALSE(ShowsJoinPrompt(1));
  Run(600);
  ASSERT_NE(State().GetTank(1), nullptr);

  LoseLastTank(1);
  Shell.Names = {"Winner"};
  Run(1000);
  EXPECT_EQ(Shell.NameRequests.size(), 1U);
  int rows = 0;
  for (int place = 0; place < 10; ++place)
    rows += State().Hiscores.GetHiscore(place).Name == "Winner" ? 1 : 0;
  EXPECT_EQ(rows, 1);
}

TEST_F(TPlayRulesTest, ATakenCookieShortensTheWait) {
  StartStage();
  State().SetLives(ComputerSide, 0);
  State().CookiesOnField = 2;
  Run(2000);
  State().CookiesOnField = 1;
  EXPECT_LT(GameTimeUntil(gsStageResult), 1500);
}

TEST_F(TPlayRulesTest, HeldFireRunsTheIntroAtThreeAndAHalfTimesItsSpeed) {
  for (const bool fire : {false, true}) {
    SCOPED_TRACE(fire);
    Restart();
    Run(5);
    PressFire(1);
    Turn(5);
    Hold(1, {TInputState::Button1});
    Turn(30);
    if (!fire) Release(1);
    EXPECT_NEAR(GameTimeUntil(gsPlay), fire ? 1000 : 3500, 3 * StepTime);
    Release(1);
  }
}

TEST_F(TPlayRulesTest, TheDemoBringsAnEnemyEveryThreeSecondsUntilTheFieldIsFull) {
  Run(5);
  ASSERT_TRUE(RunUntil(gsDemo, 15000));
  State().EnemyCounts = {};
  State().EnemyCounts[0] = 20;
  State().SetLives(ComputerSide, 20);
  State().SetMaxEnemies(4);
  // At 2, 5, 8 and 11 seconds; at 14 the field is full.
  EXPECT_NEAR(GameTimeUntil(gsTitle), 14000, 2 * StepTime);
  EXPECT_EQ(State().EnemiesOnField, 4);
}

TEST_F(TPlayRulesTest, FireOnTheResultScreenChangesNothing) {
  StartStage();
  State().SetLives(ComputerSide, 0);
  ASSERT_TRUE(RunUntil(gsStageResult, 200));
  Hold(1, {TInputState::Button1});
  EXPECT_NEAR(GameTimeUntil(gsStageScore), 4000, 2 * StepTime);
}

TEST_F(TPlayRulesTest, APlayerWhoJustJoinedWaitsSeventySixStepsBeforeJoiningAgain) {
  StartStage();
  State().SetCredits(5);
  LoseLastTank(1);
  Hold(1, {TInputState::Button1});
  int steps = 0;
  for (; State().GetLives(1) <= 0 && steps < 200; ++steps) Turn(15);
  EXPECT_EQ(steps, 77);
  EXPECT_EQ(State().Credits(), 4);
  EXPECT_EQ(Played(TSound::SignIn), 2);
  Release(1);
  Run(100);
  EXPECT_NE(State().GetTank(1), nullptr);
}

TEST_F(TPlayRulesTest, WithoutCreditsFireNeitherStartsNorJoins) {
  Run(5);
  PressFire(1);
  Turn(5);
  State().SetCredits(0);
  Hold(1, {TInputState::Button1});
  Run(200);
  EXPECT_EQ(Screen(), gsTitle);
  EXPECT_FALSE(Game().Rules.FireButton(1));
}

TEST_F(TPlayRulesTest, JoiningAsTheTitleRunsOutStillStartsTheStage) {
  Run(5);
  PressFire(1);
  Turn(5);
  ASSERT_EQ(Screen(), gsTitle);
  ASSERT_GT(State().GetJoinDelay(1), 0);  // fire joins at the next step
  Hold(1, {TInputState::Button1});
  // The prompt's last key frame ends within the step in which fire joins.
  TSpriteEngine& engine = Game().World.Engine;
  for (int i = 0; i < engine.Count(); ++i) {
    auto* prompt = dynamic_cast<TAutoSprite*>(&engine.Items(i));
    if (!prompt || !prompt->OnFramesDone) continue;
    prompt->ClearKeyFrames();
    TKeyFrame last = prompt->MakeKeyFrame();
    last.Duration = 10;
    prompt->AddKeyFrame(last);
  }
  Turn(15);
  Release(1);
  ASSERT_EQ(State().GetLives(1), 4);
  Turn(5);
  EXPECT_EQ(Screen(), gsStageIn);
  EXPECT_TRUE(RunUntil(gsPlay, 3000));
}

}  // namespace
}  // namespace tarnvik

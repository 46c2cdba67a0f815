#include "game/play_rules.h"

#include "base/scoped_flag.h"
#include "game/game.h"
#include "game/screens/script.h"

namespace tarnvik {
namespace {

constexpr int ContinueTime = 7000;
constexpr int WaitPerCookie = 3000;
constexpr int TimePerDemoEnemy = 3000;
constexpr int HurryTime = 50;
constexpr int LivesPerCredit = 4;
// The join counter starts here and counts steps without lives, so that a held button spends no credit by
// accident.
constexpr int JoinDelayAfterJoin = -75;
constexpr int JoinDelayForPrompt = -25;

// Starts one blink unless one is still running.
bool BlinkStatus(const TWorld& world, TAutoSprite& sprite) {
  if (sprite.KeyFrameCount() > 0) return false;
  sprite.SetImage(world.Image(TImage::Text2));
  sprite.Visible = true;
  TScript(sprite).Alpha(96).In(1000).Alpha(192).In(1000);
  return true;
}

}  // namespace

void TPlayRules::Restart(int spawnTime) {
  SetSpawnTime(spawnTime);
  FEndTime = 0;
  FPlayersOut = false;
}

void TPlayRules::ScreenTick(int elapsed) {
  const TGameScreen screen = FGame.Screens.CurrentScreen();
  if (screen == gsPlay) TickPlay(elapsed);
  if (screen == gsDemo) TickDemo(elapsed);
}

void TPlayRules::TickPlay(int elapsed) {
  TGeneral& state = FGame.World.GameState;
  SetSpawnTime(FSpawnTime - elapsed);
  const bool out = state.TotalLives() <= 0;
  const bool enemiesGone = state.GetLives(ComputerSide) + state.EnemiesOnField <= 0;
  if (out && AnyMayComeBack()) {
    // A life may still bring a tank back: until it comes or cannot, neither outcome is decided.
    if (!enemiesGone) SpawnWhenDue();
    return;
  }
  if (out && !state.IsNewHiscore(1) && !state.IsNewHiscore(2)) {
    FPlayersOut = true;
    FEndTime += elapsed;
    if (FEndTime > ContinueTime || state.Credits() <= 0) {
      state.LoseStage();
      FGame.Screens.SetScreen(gsStageResult);
    }
    return;
  }
  // A life earned by a shot still in flight brings a player back as a join does.
  if (FPlayersOut && !out) FEndTime = 0;
  FPlayersOut = false;
  if (enemiesGone) {
    FEndTime += elapsed;
    if (state.CookiesOnField - FEndTime / WaitPerCookie <= 0) FGame.Screens.SetScreen(gsStageResult);
  } else {
    SpawnWhenDue();
  }
}

void TPlayRules::SpawnWhenDue() {
  if (FSpawnTime > 0) return;
  const int batch = FGame.World.Random(LargestEnemyBatch) + 1;
  for (int i = 0; i < batch; ++i) {
    if (!FGame.World.GameState.SpawnEnemy()) break;
  }
  SetSpawnTime(FSpawnTime + EnemyBatchTime * batch);
}

// The world reads the clock to tell how many enemies may still come while a stage waits for a life.
void TPlayRules::SetSpawnTime(int value) {
  FSpawnTime = value;
  FGame.World.GameState.SpawnTime = value;
}

bool TPlayRules::AnyMayComeBack() const {
  const TGeneral& state = FGame.World.GameState;
  for (int player = 1; player <= state.PlayerCount(); ++player) {
    if (state.MayComeBack(player)) return true;
  }
  return false;
}

void TPlayRules::TickDemo(int elapsed) {
  FSpawnTime -= elapsed;
  if (FSpawnTime > 0) return;
  if (!FGame.World.GameState.SpawnEnemy()) FGame.Screens.SetScreen(gsTitle);
  FSpawnTime += TimePerDemoEnemy;
}

bool TPlayRules::FireButton(int player) {
  TWorld& world = FGame.World;
  const TInputStates states = world.GameState.GetInput(player)->States;
  const bool fire = states.Has(TInputState::Button1) || states.Has(TInputState::Button2);
  switch (FGame.Screens.CurrentScreen()) {
    case gsDemo:
    case gsHiscore:
      if (fire) {
        FGame.Screens.SetScreen(gsTitle);
        world.PlaySound(TSound::Select, false);
      }
      return false;
    case gsStageIn:
    case gsStageScore:
    case gsGameOver:
      if (fire) world.Engine.Move(HurryTime);
      return false;
    case gsTitle:
    case gsPlay:
      // A player who may still earn its way back spends no credit meanwhile.
      return world.GameState.Credits() > 0 &&
             (world.GameState.GetLives(player) > 0 ||
              (!world.GameState.MayComeBack(player) && TryToJoin(player, fire)));
    default:
      return false;
  }
}

bool TPlayRules::TryToJoin(int player, bool fire) {
  TWorld& world = FGame.World;
  TGeneral& state = world.GameState;
  if (const int delay = state.GetJoinDelay(player); delay <= 0) {
    state.SetJoinDelay(player, delay + 1);
    return false;
  }
  if (!fire) return false;

  world.PlaySound(TSound::SignIn);
  state.GetHud(player)->Item(THudItem::Speed).SetImage(world.Image(TImage::Text));
  state.SetJoinDelay(player, JoinDelayAfterJoin);
  state.SetCredits(state.Credits() - 1);
  FEndTime = 0;
  state.SetLives(player, LivesPerCredit);
  state.AddScore(player, -state.GetScore(player));
  if (FGame.Screens.CurrentScreen() == gsTitle) {
    FGame.Campaign.GameStartTime = Now();
    FGame.Campaign.StartDifficulty = static_cast<std::uint16_t>(FGame.Options.Difficulty);
    FGame.Screens.SetScreen(gsStageIn);
  } else {
    const bool flagRebuilt = state.CreateFlag(true);
    state.AddPlayer(player, true);
    // Lives earned while the flag was down are due now that it stands again.
    for (int other = 1; flagRebuilt && other <= state.PlayerCount(); ++other) {
      if (state.HasPlayed(other)) state.CollectExtraLife(other);
    }
  }
  return true;
}

void TPlayRules::CheckPlayers() {
  const TGameScreen screen = FGame.Screens.CurrentScreen();
  if (screen != gsTitle && screen != gsPlay) return;
  TGeneral& state = FGame.World.GameState;
  for (int player = 1; player <= state.PlayerCount(); ++player) {
    if (state.GetLives(player) > 0 || state.MayComeBack(player)) continue;
    if (state.IsNewHiscore(player)) {
      // One name dialog at a time.
      if (FGame.Mode == gmLocal && FGame.DialogOpen) return;
      EnterHiscore(player);
    } else if (screen == gsPlay && state.Credits() > 0 && state.GetJoinDelay(player) > JoinDelayForPrompt) {
      TStringSprite& prompt = state.GetHud(player)->Item(THudItem::Speed);
      if (BlinkStatus(FGame.World, prompt)) prompt.SetText("Press Fire Start");
    }
  }
}

void TPlayRules::EnterHiscore(int player) {
  TGeneral& state = FGame.World.GameState;
  std::exception_ptr failure;
  if (FGame.Mode == gmLocal) {
    try {
      const TScopedFlag frozen(FGame.DialogOpen);
      state.SetName(player, FGame.Shell.AskName(player, state.GetName(player)));
    } catch (...) {
      failure = std::current_exception();
    }
    FGame.World.PlaySound(TSound::Select, false);
  }
  state.Hiscores.InsertHiscore(state.GetName(player), state.GetScore(player));
  state.SetJoined(player, false);
  if (failure) std::rethrow_exception(failure);
}

}  // namespace tarnvik

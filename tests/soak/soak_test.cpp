// Seeded bots play whole games, unwatched, through the shipped stages and random ones at every level: alone,
// two at one machine, and as a host with a client over this machine's loopback. Every step checks that no
// error was swallowed by the shell, that no screen or stage runs without end, and, for the network game,
// that the client's map follows the host's. A stage that has gone quiet is checked against the walls, the
// enemies' shields and the players' weapons; one that no shot of theirs can end, where nothing else may yet
// change the field, is named in the summary and given up.
// TARNVIK_SOAK_MINUTES sets the wall time of all three together (a minute and a half by default);
// TARNVIK_SOAK_SEED picks another game.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>

#include "base/format.h"
#include "game/game_fixture.h"
#include "game/net_game_link.h"
#include "soak/shot_path.h"
#include "soak/soak_bot.h"
#include "soak/stage_reach.h"
#include "stage/chips.h"
#include "stage/stage_file.h"
#include "world/arms/flag_sprite.h"
#include "world/map/tiles.h"
#include "world/tanks/tank_sprite.h"

namespace tarnvik {
namespace {

constexpr int LevelCount = MaxDifficulty + 1;
constexpr int RandomStagesPerLevel = 3;
// The bots leave after this many stages of one start, so that the next start comes.
constexpr int StagesPerStart = 2;
// Game time: longer than any battle that can be decided, and than any screen between stages.
constexpr int StageBound = 20 * 60 * 1000;
constexpr int ScreenBound = 3 * 60 * 1000;
constexpr int TestCount = 3;
// Game time without a kill after which the soak asks whether the enemies left can be reached at all, and
// how often it asks again.
constexpr int QuietBound = 3 * 60 * 1000;
constexpr int JudgePeriod = 60 * 1000;
// Bots that have given a stage up and still cannot lose it by then, stuck where no shot of theirs meets
// their flag, leave it as a player would who quits.
constexpr int LeaveBound = 5 * 60 * 1000;

double EnvNumber(const char* name, double fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::atof(text) : fallback;
}

// This test's share of the soak's wall time, in milliseconds.
qint64 WallBudget() {
  return static_cast<qint64>(EnvNumber("TARNVIK_SOAK_MINUTES", 1.5) * 60000 / TestCount);
}

std::uint64_t Seed(int salt) {
  return static_cast<std::uint64_t>(EnvNumber("TARNVIK_SOAK_SEED", 1)) * 1000 +
         static_cast<std::uint64_t>(salt);
}

const std::filesystem::path ShippedPlay = TARNVIK_ASSETS_DIR "/play";

// Where a start goes: a record of the shipped stage file, or a random stage of that number.
struct TStart {
  bool Shipped;
  int Stage;
  int Level;
};

std::string Describe(bool shipped, int stage, int level) {
  return Format(shipped ? "shipped stage record %d at level %d" : "random stage %d at level %d", stage,
                level);
}

// Every shipped stage and a few random ones at every level, in an order of the seed's.
std::vector<TStart> Schedule(int shippedCount, std::mt19937_64& random) {
  std::vector<TStart> starts;
  for (int level = 0; level < LevelCount; ++level) {
    for (int stage = 0; stage < shippedCount; ++stage) starts.push_back({true, stage, level});
    for (int i = 0; i < RandomStagesPerLevel; ++i)
      starts.push_back({false, 1 + static_cast<int>(random() % 60), level});
  }
  std::ranges::shuffle(starts, random);
  return starts;
}

// One game window without the window: a data folder of its own, which holds the shipped stages or not.
struct TMachine {
  explicit TMachine(TGameMode mode) {
    std::filesystem::create_directory(Folder / "Save");
    std::filesystem::copy(ShippedPlay / "Map", Folder / "Map", std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(ShippedPlay / StageFileName, Folder / StageFileName);
    Shell.OnAskName = [this](int player) { Shell.Names.push_back(Format("BOT%d", player)); };
    Game = std::make_unique<TGame>(mode, Shell, Folder, TOptionData{});
    Game->World.Engine.SetSurface(&Surface);
  }

  // The game reads the stage file at each stage; without it the stages are random.
  void OfferStages(bool shipped) {
    const std::filesystem::path on = Folder / StageFileName;
    const std::filesystem::path off = Folder / "Stage.Off";
    if (shipped && std::filesystem::exists(off)) std::filesystem::rename(off, on);
    if (!shipped && std::filesystem::exists(on)) std::filesystem::rename(on, off);
  }

  TGameScreen Screen() const { return Game->Screens.CurrentScreen(); }
  TGeneral& State() { return Game->World.GameState; }
  std::int64_t GameTime() const { return std::int64_t{Game->Loop.StepCount()} * StepTime; }

  QTemporaryDir Temporary;
  const std::filesystem::path Folder{Temporary.path().toStdString()};
  TTestShell Shell;
  TDirectDrawSurface Surface{ScreenWidth, ScreenHeight};
  std::unique_ptr<TGame> Game;
};

const TDXPlayGuid Application = {0x53, 0x6F, 0x61, 0x6B, 0x54, 0x65, 0x73, 0x74,
                                 0x4E, 0x65, 0x74, 0x47, 0x61, 0x6D, 0x65, 0x21};

// A client machine linked to the host over the loopback; its bot steers through the client's own input.
struct TClient {
  explicit TClient(TMachine& host) : Host(host) {
    for (TDXPlay* play : {&HostPlay, &Play}) {
      play->AskHostAddress = [](const std::string&) { return std::optional<std::string>("127.0.0.1"); };
      play->SetProviderName(play->Providers()[1]);
    }
    HostLink = std::make_unique<TNetGameLink>(*Host.Game, HostPlay, HostRights, nullptr);
    Link = std::make_unique<TNetGameLink>(*Machine.Game, Play, Rights, nullptr);
    Host.Game->SetLink(HostLink.get());
    Machine.Game->SetLink(Link.get());
    const std::string name = "Soak " + std::to_string(::getpid());
    HostPlay.CreateSession(name, "Host");
    for (const TDXPlaySession& session : Play.EnumSessions()) {
      if (session.Name == name) Play.JoinSession(session, "Guest");
    }
  }
  ~TClient() {
    Host.Game->SetLink(nullptr);
    Machine.Game->SetLink(nullptr);
  }

  // The number of the client's player on the host; 2 until it has joined.
  int HostPlayer() {
    const TDXPlayPlayer* own = Play.LocalPlayer();
    for (int player = 1; own && player <= LocalPlayerCount; ++player) {
      if (Host.State().GetRemotePlayer(player) == static_cast<std::uint32_t>(own->ID)) return player;
    }
    return 2;
  }

  void Pump() {
    HostPlay.Pump(0);
    Play.Pump(0);
  }

  // After the traffic has settled the client holds the host's map and the records of its last frame.
  void ExpectSameMap(const std::string& where) {
    // The host sends a frame at its own pace; one is forced so that the last changes go out.
    HostLink->FrameDrawn(1000);
    for (int turn = 0; turn < 20; ++turn) {
      HostPlay.Pump(1);
      Play.Pump(1);
    }
    const TWorld& host = Host.Game->World;
    const TWorld& client = Machine.Game->World;
    std::string differences;
    for (int x = 1; x <= FieldWidth; ++x) {
      for (int y = 1; y <= FieldHeight; ++y) {
        for (const auto& [layer, hostMap, clientMap] : {std::tuple{"wall", &host.WallMap, &client.WallMap},
                                                        {"ground", &host.GroundMap, &client.GroundMap}}) {
          const int sent = hostMap->GetChip(x, y);
          const int held = clientMap->GetChip(x, y);
          if (!SameWallKind(held, sent))
            differences += Format(" %s %d,%d: %d for %d", layer, x, y, held, sent);
        }
      }
    }
    EXPECT_EQ(differences, "") << "the client's map after " << where;
    // The host has not stepped since that frame, so each tank that it shows is in it.
    int shown = 0;
    for (int i = 0; i < Host.State().TankCount(); ++i) shown += Host.State().Tanks(i).IsShown();
    EXPECT_GE(Link->Client()->MsgClient().BGSprites().Count(), shown)
        << "the client's sprites after " << where;
  }

  TMachine& Host;
  TMachine Machine{gmClient};
  TDXPlay HostPlay{Application};
  TDXPlay Play{Application};
  TNoSession HostRights;
  TNoSession Rights;
  std::unique_ptr<TNetGameLink> HostLink;
  std::unique_ptr<TNetGameLink> Link;
  TSoakBot Bot{2, 0};
};

class TSoak {
 public:
  TSoak(int localBots, bool withClient, int salt) : FRandom(Seed(salt)), FWithClient(withClient) {
    for (int player = 1; player <= localBots; ++player) FBots.emplace_back(player, FRandom());
    if (withClient) {
      FClient = std::make_unique<TClient>(FHost);
      FClient->Bot = TSoakBot(2, FRandom());
    }
  }

  // One game from the start, whose first stage is made from the given seed.
  void PlayOnce(std::uint64_t stageSeed, const TStart& start) {
    FHost.Shell.NextSeed = stageSeed;
    QElapsedTimer clock;
    clock.start();
    PlayFrom(start);
    Report(clock.elapsed());
  }

  void Run() {
    const int shippedCount = static_cast<int>(ReadStages(ShippedPlay / StageFileName).size());
    ASSERT_GE(shippedCount, MinPlayableStageCount);
    const std::vector<TStart> starts = Schedule(shippedCount, FRandom);
    QElapsedTimer clock;
    clock.start();
    for (std::size_t next = 0; clock.elapsed() < WallBudget() || next == 0; ++next) {
      PlayFrom(starts[next % starts.size()]);
      if (testing::Test::HasFatalFailure()) break;
    }
    Report(clock.elapsed());
  }

 private:
  void PlayFrom(const TStart& start) {
    for (TSoakBot& bot : FBots) bot.Away = false;
    if (FClient) FClient->Bot.Away = false;
    StepUntil([&] { return FHost.Screen() == gsTitle; }, "reaching the title");
    if (testing::Test::HasFatalFailure()) return;
    FHost.OfferStages(start.Shipped);
    TCampaign& campaign = FHost.Game->Campaign;
    campaign.StageIndex = static_cast<std::uint16_t>(start.Shipped ? start.Stage : 1);
    campaign.StageNumber = static_cast<std::uint16_t>(start.Shipped ? std::max(start.Stage, 1) : start.Stage);
    FHost.State().SetDifficulty(start.Level);

    int stages = 0;
    bool shipped = start.Shipped;
    // Until the bots have walked away and the game has come back to the title or the high scores.
    StepUntil(
        [&] {
          const TGameScreen screen = FHost.Screen();
          if (screen == gsPlay && FScreen != gsPlay) {
            ++stages;
            FStage = Describe(shipped, shipped ? campaign.StageIndex : campaign.StageNumber,
                              FHost.State().Level());
            ++FPlayed[FStage];
          }
          if (screen == gsStageResult && FScreen == gsPlay && FClient) FClient->ExpectSameMap(FStage);
          if (screen == gsStageScore && stages >= StagesPerStart) {
            for (TSoakBot& bot : FBots) bot.Away = true;
            if (FClient) FClient->Bot.Away = true;
          }
          return stages > 0 && (screen == gsTitle || screen == gsHiscore);
        },
        "a game from " + Describe(start.Shipped, start.Stage, start.Level));
  }

  // Steps until `done`, checking each step.
  template <typename TDone>
  void StepUntil(TDone done, const std::string& what) {
    const std::int64_t begin = FHost.GameTime();
    while (!done()) {
      ASSERT_LT(FHost.GameTime() - begin, 6LL * StageBound) << what << " does not end";
      Step();
      if (testing::Test::HasFatalFailure()) return;
    }
  }

  void Step() {
    const TGameScreen screen = FHost.Screen();
    if (screen != FScreen) {
      FGivenUpAt.reset();
      if (screen == gsStageResult && FScreen == gsPlay && FOutSince) NoteFailWait();
      FScreen = screen;
      FScreenStart = FHost.GameTime();
    }
    if (screen == gsPlay && FHost.State().TotalLives() <= 0) {
      if (!FOutSince) {
        FOutSince = FHost.GameTime();
        FOutWithCredits = FHost.State().Credits() > 0;
      }
    } else {
      FOutSince.reset();
    }
    if (screen == gsPlay) GiveUpOutOfReach();
    if (screen == gsPlay) LeaveGivenUpStage();
    const std::int64_t onScreen = FHost.GameTime() - FScreenStart;
    if (screen == gsPlay) {
      // A stage that goes on killing goes on; one that has gone this long without a kill, and was not found
      // out of reach, could end and does not.
      const std::int64_t quiet = FHost.GameTime() - std::max(FScreenStart, FLastKill);
      if (quiet >= StageBound) KeepPicture();
      ASSERT_LT(quiet, StageBound) << FStage << " cannot end: " << FHost.State().GetLives(ComputerSide)
                                   << " enemies to come or on the field, players' lives "
                                   << FHost.State().GetLives(1) << " and " << FHost.State().GetLives(2)
                                   << (FBots.front().Away ? ", the bots leaving" : "")
                                   << "; tanks:" << DescribeTanks() << "\n  "
                                   << "the last check: " << FLastJudgement << "\n"
                                   << TextMap();
    } else {
      ASSERT_LT(onScreen, ScreenBound) << "screen " << screen << " after " << FStage << " stays";
    }

    TWorld& world = FHost.Game->World;
    for (TSoakBot& bot : FBots) {
      const int player = static_cast<int>(&bot - FBots.data()) + 1;
      (player == 1 ? FHost.Game->Options.Input1 : FHost.Game->Options.Input2).States =
          bot.Decide(world, screen);
    }
    // The client's turns run as the host's do; between them the messages go both ways.
    const int elapsed = 5 + static_cast<int>(FRandom() % 36);
    FHost.Game->Loop.Turn(elapsed);
    if (FClient) {
      FClient->Pump();
      FClient->Machine.Game->Options.Input1.States =
          FClient->Bot.Decide(world, screen, FClient->HostPlayer());
      FClient->Machine.Game->Loop.Turn(elapsed);
      FClient->Pump();
    }
    ExpectNoErrors(FHost, "the host");
    if (FClient) ExpectNoErrors(FClient->Machine, "the client");
  }

  // A stage whose enemies no weapon in the players' hands can reach cannot end but by their loss: the bots
  // give it up, and the next start comes.
  void GiveUpOutOfReach() {
    const std::int64_t now = FHost.GameTime();
    const int enemiesLeft = FHost.State().GetLives(ComputerSide) + FHost.State().EnemiesOnField;
    if (FScreen != gsPlay || now == FScreenStart || enemiesLeft != FEnemiesLeft) {
      FEnemiesLeft = enemiesLeft;
      FLastKill = now;
      for (TSoakBot& bot : FBots) bot.Spend = false;
      if (FClient) FClient->Bot.Spend = false;
      FNextJudgement = now + QuietBound;
      FSeen.clear();
      return;
    }
    const std::set<int> still = WatchStillEnemies(now);
    // Shots kept for a line of fire that never comes would keep the stage open for ever.
    const bool quiet = now - FLastKill >= QuietBound;
    for (TSoakBot& bot : FBots) bot.Spend = quiet;
    if (FClient) FClient->Bot.Spend = quiet;
    if (quiet) UncoverHiddenItems();
    if (now < FNextJudgement || FBots.front().Away) return;
    FNextJudgement = now + JudgePeriod;
    const THiddenCookies& hidden = FHost.Game->HiddenCookies;
    const TReach reach = JudgeReach(FHost.Game->World, still, hidden.CookieCell(1) || hidden.CookieCell(2));
    FLastJudgement = reach.Why;
    if (!reach.OutOfReach) return;
    FOutOfReach.push_back(Format("%s after %d s without a kill: %s", FStage.c_str(),
                                 static_cast<int>((now - FLastKill) / 1000), reach.Why.c_str()));
    for (TSoakBot& bot : FBots) bot.Away = true;
    if (FClient) FClient->Bot.Away = true;
    // Leaving gets a bound of its own.
    FScreenStart = now;
    FGivenUpAt = now;
  }

  // The bots do not look for what a stage hides; a player who shoots every wall would find it. Its wall is
  // broken for them, and the item comes out as the game lets it.
  void UncoverHiddenItems() {
    TWorld& world = FHost.Game->World;
    for (int player = 1; player <= LocalPlayerCount; ++player) {
      const std::optional<TPoint> cell = FHost.Game->HiddenCookies.CookieCell(player);
      const int chip = cell ? world.WallMap.GetChip(cell->X, cell->Y) : ChipNone;
      // Only walls that the normal gun wears away: a hard wall wants a heavy shot.
      if (cell && IsShotThrough(chip)) world.WallMap.SetChip(cell->X, cell->Y, ChipNone);
    }
  }

  void LeaveGivenUpStage() {
    if (!FGivenUpAt || FHost.GameTime() - *FGivenUpAt < LeaveBound || !FHost.State().Flag) return;
    FOutOfReach.back() += "; the bots could not lose it either, and its flag was taken down";
    FHost.State().Flag->SetLife(0);
    FGivenUpAt.reset();
  }

  // Notes since when each enemy has stood on its cell facing its way; those that have for a while keep doing
  // so, as a smart one that brakes for good does, whatever the rule that holds them.
  std::set<int> WatchStillEnemies(std::int64_t now) {
    std::map<int, TStill> seen;
    std::set<int> still;
    for (int i = 0; i < FHost.State().TankCount(); ++i) {
      const TTankSprite& tank = FHost.State().Tanks(i);
      if (tank.Side != ComputerSide) continue;
      TStill at{tank.Cell().X, tank.Cell().Y, tank.Direction, now};
      if (const auto before = FSeen.find(tank.UniqueId); before != FSeen.end() && before->second.Same(at))
        at.Since = before->second.Since;
      if (tank.Speed == 0 && now - at.Since >= JudgePeriod) still.insert(tank.UniqueId);
      seen[tank.UniqueId] = at;
    }
    FSeen = std::move(seen);
    return still;
  }

  // How long a lost stage kept the players waiting for its result after their last tank had gone.
  void NoteFailWait() {
    const std::int64_t wait = FHost.GameTime() - *FOutSince;
    FOutSince.reset();
    TFailWait& longest = FFailWaits.at(FOutWithCredits ? 1 : 0);
    if (wait <= longest.Time) return;
    longest.Time = wait;
    longest.Stage = FStage;
  }

  // Where each tank stands and what holds it, for a stage that does not end.
  std::string DescribeTanks() {
    std::string text;
    for (const TSoakBot& bot : FBots) text += "\n  a bot is " + bot.Intent();
    if (FClient) text += "\n  the client's bot is " + FClient->Bot.Intent();
    for (int i = 0; i < FHost.State().TankCount(); ++i) {
      const TTankSprite& tank = FHost.State().Tanks(i);
      const TPoint cell = tank.Cell();
      text +=
          Format("\n  side %d kind %d at %d,%d facing %d, speed %d, %s%s%s", tank.Side, tank.Kind, cell.X,
                 cell.Y, static_cast<int>(tank.Direction), tank.Speed, tank.HasAppeared() ? "" : "appearing ",
                 tank.Active ? "" : "thrown ", tank.Dying ? "dying" : "");
    }
    return text;
  }

  // The field as letters: walls by kind, water, and the top-left cells of the tanks.
  std::string TextMap() {
    TWorld& world = FHost.Game->World;
    std::string text;
    for (int y = 1; y <= FieldHeight; ++y) {
      std::string row(FieldWidth, '.');
      for (int x = 1; x <= FieldWidth; ++x) {
        const int chip = world.WallMap.GetChip(x, y);
        char& at = row[static_cast<std::size_t>(x - 1)];
        if (IsWater(world.GroundMap.GetChip(x, y))) at = '~';
        if (IsTrees(chip)) at = 't';
        if (IsBrick(chip)) at = 'b';
        if (IsSteel(chip)) at = 's';
        if (IsHardWall(chip)) at = 'h';
        if (IsIndestructible(chip)) at = 'X';
      }
      for (int i = 0; i < FHost.State().TankCount(); ++i) {
        const TTankSprite& tank = FHost.State().Tanks(i);
        if (tank.Cell().Y == y && tank.Cell().X >= 1 && tank.Cell().X <= FieldWidth)
          row[static_cast<std::size_t>(tank.Cell().X - 1)] = tank.Side == ComputerSide ? 'E' : 'P';
      }
      text += Format("  %2d %s\n", y, row.c_str());
    }
    return text;
  }

  // The last picture of a stage that does not end, beside the test program, to be looked at.
  void KeepPicture() {
    const std::filesystem::path file =
        std::filesystem::path(TARNVIK_BIN_DIR) /
        Format("soak-stuck-%s.png", testing::UnitTest::GetInstance()->current_test_info()->name());
    FHost.Surface.Image().save(QString::fromStdString(file.string()));
    std::cout << "soak: the stage's last picture is " << file << "\n";
  }

  void ExpectNoErrors(TMachine& machine, const char* who) {
    ASSERT_TRUE(machine.Shell.Errors.empty())
        << who << " showed \"" << machine.Shell.Errors.front() << "\" in " << FStage;
  }

  void Report(qint64 wall) {
    const std::int64_t minutes = FHost.GameTime() / 60000;
    std::set<int> levels;
    for (const auto& [stage, count] : FPlayed) levels.insert(stage.back() - '0');
    std::cout << "soak: " << minutes << " min " << FHost.GameTime() / 1000 % 60 << " s of game time in "
              << wall / 1000 << " s, " << FPlayed.size() << " stages and levels, " << levels.size()
              << " levels\n";
    // With credits left the players have a while to join again; without, the result should come at once.
    for (const bool credits : {false, true}) {
      const TFailWait& longest = FFailWaits.at(credits ? 1 : 0);
      std::cout << "soak: the longest wait for a lost stage's result after the last tank, "
                << (credits ? "with credits left: " : "without credits: ") << longest.Time << " ms"
                << (longest.Stage.empty() ? "" : " (" + longest.Stage + ")") << "\n";
    }
    for (const auto& [stage, count] : FPlayed) std::cout << "  " << stage << ": " << count << "\n";
    std::cout << "soak: " << FOutOfReach.size() << " stages given up, with no enemy left in reach\n";
    for (const std::string& stage : FOutOfReach) std::cout << "  " << stage << "\n";
    testing::Test::RecordProperty("game_seconds", static_cast<int>(FHost.GameTime() / 1000));
    testing::Test::RecordProperty("longest_fail_wait_without_credits_ms",
                                  static_cast<int>(FFailWaits[0].Time));
  }

  std::mt19937_64 FRandom;
  bool FWithClient;
  TMachine FHost{FWithClient ? gmHost : gmLocal};
  std::vector<TSoakBot> FBots;
  std::unique_ptr<TClient> FClient;
  TGameScreen FScreen = gsNone;
  std::int64_t FScreenStart = 0;
  std::string FStage = "the start";
  std::map<std::string, int> FPlayed;
  // Since when no player has had a life on the play screen.
  std::optional<std::int64_t> FOutSince;
  bool FOutWithCredits = false;
  struct TFailWait {
    std::int64_t Time = 0;
    std::string Stage;
  };
  std::array<TFailWait, 2> FFailWaits;  // without credits left, with
  int FEnemiesLeft = 0;
  std::int64_t FLastKill = 0;
  std::int64_t FNextJudgement = 0;
  std::vector<std::string> FOutOfReach;
  std::optional<std::int64_t> FGivenUpAt;
  std::string FLastJudgement = "none yet";
  struct TStill {
    int X;
    int Y;
    TDirection Facing;
    std::int64_t Since;
    bool Same(const TStill& other) const { return X == other.X && Y == other.Y && Facing == other.Facing; }
  };
  std::map<int, TStill> FSeen;  // by the enemies' identifiers
};

TEST(Soak, OnePlayerAlone) {
  TSoak(1, false, 1).Run();
}
TEST(Soak, TwoPlayersAtOneMachine) {
  TSoak(2, false, 2).Run();
}
TEST(Soak, AHostAndAClient) {
  TSoak(1, true, 3).Run();
}
// This random stage walls in both entries at the top: the left one by indestructible walls, so that its
// enemies can be shot only once they step a cell down, the right one by water and hard walls, reached by
// shooting through steel. It is won all the same, unless an enemy with a front shield brakes for good in
// the right one, facing where every shot into it comes from: then it is given up as out of reach.
TEST(Soak, EnemiesWalledInAtTheirEntries) {
  TSoak(1, false, 4).PlayOnce(80, {false, 5, 2});
}

}  // namespace
}  // namespace tarnvik

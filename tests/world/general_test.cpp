#include <gmock/gmock.h>

#include <tuple>

#include "world/arms/explose_sprite.h"
#include "world/arms/flag_sprite.h"
#include "world/tanks/enemy_tank.h"
#include "world/world_fixture.h"

namespace tarnvik {
namespace {

// Life, speed level, power level, weapon, ammunition, armour.
using TEquipment = std::tuple<int, int, int, TWeapon, int, TArmour>;

TEquipment EquipmentOf(const TTankSprite& tank) {
  return {tank.Life, tank.SpeedLevel, tank.PowerLevel, tank.Weapon, tank.Ammo, tank.Armour};
}

class GeneralTest : public TWorldFixture {
 protected:
  void Queue(int kind, int count) {
    State.SetMaxEnemies(4);
    State.EnemyCounts.at(kind) += count;
    State.SetLives(ComputerSide, State.GetLives(ComputerSide) + count);
  }

  TTankSprite& StartUpgraded(TWeapon weapon, TArmour armour) {
    State.SetLives(1, 5);
    State.StartStage();
    TTankSprite& tank = *State.GetTank(1);
    tank.SetLife(7);
    tank.SetSpeed(3);
    tank.SetPower(2);
    tank.SetWeapon(weapon);
    tank.SetAmmo(33);
    tank.SetArmour(armour);
    return tank;
  }
};

TEST_F(GeneralTest, LevelAndEnemyLimitAreClamped) {
  State.SetDifficulty(7);
  EXPECT_EQ(State.Level(), 5);
  EXPECT_EQ(World.DifficultyParams.TurnPeriod, 25);
  State.SetMaxEnemies(2);
  EXPECT_EQ(State.MaxEnemies(), 4);
  State.SetMaxEnemies(30);
  EXPECT_EQ(State.MaxEnemies(), 20);
}

TEST_F(GeneralTest, EnemiesEnterFromTheQueueUntilTheFieldIsFull) {
  Queue(9, 6);
  FillChips(World.WallMap, 1, 1, 16, 1, ChipBrick);
  FillChips(World.GroundMap, 19, 2, 22, 1, ChipWater);
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(State.SpawnEnemy());
  for (const TTankSprite* tank : State.TankList()) {
    EXPECT_EQ(std::tuple(tank->X, tank->Y, tank->Kind), std::tuple(17 * 16.0, 16.0, 13));
    EXPECT_EQ(State.FindTank(tank->UniqueId), tank);
  }
  EXPECT_EQ(std::tuple(State.EnemiesOnField, State.GetLives(0), State.EnemyCounts[9]), std::tuple(4, 2, 2));
  EXPECT_EQ(State.Hud.EnemyMessage.Text(), "Enemy 02");

  const TRandom before = World.Random;
  EXPECT_FALSE(State.SpawnEnemy());
  EXPECT_EQ(World.Random, before);
}

TEST_F(GeneralTest, TheEnemyLineCountsTheNewStageBeforeItsFirstTankEnters) {
  Queue(2, 3);
  State.StartStage();
  ASSERT_TRUE(State.SpawnEnemy());
  State.EndStage();
  EXPECT_FALSE(State.Hud.EnemyMessage.Visible);

  Queue(5, 10);
  State.StartStage();
  EXPECT_EQ(State.Hud.EnemyMessage.Text(), "Enemy 12");
  EXPECT_TRUE(State.Hud.EnemyMessage.Visible);
  EXPECT_EQ(State.Hud.EnemyMessage.KeyFrameCount(), 2);
}

TEST_F(GeneralTest, NoEnemyEntersWithoutAnEntryOrAKind) {
  Queue(3, 1);
  FillChips(World.WallMap, 1, 2, FieldWidth, 1, ChipSteel);
  EXPECT_FALSE(State.SpawnEnemy());
  EXPECT_EQ(std::tuple(State.EnemiesOnField, State.GetLives(0), State.EnemyCounts[3]), std::tuple(0, 1, 1));

  FillChips(World.WallMap, 39, 2, 2, 1, ChipTrees);
  EXPECT_TRUE(State.SpawnEnemy());

  State.SetLives(ComputerSide, 1);
  State.EnemyCounts[EnemyKindCount] = 1;
  EXPECT_FALSE(State.SpawnEnemy());
}

TEST_F(GeneralTest, EnemiesAreEquippedByKindAndLevel) {
  const std::vector<std::tuple<int, int, TEquipment>> cases{
      {2, 9, {2, -1, 1, TWeapon::Fire, 60, TArmour::None}},
      {0, 4, {1, 0, 0, TWeapon::Rapid, 16, TArmour::None}},  // 16.5 shots round to even
      {3, 20, {2, 0, 0, TWeapon::Mine, 22, TArmour::None}},
      {5, 15, {6, -2, 3, TWeapon::ArmourPiercing, 50, TArmour::Amphibious}},
  };
  for (const auto& [level, kind, equipment] : cases) {
    State.SetDifficulty(level);
    EXPECT_EQ(EquipmentOf(State.CreateEnemy(kind)), equipment) << kind;
  }
}

TEST_F(GeneralTest, TheChanceOfASmartEnemyDependsOnItsWeapon) {
  for (const auto& [kind, limit] : {std::pair{0, 50}, std::pair{8, 33}, std::pair{20, 16}}) {
    for (int i = 0; i < 300; ++i) {
      TRandom replay = World.Random;
      replay(1);  // the tank's identifier
      replay(1);  // its first command
      TEnemyTank& tank = State.CreateEnemy(kind);
      ASSERT_EQ(tank.Smart, replay(100) <= limit) << kind;
      tank.Dead();
      Sweep();
    }
  }
}

TEST_F(GeneralTest, PlayersAreEquippedByLevelNameAndJoinBonus) {
  const std::vector<std::tuple<int, std::string, bool, TEquipment>> cases{
      {0, "brennmar", false, {6, 1, 1, TWeapon::Rapid, 100, TArmour::None}},
      {1, "", false, {5, 0, 0, TWeapon::Rapid, 100, TArmour::None}},
      {2, "", true, {4, 1, 1, TWeapon::Rapid, 100, TArmour::None}},
      {5, "", false, {3, 0, 0, TWeapon::Rapid, 50, TArmour::None}},
      {0, "Brennmar", false, {4, 2, 2, TWeapon::Explosion, 40, TArmour::AntiSkid}},
      {4, "Kestu", true, {4, 3, 3, TWeapon::Fire, 120, TArmour::Amphibious}},
  };
  State.SetLives(2, 1);
  for (const auto& [level, name, bonus, equipment] : cases) {
    State.ClearWorld();
    State.SetDifficulty(level);
    State.SetName(2, name);
    ASSERT_TRUE(State.AddPlayer(2, bonus));
    const TTankSprite& tank = *State.GetTank(2);
    EXPECT_EQ(EquipmentOf(tank), equipment) << level << name;
    EXPECT_EQ(std::tuple(tank.X, tank.Y, tank.Side, tank.Kind / 2), std::tuple(368.0, 464.0, 2, 1));
  }
  State.SetLives(ComputerSide, 1);
  for (const int refused : {-1, 0, 1, 2, 3}) EXPECT_FALSE(State.AddPlayer(refused, false)) << refused;
}

TEST_F(GeneralTest, UpgradesLastIntoTheNextStageOnlyWithTheTank) {
  const TEquipment upgraded = EquipmentOf(StartUpgraded(TWeapon::Mine, TArmour::Shield));
  State.GetKills(1)->at(3) = 9;
  State.EndStage();
  EXPECT_EQ(State.GetTank(1), nullptr);
  EXPECT_FALSE(State.GetHud(1)->Item(THudItem::Score).Visible);

  TTestWorld loaded;
  loaded.State.SetPlayerInfo(1, State.GetPlayerInfo(1));
  for (TGeneral* game : {&State, &loaded.State}) {
    game->ClearWorld();
    game->StartStage();
    EXPECT_EQ(EquipmentOf(*game->GetTank(1)), upgraded);
    EXPECT_EQ(game->GetKills(1)->at(3), 0);
    EXPECT_TRUE(game->HasPlayed(1));
    EXPECT_FALSE(game->HasPlayed(2));
    EXPECT_TRUE(game->GetHud(1)->Item(THudItem::Score).Visible);
  }

  State.SetTank(1, nullptr);
  State.EndStage();
  State.StartStage();
  EXPECT_EQ(EquipmentOf(*State.GetTank(1)), TEquipment(4, 0, 0, TWeapon::Rapid, 50, TArmour::None));
}

TEST_F(GeneralTest, AProtectedDeathKeepsTheUpgradesForOneLife) {
  StartUpgraded(TWeapon::Fire, TArmour::MemoryOfSea).SetLife(0);
  EXPECT_EQ(EquipmentOf(*State.GetTank(1)), TEquipment(4, 3, 2, TWeapon::Fire, 33, TArmour::None));
  State.GetTank(1)->SetLife(0);
  EXPECT_EQ(EquipmentOf(*State.GetTank(1)), TEquipment(4, 0, 0, TWeapon::Rapid, 50, TArmour::None));

  StartUpgraded(TWeapon::Rapid, TArmour::MemoryOfSea).SetLife(0);
  EXPECT_EQ(State.GetTank(1)->Ammo, 83);
}

TEST_F(GeneralTest, AStageHasOneGuardedFlag) {
  State.StartStage();
  const TFlagSprite& flag = *State.Flag;
  EXPECT_EQ(std::tuple(flag.X, flag.Y, flag.GuardTime), std::tuple(320.0, 464.0, 20000));
  EXPECT_FALSE(State.CreateFlag(true));
  EXPECT_TRUE(IsSteel(World.WallMap.GetChip(19, 28)));
}

TEST_F(GeneralTest, ClearingTheWorldSparesTheMapsAndTheDisplayAndForgetsTheRest) {
  const int permanent = World.Engine.Count();
  StartUpgraded(TWeapon::Mine, TArmour::None).Fire(TWeapon::Mine);
  State.CreateEnemy(0);
  Add<TStringSprite>();
  Add<TExploseSprite>(160, 160, 1, NeutralSide);
  State.ClearWorld();
  EXPECT_EQ(State.Flag, nullptr);
  EXPECT_EQ(State.GetTank(1), nullptr);
  Sweep();
  EXPECT_EQ(World.Engine.Count(), permanent);
  EXPECT_EQ(State.TankCount(), 0);
  EXPECT_EQ(State.PopExplosion(), nullptr);
}

TEST_F(GeneralTest, NewBlastsAreTakenOldestFirst) {
  const TExploseSprite& first = Add<TExploseSprite>(160, 160, 1, NeutralSide);
  const TExploseSprite& second = Add<TExploseSprite>(160, 160, 1, NeutralSide);
  EXPECT_EQ(State.PopExplosion(), &first);
  EXPECT_EQ(State.PopExplosion(), &second);
  EXPECT_EQ(State.PopExplosion(), nullptr);
}

}  // namespace
}  // namespace tarnvik

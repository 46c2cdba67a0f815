#include "world/map/route_map.h"

#include "world/tanks/enemy_tank.h"
#include "world/world_fixture.h"

namespace tarnvik {
namespace {

class RouteMapTest : public TWorldFixture {
 protected:
  int Cost(int x, int y, TRouteMode mode = TRouteMode::Normal) {
    BuildRouteMap(World, mode);
    return World.RouteMap(mode).Get(x, y);
  }

  std::vector<int> AllCosts() {
    BuildRouteMap(World, TRouteMode::Normal);
    std::vector<int> costs;
    for (int i = 0; i < MapWidth * MapHeight; ++i) {
      costs.push_back(World.RouteMap(TRouteMode::Normal).Get(i % MapWidth, i / MapWidth));
    }
    return costs;
  }
};

TEST_F(RouteMapTest, LanesAreCheaperThanTheOpenField) {
  const std::vector<std::array<int, 3>> cases{{21, 30, 0},    {20, 28, 2},    {20, 27, 4},    {20, 1, 56},
                                              {18, 1, 60},    {10, 1, 84},    {2, 29, 36},    {1, 1, 50054},
                                              {40, 1, 50054}, {0, 9, 100000}, {9, 31, 100000}};
  for (const auto& [x, y, cost] : cases) EXPECT_EQ(Cost(x, y), cost) << x << "," << y;
}

TEST_F(RouteMapTest, WallsAddTheirCostOnAndOffTheLanes) {
  const int open = Cost(10, 20) - 3;
  const std::vector<std::array<int, 3>> cases{{ChipTrees, 2, 3},     {ChipBrick, 5, 8},
                                              {ChipHalfBrick, 4, 6}, {ChipQuarterBrick, 4, 6},
                                              {ChipSteel, 10, 16},   {ChipSteel + 4, 2, 3}};
  for (const auto& [chip, onLane, offLane] : cases) {
    World.WallMap.SetChip(20, 20, chip);
    World.WallMap.SetChip(10, 20, chip);
    EXPECT_EQ(Cost(20, 20), 16 + onLane) << chip;
    EXPECT_EQ(Cost(10, 20), open + offLane) << chip;
  }
}

TEST_F(RouteMapTest, WaterAndIceCostNothingToTheTanksBuiltForThem) {
  const int open = Cost(10, 20);
  for (const int x : {10, 20}) World.GroundMap.SetChip(x, 20, ChipWater);
  EXPECT_EQ(Cost(20, 20), 4114);
  EXPECT_EQ(Cost(10, 20, TRouteMode::AntiSkid), open + 6144);
  EXPECT_EQ(Cost(20, 20, TRouteMode::Amphibious), 18);

  for (const int x : {10, 20}) World.GroundMap.SetChip(x, 20, ChipIce);
  EXPECT_EQ(Cost(20, 20), 26);
  EXPECT_EQ(Cost(10, 20, TRouteMode::Amphibious), open + 12);
  EXPECT_EQ(Cost(20, 20, TRouteMode::AntiSkid), 18);
}

TEST_F(RouteMapTest, AGapTooNarrowForATankTakesTheMeanOfItsNeighbours) {
  World.WallMap.SetChip(9, 10, ChipHardWall);
  World.WallMap.SetChip(11, 10, ChipHardWall);
  EXPECT_EQ(Cost(10, 10), 2112);
}

TEST_F(RouteMapTest, AGapStaysDearUnderAStandingTank) {
  TEnemyTank& tank = State.CreateEnemy(0);
  tank.X = CellSize;
  tank.Y = CellSize;
  EXPECT_EQ(Cost(1, 1), (2 * RouteImpassable + Cost(2, 1) + Cost(1, 2)) / 4);
}

TEST_F(RouteMapTest, AWalledInRegionIsStillFlooded) {
  FillChips(World.WallMap, 4, 4, 7, 7, ChipIndestructible);
  FillChips(World.WallMap, 5, 5, 5, 5, ChipNone);
  EXPECT_GT(Cost(7, 7), RouteImpassable);
  EXPECT_LT(Cost(7, 7), RouteImpassable + 200);
}

TEST_F(RouteMapTest, OnlyAStandingTankOnTheFieldRaisesItsCells) {
  const std::vector<int> empty = AllCosts();
  TEnemyTank& tank = State.CreateEnemy(0);
  tank.X = 160;
  tank.Y = 240;
  tank.Speed = 100;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Cost(10 + i % 2, 15 + i / 2), 61) << i;

  tank.Speed = 101;
  EXPECT_EQ(AllCosts(), empty);

  tank.Speed = 0;
  for (const TPoint thrown : {TPoint{-90, 240}, TPoint{0, 240}, TPoint{640, 240}, TPoint{160, 900}}) {
    tank.X = thrown.X;
    tank.Y = thrown.Y;
    EXPECT_EQ(AllCosts(), empty) << thrown.X << "," << thrown.Y;
  }
}

TEST_F(RouteMapTest, TheThreeMapsAreRebuiltInTurn) {
  State.StartStage();
  EXPECT_EQ(World.RouteMap(TRouteMode::Normal).Get(20, 1), 56);

  std::vector<std::pair<int, TRouteMode>> builds;
  for (int step = 1; step <= 300; ++step) {
    const auto modes = {TRouteMode::Normal, TRouteMode::Amphibious, TRouteMode::AntiSkid};
    for (const TRouteMode mode : modes) World.RouteMap(mode).Clear();
    State.Tick();
    for (const TRouteMode mode : modes) {
      if (World.RouteMap(mode).Get(20, 1) != 0) builds.emplace_back(step, mode);
    }
  }
  const decltype(builds) expected{{60, TRouteMode::Amphibious},
                                  {120, TRouteMode::Normal},
                                  {180, TRouteMode::AntiSkid},
                                  {240, TRouteMode::Normal},
                                  {300, TRouteMode::Amphibious}};
  EXPECT_EQ(builds, expected);
}

}  // namespace
}  // namespace tarnvik

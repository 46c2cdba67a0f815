#include <gmock/gmock.h>

#include <stdexcept>
#include <tuple>

#include "world/arms/fire_sprite.h"
#include "world/arms/mine_sprite.h"
#include "world/map/cell_effects.h"
#include "world/world_fixture.h"

namespace tarnvik {
namespace {

using testing::ElementsAre;
using TilesTest = TWorldFixture;

TEST(GridTest, CellsOutsideTheMapReadAsOutsideAndIgnoreWrites) {
  TRouteMap grid;
  for (const TPoint cell : {TPoint{-1, 5}, TPoint{5, -1}, TPoint{MapWidth, 5}, TPoint{5, MapHeight}}) {
    grid.Set(cell.X, cell.Y, 7);
    EXPECT_EQ(grid.Get(cell.X, cell.Y), RouteImpassable);
  }
  EXPECT_EQ(grid.Get(4, MapHeight - 1), 0);
  EXPECT_EQ(grid.Get(6, 0), 0);
}

TEST(SameWallKindTest, OnlyVariantsAndFramesCountAsTheSame) {
  const std::vector<std::tuple<int, int, bool>> cases{{29, 28, true},  {31, 28, false}, {37, 36, false},
                                                      {44, 40, false}, {61, 63, true},  {-1, 8, false},
                                                      {2, 0, true},    {-1, -1, true},  {27, 24, true}};
  for (const auto& [before, after, same] : cases) EXPECT_EQ(SameWallKind(before, after), same) << before;
}

TEST_F(TilesTest, FillVariesTheGroupDiagonallyAndReportsChanges) {
  int changes = 0;
  World.WallMap.OnChange = [&](TChipsSprite&, int, int) { ++changes; };
  FillChips(World.WallMap, 4, 6, 3, 2, 26);
  std::vector<int> chips;
  for (int i = 0; i < 6; ++i) chips.push_back(World.WallMap.GetChip(4 + i % 3, 6 + i / 3));
  EXPECT_THAT(chips, ElementsAre(26, 27, 24, 27, 24, 25));
  EXPECT_EQ(changes, 6);
  EXPECT_FALSE(AreaBelow(World.WallMap, 3, 5, 2, 2, ChipBrick));
  EXPECT_TRUE(AreaBelow(World.WallMap, 2, 4, 2, 4, ChipBrick));

  FillChips(World.WallMap, 4, 6, 3, 2, ChipNone);
  EXPECT_TRUE(AreaBelow(World.WallMap, 4, 6, 3, 2, 0));
}

TEST_F(TilesTest, ShadowCodesFollowTheQuartersOfTheWalls) {
  struct TCase {
    TPoint Offset;
    std::array<int, 10> Codes;
  };
  const std::array chips{24, 28, 31, 32, 35, 36, 37, 38, 39, 63};
  for (const TCase& test : {TCase{{-1, -1}, {1, -1, 1, 1, -1, -1, -1, 1, -1, 1}},
                            TCase{{-1, 0}, {10, 2, 10, 8, -1, -1, 2, 8, -1, 10}},
                            TCase{{0, -1}, {20, -1, 16, 20, 4, -1, -1, 16, 4, 20}},
                            TCase{{0, 0}, {-1, 160, 128, 64, 96, 32, 128, -1, 64, -1}}}) {
    for (std::size_t i = 0; i < chips.size(); ++i) {
      World.WallMap.Fill(ChipTrees);
      World.WallMap.SetChip(5 + test.Offset.X, 5 + test.Offset.Y, chips[i]);
      EXPECT_EQ(WallShadowCode(World.WallMap, 5, 5), test.Codes[i])
          << chips[i] << " at " << test.Offset.X << "," << test.Offset.Y;
    }
  }
  World.WallMap.Fill(ChipBorder);
  World.WallMap.SetChip(5, 5, ChipNone);
  EXPECT_EQ(WallShadowCode(World.WallMap, 5, 5), ChipNone);
}

TEST_F(TilesTest, EachTileAnimatesOnItsOwnSteps) {
  const auto changingSteps = [&](TChipsSprite& map, TPoint cell, int chip) {
    map.SetChip(cell.X, cell.Y, chip);
    std::vector<int> steps;
    for (int step = 0; step < 256; ++step) {
      const int before = map.GetChip(cell.X, cell.Y);
      AnimateTiles(step, World.GroundMap, World.WallMap);
      if (map.GetChip(cell.X, cell.Y) == before) continue;
      EXPECT_EQ(map.GetChip(cell.X, cell.Y), ChipVariant(before, 1));
      steps.push_back(step);
    }
    return steps;
  };
  EXPECT_THAT(changingSteps(World.GroundMap, {3, 4}, 7), ElementsAre(3, 131));
  EXPECT_THAT(changingSteps(World.GroundMap, {4, 4}, 4), ElementsAre(11, 139));
  EXPECT_THAT(changingSteps(World.GroundMap, {9, 9}, 0),
              ElementsAre(0, 1, 2, 3, 16, 17, 18, 19, 64, 65, 66, 67, 80, 81, 82, 83));
  EXPECT_THAT(changingSteps(World.WallMap, {9, 9}, 62), ElementsAre(15, 47, 143, 175));
  EXPECT_THAT(changingSteps(World.WallMap, {9, 9}, ChipHardWall), ElementsAre());
}

TEST_F(TilesTest, FiresAndMinesOfACellReachAClient) {
  auto& fire = Add<TFireSprite>();
  auto& mine = Add<TMineSprite>();
  mine.SetLevel(2);
  World.SetCellFire(7, 8, 2, &fire);
  World.SetCellFire(7, 8, ComputerSide, &fire);
  World.MineGrid.Set(7, 8, &mine);
  EXPECT_EQ(EncodeCellEffects(World, 7, 8), 139);

  TTestWorld client({.FireLayers = true});
  TChipsSprite& ground = client.World.GroundMap;
  TChipsSprite& walls = client.World.WallMap;
  ground.SetLayer(GroundFireLayer);
  walls.SetLayer(WallFireLayer);
  const auto send = [&] { return DecodeCellEffects(client.World, 7, 8, EncodeCellEffects(World, 7, 8)); };

  EXPECT_THAT(send(), testing::FieldsAre(2, 0));
  EXPECT_EQ(ground.GetChip(7, 8) / 8, 1);
  EXPECT_EQ(walls.GetChip(7, 8), ChipNone);

  World.SetCellFire(7, 8, ComputerSide, nullptr);
  World.SetCellFire(7, 8, NeutralSide, &fire);
  mine.Visible = true;
  EXPECT_THAT(send(), testing::FieldsAre(2, 255));
  mine.Alpha = 176;
  EXPECT_THAT(send(), testing::FieldsAre(2, 160));
  EXPECT_EQ(ground.GetChip(7, 8) / 8, 2);
  EXPECT_THAT(walls.GetChip(7, 8), testing::AllOf(testing::Ge(0), testing::Lt(8)));

  World.ClearFiresAndMines();
  EXPECT_EQ(send().State, TCellMine::NoMine);
  EXPECT_EQ(ground.GetChip(7, 8), ChipNone);
}

TEST(FireLayerTest, FramesWrapWithinTheirRowOnEvenSteps) {
  TTestWorld client({.FireLayers = true});
  TChipsSprite& ground = client.World.GroundMap;
  ground.SetLayer(GroundFireLayer);
  ground.SetChip(3, 3, 15);
  for (int step = 1; step <= 3; ++step) AnimateEffectLayer(step, ground, GroundFireLayer);
  EXPECT_EQ(ground.CurrentLayer(), ChipLayer);
  ground.SetLayer(GroundFireLayer);
  EXPECT_EQ(ground.GetChip(3, 3), 8);
  EXPECT_EQ(ground.GetChip(4, 3), ChipNone);
}

TEST_F(TilesTest, SoundsReachTheClientsOnlyWhenAskedAndNeverThrow) {
  TSoundLog clients;
  World.MsgServer = &clients;
  World.PlaySound(TSound::HitWall, true);
  World.PlaySound(TSound::Select, false);
  EXPECT_THAT(clients.Played, ElementsAre(TSound::HitWall));

  struct TFullQueue : TSoundListener {
    void SoundPlayed(TSound) override { throw std::length_error("full"); }
  } full;
  World.MsgServer = &full;
  World.PlaySound(TSound::HitTank, true);
  EXPECT_THAT(Sounds.Played, ElementsAre(TSound::HitWall, TSound::Select));

  struct TBrokenDevice : TSoundListener {
    void SoundPlayed(TSound) override { throw 7; }
  } broken;
  World.MsgServer = nullptr;
  World.WaveList = &broken;
  EXPECT_NO_THROW(World.PlaySound(TSound::HitTank, true));
  World.WaveList = &Sounds;
}

}  // namespace
}  // namespace tarnvik

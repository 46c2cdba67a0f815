#include "world/arms/arms_fixture.h"

namespace tarnvik {
namespace {

using TBlastTest = TArmsFixture;

TEST_F(TBlastTest, WeakensWithDistance) {
  const TExploseSprite& blast = Blast(0);
  EXPECT_EQ(blast.HalfCells[7][8], 208);
  EXPECT_EQ(blast.HalfCells[11][7], 38);
  EXPECT_EQ(blast.HalfCells[12][7], 0);
  EXPECT_EQ(blast.CellLevel[3][4], 832);
  EXPECT_EQ(blast.CellGroup[3][3], 4);
  EXPECT_EQ(blast.CellGroup[2][2], 0);
  EXPECT_EQ(blast.CellGroup[5][2], 2);
  EXPECT_EQ(blast.CellGroup[6][3], -1);
}

TEST_F(TBlastTest, WallsAndPiecesOfBrickShadowWhatLiesBehindThem) {
  SetWall(13, 12, ChipBrick);
  SetWall(15, 14, ChipHalfBrickRight);
  SetWall(12, 15, ChipQuarterBrickTopRight);
  SetWall(14, 15, ChipTrees);
  const TExploseSprite& blast = Blast(3);
  // clang-format off
  const std::vector<std::string> expected{
      "................",
      "........###.....",
      "........#####...",
      "........######..",
      "..#.....######..",
      ".####..########.",
      ".##############.",
      ".##############.",
      ".###########....",
      ".###########....",
      ".##..######.##..",
      "....#.######....",
      "...#..########..",
      ".....########...",
      ".....######.....",
      "................",
  };
  // clang-format on
  std::vector<std::string> reached(TExploseSprite::Halves);
  for (int row = 0; row < TExploseSprite::Halves; ++row) {
    for (const auto& column : blast.HalfCells) reached[row] += column[row] > 0 ? '#' : '.';
  }
  EXPECT_EQ(reached, expected);
}

TEST_F(TBlastTest, BreaksWallsOnceHalfwayThroughItsLife) {
  const struct {
    TPoint Cell;
    int Chip, Left;
  } cases[] = {
      {{13, 12}, 24, 28}, {{15, 13}, 25, 30}, {{14, 15}, 26, 32}, {{12, 14}, 27, 34}, {{14, 13}, 24, 30},
      {{13, 14}, 24, 34}, {{13, 13}, 28, -1}, {{13, 13}, 39, -1}, {{13, 13}, 41, 45}, {{13, 13}, 52, -1},
      {{13, 13}, 12, -1}, {{13, 13}, 8, 8},   {{13, 13}, 56, 56}, {{13, 13}, 60, 60}, {{11, 13}, 40, 40},
  };
  for (const auto& [cell, chip, left] : cases) {
    SCOPED_TRACE(testing::Message() << "chip " << chip << " at " << cell.X << ", " << cell.Y);
    SetWall(cell.X, cell.Y, chip);
    const TExploseSprite& blast = Blast(0);
    Move(7);
    EXPECT_EQ(Wall(cell.X, cell.Y), chip);
    Move(8);
    const int variant = IsWholeBrick(chip) ? Wall(cell.X, cell.Y) % 2 : 0;
    EXPECT_EQ(Wall(cell.X, cell.Y), left + variant);
    EXPECT_FALSE(blast.IsDead());
    Move();
    EXPECT_TRUE(blast.IsDead());
    ClearField();
  }
}

TEST_F(TBlastTest, HurtsAHostileTankOnceAndSparesFriends) {
  const TTankSprite& enemy = Enemy({208, 208}, 8);
  const TTankSprite& friendly = Player({208, 208}, 8, 2);
  Blast(3);
  Move(16);
  EXPECT_EQ(enemy.Life, 5);
  EXPECT_EQ(friendly.Life, 8);
}

TEST_F(TBlastTest, ShieldProtectsOnlyWhenItFacesTheCentre) {
  for (int side = 0; side < DirectionCount; ++side) {
    for (const bool facing : {true, false}) {
      const TPoint away = Directions[side];
      TTankSprite& tank = Enemy({208 + 16 * away.X, 208 + 16 * away.Y}, 8);
      tank.SetArmour(TArmour::Shield);
      tank.SetDirection(ToDirection(facing ? side + 2 : side));
      Blast(0);
      Move(16);
      EXPECT_EQ(tank.Life, facing ? 8 : 6) << side;
      EXPECT_EQ(Heard(TSound::HitTank2), facing) << side;
      ClearField();
    }
  }
}

TEST_F(TBlastTest, SetsOffMinesThatAreWeakEnough) {
  const struct {
    int Blast, Mine, Column;
    bool Explodes;
  } cases[] = {{0, 0, 13, true},  {0, 1, 13, false}, {1, 1, 13, true},  {2, 2, 13, true},
               {2, 3, 13, false}, {3, 3, 13, true},  {3, 3, 16, false}, {3, 1, 16, true}};
  for (const auto& c : cases) {
    const TMineSprite& mine = Mine({c.Column, 13}, ComputerSide, c.Mine);
    Move(13);
    Blast(c.Blast);
    Move(16);
    EXPECT_EQ(mine.Exploded, c.Explodes) << "blast " << c.Blast << ", mine " << c.Mine << " at " << c.Column;
    ClearField();
  }
}

TEST_F(TBlastTest, TravelsAsACodeAndOnlyShowsOnAClient) {
  const auto& sent = Add<TExploseSprite>(112, 48, 2, 1);
  EXPECT_EQ(sent.Code(), (TBlastCode{60, 44, 2}));
  EXPECT_EQ(State.PopExplosion(), &sent);
  EXPECT_EQ(Add<TExploseSprite>(-48, 448, 0, 1).Code(), (TBlastCode{20, 144, 0}));
  ClearField();
  EXPECT_EQ(State.PopExplosion(), nullptr);

  SetWall(10, 6, ChipBrick);
  const auto& copy = Add<TExploseSprite>(TBlastCode{60, 44, 2});
  EXPECT_EQ(copy.GetBoundsRect(), Bounds(112 - 16, 48 - 16, 128, 128));
  EXPECT_EQ(copy.Power, 300);
  EXPECT_EQ(copy.Falloff, 50);
  EXPECT_EQ(State.PopExplosion(), nullptr);
  Move(16);
  EXPECT_EQ(Wall(10, 6), ChipBrick);
}

TEST_F(TBlastTest, CodeWithAWildLevelGivesAnOrdinaryBlast) {
  EXPECT_EQ(Add<TExploseSprite>(TBlastCode{255, 0, 256 - 10}).Level(), 0);
  EXPECT_EQ(Add<TExploseSprite>(TBlastCode{0, 255, 127}).Level(), 3);
}

TEST_F(TBlastTest, GrowsFromTheCentreAndFadesOutward) {
  const auto painted = [this](int cell) { return Surface.Pixel((cell - 1) * 16, 12 * 16) == BlankPixel; };
  TDirectDrawSurface ground(Surface.Width(), Surface.Height());
  World.GroundMap.CacheSurface = &ground;
  World.GroundMap.Refresh();
  Blast(3);
  const struct {
    int Steps;
    bool Centre, Rim;
  } moments[] = {{0, false, false}, {4, true, false}, {4, true, true}, {5, false, true}, {3, false, false}};
  for (const auto& moment : moments) {
    for (int i = 0; i < moment.Steps; ++i) {
      Move();
      DrawFrame();
    }
    EXPECT_EQ(painted(13), moment.Centre) << &moment - moments;
    EXPECT_EQ(painted(10), moment.Rim) << &moment - moments;
  }
}

}  // namespace
}  // namespace tarnvik

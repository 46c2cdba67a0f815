#include <algorithm>

#include "editor/document/random_stage.h"
#include "editor/editor_test.h"

namespace karto {
namespace {

using testing::ElementsAre;

bool In(int chip, int first, int last) {
  return chip >= first && chip <= last;
}

// The shadow rule once more, in bare chip codes.
int ExpectedShadow(int self, int up, int left, int diagonal) {
  const auto whole = [](int chip) { return In(chip, 24, 27) || In(chip, 40, 63); };
  const bool fromLeft = whole(left) || In(left, 30, 31);
  const bool fromCorner = whole(diagonal) || In(diagonal, 30, 33);
  if (In(self, 0, 11) || In(self, 24, 29) || In(self, 40, 63)) return -1;
  if (In(up, 34, 35) || up == 39) return 23;
  if (In(up, 30, 31) || up == 38) return 22;
  if (whole(up) || In(up, 32, 33)) return fromLeft ? 21 : fromCorner ? 20 : 19;
  if (fromLeft) return fromCorner ? 18 : 17;
  return fromCorner ? 16 : -1;
}

class MapRules : public TDocumentTest {
 protected:
  testing::AssertionResult RulesHold() const {
    for (int y = 0; y < MapHeight; ++y) {
      for (int x = 0; x < MapWidth; ++x) {
        const auto border = [](int chip) { return chip == ChipNone || chip == ChipBorder; };
        if (!IsFieldCell(x, y) && !(border(Document.Layers.BGLayer.GetChip(x, y)) &&
                                    border(Document.Layers.FGLayer.GetChip(x, y)))) {
          return testing::AssertionFailure() << "painted border at " << x << "," << y;
        }
      }
    }
    for (int r = 0; r < FieldHeight; ++r) {
      for (int c = 0; c < FieldWidth; ++c) {
        if (In(Ground(c, r), 4, 7) && In(Object(c, r), 24, 63)) {
          return testing::AssertionFailure() << "wall on water at " << c << "," << r;
        }
        if (Shadow(c, r) !=
            ExpectedShadow(Object(c, r), Object(c, r - 1), Object(c - 1, r), Object(c - 1, r - 1))) {
          return testing::AssertionFailure() << "wrong shadow at " << c << "," << r;
        }
      }
    }
    return testing::AssertionSuccess();
  }

  void DoSomething(TRandom& random) {
    constexpr std::array keys{vk::Left,     vk::Right,  vk::Up,     vk::Down, vk::Home, vk::End, vk::PageUp,
                              vk::PageDown, vk::Insert, vk::Delete, int{'X'}, int{'C'}, int{'V'}};
    constexpr std::array shifts{TShiftState{}, Ctrl, Ctrl, CtrlShift, Alt};
    const auto anywhere = [&] { return TPoint{random(50) - 5, random(40) - 5}; };
    if (random(2) == 0) {
      Tools.ToolMode = TToolMode::Select;
      const int key = keys[random(keys.size())];
      Key(key, shifts[random(shifts.size())]);
    } else {
      Tools.BrushIndex = random(BrushCount);
      Tools.SetShowAll(random(4) != 0);
      const auto tool = static_cast<TToolMode>(random(4));
      Drag(tool, {anywhere(), anywhere(), anywhere()});
    }
  }
};

TEST_F(MapRules, TheLaterOfWaterAndWallWins) {
  SetGround(5, 5, 4);
  SetObject(5, 5, 8);
  EXPECT_EQ(Ground(5, 5), 4);
  SetObject(5, 5, 24);
  EXPECT_EQ(Ground(5, 5), -1);
  EXPECT_THAT((std::array{Shadow(5, 5), Shadow(6, 5), Shadow(5, 6), Shadow(6, 6)}),
              ElementsAre(-1, 17, 19, 16));
  SetGround(5, 5, 3);
  EXPECT_EQ(Object(5, 5), 24);
  SetGround(5, 5, 7);
  EXPECT_EQ(Object(5, 5), -1);
  EXPECT_TRUE(RulesHold());
}

TEST_F(MapRules, FillChipsStaysInTheGroup) {
  FillChips(Document.Layers.FGLayer, 1, 1, 2, 2, 62);
  EXPECT_THAT(Objects(0, 0, 3), ElementsAre(62, 63, -1));
  EXPECT_THAT(Objects(0, 1, 3), ElementsAre(63, 60, -1));
}

TEST_F(MapRules, EachKindOfChipAnimatesInItsOwnSteps) {
  SetGround(0, 0, 0);
  SetGround(1, 0, 4);
  SetObject(2, 0, 60);
  SetObject(3, 0, 24);
  std::vector<int> ice, water, wall;
  for (int frame = 1; frame <= 256; ++frame) {
    const std::array before{Ground(0, 0), Ground(1, 0), Object(2, 0)};
    Document.Layers.AnimateChips(frame);
    if (Ground(0, 0) != before[0]) ice.push_back(frame);
    if (Ground(1, 0) != before[1]) water.push_back(frame);
    if (Object(2, 0) != before[2]) wall.push_back(frame);
    ASSERT_EQ(Object(3, 0), 24);
  }
  EXPECT_THAT(ice, ElementsAre(1, 2, 3, 16, 17, 18, 19, 64, 65, 66, 67, 80, 81, 82, 83, 256));
  EXPECT_THAT(water, ElementsAre(15, 47, 79, 111, 143, 175, 207, 239));
  EXPECT_THAT(wall, ElementsAre(32, 128, 160, 256));
  EXPECT_THAT((std::array{Ground(0, 0), Ground(1, 0), Object(2, 0)}), ElementsAre(0, 4, 60));
}

TEST_F(MapRules, RandomStagesArePlayable) {
  Document.Options.SIBitmap = "kept.jpg";
  Document.Options.EnemyCount[20] = 9;
  for (int stage = 0; stage <= MaxStageNum; ++stage) {
    SCOPED_TRACE(stage);
    Document.StageNum = stage;
    MakeRandomStage(Document);
    ASSERT_TRUE(RulesHold());
    for (int r = 0; r < 2; ++r) {
      EXPECT_THAT(Objects(-1, r, 4), ElementsAre(64, -1, -1, -1));
      EXPECT_THAT(Objects(37, r, 4), ElementsAre(-1, -1, -1, 64));
    }
    for (int r = 26; r < 30; ++r) {
      for (int c = 14; c <= 25; ++c) {
        const bool wall = In(c, 18, 21) && r >= 27 && !(In(c, 19, 20) && r >= 28);
        ASSERT_TRUE(wall ? IsWholeBrick(Object(c, r)) : Object(c, r) == -1);
        ASSERT_EQ(Ground(c, r), -1);
      }
    }
    EXPECT_LE(std::ranges::max(Document.Options.EnemyCount), stage / 5 + 1);
  }
  EXPECT_EQ(Document.Options.MaxCount, 41);
  EXPECT_GT(Document.Options.EnemyTotal(), 0);
  EXPECT_EQ(Document.Options.EnemyCount[20], 0);
  EXPECT_EQ(Document.Options.SIBitmap, "kept.jpg");
}

TEST_F(MapRules, RandomEditsKeepTheRulesAndUndoRetracesThem) {
  for (int seed = 0; seed < 12; ++seed) {
    SCOPED_TRACE(seed);
    TRandom random(seed);
    Document.StageNum = seed;
    MakeRandomStage(Document);
    std::vector states{Document.GetStageData()};
    while (states.size() <= 40) {
      // A redo state shows whether the next action takes a snapshot, which would drop it.
      Document.SaveHistory();
      Document.Undo();
      DoSomething(random);
      ASSERT_TRUE(RulesHold());
      if (Document.History().CanRedo()) {
        ASSERT_TRUE(Document.GetStageData() == states.back()) << "changed without a snapshot";
      } else {
        states.push_back(Document.GetStageData());
      }
    }
    for (auto state = states.rbegin() + 1; state != states.rend(); ++state) {
      Key('Z', Ctrl);
      ASSERT_TRUE(Document.GetStageData() == *state);
      ASSERT_TRUE(RulesHold());
    }
    for (auto state = states.begin() + 1; state != states.end(); ++state) {
      Key('Z', CtrlShift);
      ASSERT_TRUE(Document.GetStageData() == *state);
    }
    EXPECT_FALSE(Document.History().CanRedo());
  }
}

TEST_F(MapRules, OnlyTheLastFiftyEditsCanBeUndone) {
  for (int edit = 1; edit <= 60; ++edit) {
    Document.SaveHistory();
    Document.Options.MaxCount = edit;
  }
  Key('Z', {.Ctrl = true, .Alt = true});
  EXPECT_EQ(Document.Options.MaxCount, 60);
  for (int i = 0; i < 55; ++i) Document.Undo();
  EXPECT_EQ(Document.Options.MaxCount, 10);
  EXPECT_FALSE(Document.History().CanUndo());
}

}  // namespace
}  // namespace karto

#include <set>

#include "editor/editor_test.h"
#include "stage/stage_file.h"

namespace karto {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using EditorTools = TDocumentTest;

TEST_F(EditorTools, APencilStrokeCyclesThroughTheVariantsAndIsOneStep) {
  const std::vector<std::pair<int, std::vector<int>>> cases{{4, {12, 13, 14, 15, 12}},
                                                            {7, {30, 31, 30, 31, 30}},
                                                            {12, {38, 38, 38, 38, 38}},
                                                            {19, {60, 61, 62, 63, 60}}};
  for (const auto& [brush, chips] : cases) {
    Tools.BrushIndex = brush;
    Drag(TToolMode::Pencil, {{10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 10}});
    EXPECT_THAT(Objects(10, 10, 5), ElementsAreArray(chips));
    Document.Undo();
    EXPECT_THAT(Objects(10, 10, 5), Each(-1));
  }
}

TEST_F(EditorTools, TheEraserWorksOnTheTopLayerShownAndAnObjectBrushShowsAll) {
  SetGround(0, 0, 0);
  SetGround(1, 0, 0);
  SetObject(0, 0, 24);
  SetObject(1, 0, 24);
  Drag(TToolMode::Pencil, {{0, 0}});
  Tools.SetShowAll(false);
  Drag(TToolMode::Pencil, {{1, 0}});
  EXPECT_THAT((std::array{Ground(0, 0), Object(0, 0), Ground(1, 0), Object(1, 0)}),
              ElementsAre(0, -1, -1, 24));

  Tools.BrushIndex = 2;
  Drag(TToolMode::Pencil, {{2, 0}});
  EXPECT_EQ(Ground(2, 0), 4);
  EXPECT_FALSE(Document.Layers.FGLayer.Visible);
  Tools.BrushIndex = 3;
  Drag(TToolMode::Pencil, {{2, 0}});
  EXPECT_TRUE(Tools.ShowAll() && Document.Layers.FGLayer.Visible && Document.Layers.ShadowLayer.Visible);

  // Loading shows every layer, and the eraser goes with what is shown.
  const TScratchFolder folder;
  Tools.SetShowAll(false);
  Document.LoadStage(StageFileName);
  EXPECT_TRUE(Tools.ShowAll());
  Tools.BrushIndex = 0;
  Document.Layers.FGLayer.SetChip(1, 1, ChipBrick);
  Drag(TToolMode::Pencil, {{0, 0}});
  EXPECT_EQ(Object(0, 0), -1);
}

TEST_F(EditorTools, TheBoxStaysOnTheField) {
  Tools.BrushIndex = 10;
  Drag(TToolMode::Box, {{0, 0}, {-9, -9}, {60, 60}});
  EXPECT_THAT(Objects(-1, 1, 4), ElementsAre(-1, 36, 36, -1));
  EXPECT_THAT(Objects(37, 28, 4), ElementsAre(-1, 36, 36, -1));
  EXPECT_THAT(Objects(37, 29, 4), ElementsAre(-1, 36, 36, -1));
}

TEST_F(EditorTools, NothingPaintsTheBorderRing) {
  Document.SetStageData(GetEmptyStageData());
  SetObject(1, 2, 24);
  Tools.BrushIndex = 5;
  Drag(TToolMode::Pencil, {{0, 4}, {-1, 4}, {-1, -1}, {40, 30}, {39, 29}});
  Drag(TToolMode::Fill, {{38, 27}, {41, 31}});
  Select({1, 2}, {-1, 2});
  Key(vk::Left, Alt);

  EXPECT_THAT((std::array{Object(0, 4), ChipGroup(Object(39, 29)), ChipGroup(Object(38, 27)), Object(1, 2)}),
              ElementsAre(24, 24, 24, -1));
  EXPECT_EQ(Shadow(0, 2), -1);
  for (int y = 0; y < MapHeight; ++y) {
    for (int x = 0; x < MapWidth; ++x) {
      if (IsFieldCell(x, y)) continue;
      ASSERT_EQ(Document.Layers.BGLayer.GetChip(x, y), ChipBorder) << x << "," << y;
      ASSERT_EQ(Document.Layers.FGLayer.GetChip(x, y), ChipBorder) << x << "," << y;
    }
  }
}

TEST_F(EditorTools, AFillStripesBricksButScattersSteel) {
  const auto offsets = [this](int brush) {
    Tools.BrushIndex = brush;
    Drag(TToolMode::Fill, {{9, 9}, {2, 3}});
    std::set<int> found;
    for (int r = 3; r <= 9; ++r) {
      for (int c = 2; c <= 9; ++c) {
        EXPECT_EQ(ChipGroup(Object(c, r)), BrushTable[brush]);
        found.insert((Object(c, r) - c - r) & 3);
      }
    }
    return found;
  };
  EXPECT_EQ(offsets(5).size(), 1U);
  EXPECT_THAT(offsets(14), ElementsAre(0, 1, 2));
  EXPECT_THAT(Objects(0, 2, 12), Each(-1));
}

TEST_F(EditorTools, AFillDrawsForEveryCellItCoversOnTheFieldOrNot) {
  Document.Random.Seed(3);
  Tools.BrushIndex = 14;
  Drag(TToolMode::Fill, {{39, 1}, {41, -1}});
  TRandom expected(3);
  expected(4);
  std::array<int, 9> steel{};
  for (int& draw : steel) draw = expected(3);
  EXPECT_EQ(Document.Random, expected);
  EXPECT_THAT((std::array{Object(39, 0), Object(39, 1)}),
              ElementsAre(40 + (steel[3] + 39) % 4, 40 + (steel[6] + 40) % 4));
}

TEST_F(EditorTools, SelectionKeys) {
  struct TCase {
    std::vector<std::pair<int, TShiftState>> Keys;
    std::vector<int> Row;
    int Snapshots;
  };
  const std::vector<TCase> cases{
      {{{vk::Right, {}}}, {36, 37, 38, -1, -1}, 0},
      {{{vk::Right, Ctrl}}, {-1, 36, 37, 38, -1}, 1},
      {{{vk::Right, CtrlShift}}, {36, 36, 37, 38, -1}, 1},
      {{{vk::PageDown, Ctrl}, {vk::PageUp, Ctrl}}, {-1, -1, 36, 37, 38}, 2},
      {{{vk::End, Ctrl}, {vk::Up, Ctrl}}, {37, 38, -1, -1, -1}, 2},
      {{{vk::Left, Alt}}, {38, 37, 36, -1, -1}, 1},
      {{{vk::Up, Alt}, {vk::Delete, Alt}, {'X', CtrlShift}}, {36, 37, 38, -1, -1}, 0},
      {{{vk::Delete, {}}}, {-1, -1, -1, -1, -1}, 1},
      {{{'X', Ctrl}, {vk::Right, {}}, {'V', Ctrl}}, {-1, 36, 37, 38, -1}, 2},
      {{{'C', Ctrl}, {vk::Right, {}}, {vk::Right, {}}, {vk::Insert, {}}}, {36, 37, 36, 37, 38}, 1},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(&test - cases.data());
    Document.Layers.ClearMap();
    for (int c = 0; c < 3; ++c) SetObject(c, 5, 36 + c);
    Select({2, 5}, {0, 5});
    const int before = Document.History().Count();
    for (const auto& [key, shift] : test.Keys) Key(key, shift);
    EXPECT_THAT(Objects(0, 5, 5), ElementsAreArray(test.Row));
    EXPECT_EQ(Document.History().Count() - before, test.Snapshots);
  }
  Tools.ToolMode = TToolMode::Pencil;
  Key(vk::Delete);
  EXPECT_EQ(Object(2, 5), 36);
}

TEST_F(EditorTools, MirroringExchangesWaterAndWallWhole) {
  SetGround(0, 0, 5);
  SetGround(0, 1, 2);
  SetObject(0, 1, 40);
  Select({0, 0}, {0, 1});
  Key(vk::Down, Alt);
  EXPECT_THAT((std::array{Ground(0, 0), Object(0, 0), Ground(0, 1), Object(0, 1)}),
              ElementsAre(2, 40, 5, -1));
}

TEST_F(EditorTools, APasteCoversTheSmallerOfClipAndSelection) {
  FillChips(Document.Layers.FGLayer, 1, 1, 40, 30, 24);
  Select({0, 0}, {70, 50});
  Key('X', Ctrl);
  EXPECT_THAT(Objects(39, 0, 2), ElementsAre(-1, 64));
  Select({5, 5}, {6, 5});
  Key('V', Ctrl);
  EXPECT_THAT(Objects(4, 5, 4), ElementsAre(-1, 24, 25, -1));
  EXPECT_EQ(Object(5, 6), -1);
  Select({0, 0}, {70, 50});
  Key('V', Ctrl);
  EXPECT_EQ(Object(39, 29), 24);
}

TEST_F(EditorTools, AReleaseWithoutAPressDoesNothing) {
  Tools.MouseUp(100, 100);
  EXPECT_EQ(Tools.Selection.Rect(), (TRect{0, 0, 640, 480}));
}

}  // namespace
}  // namespace karto

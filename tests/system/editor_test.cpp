#include <gtest/gtest.h>

#include "platform/files/files.h"
#include "stage/stage_file.h"
#include "system/desktop.h"
#include "system/field.h"

namespace tarnvik {
namespace {

QPoint Cell(int column, int row) {
  return {column * CellSize + 8, row * CellSize + 8};
}

class EditorProgram : public testing::Test {
 protected:
  // The palette's square buttons, counted in rows of four from the top.
  enum TButton { SelectTool, FillTool, PencilTool, BoxTool, FirstBrush };

  void Start() {
    Editor = Desktop.Start("karto");
    Main = Desktop.WaitForWindow("Stage 00");
    Palette = Desktop.WaitForWindow("^Tool$");
    // Which of the two new windows the window manager focuses depends on which was mapped last.
    Desktop.Activate(Main);
  }

  void Pick(int button) {
    const int size = Desktop.Geometry(Palette).width() / 4;
    Desktop.Click(Palette, {button % 4 * size + size / 2, button / 4 * size + size / 2});
    // The palette hands the focus back, but on a busy machine the window manager's focus for the click can
    // come last.
    Desktop.Activate(Main);
  }

  TDesktop Desktop;
  std::unique_ptr<TChildProcess> Editor;
  TWindow Main;
  TWindow Palette;
};

TEST_F(EditorProgram, PaintsMovesUndoesSetsOptionsAndSaves) {
  TStageData first = GetEmptyStageData();
  first.BG_Color = Rgb(0, 0, 255);
  first.LevelMask = 3;
  const auto file = Desktop.Folder() / StageFileName;
  ASSERT_TRUE(ReplaceFile(file, StageFileBytes({first})));
  Start();
  const auto shows = [this](int column, int row) {
    return Desktop.Screenshot(Main).pixelColor(Cell(column, row));
  };
  WaitUntil("the stage's colour", [&] { return shows(2, 2) == Qt::blue; });

  TStageData expected = first;
  expected.LevelMask = 0;

  Pick(PencilTool);
  Pick(FirstBrush + 5);
  Desktop.Drag(Main, {Cell(2, 2), Cell(3, 2)});
  WaitUntil("the bricks", [&] { return shows(2, 2) != Qt::blue && shows(3, 2) != Qt::blue; });

  Pick(FillTool);
  Pick(FirstBrush + 10);
  Desktop.Drag(Main, {Cell(11, 11), Cell(10, 10)});
  for (const int column : {10, 11}) expected.FGMap[column][10] = expected.FGMap[column][11] = 36;

  Pick(BoxTool);
  Desktop.Click(Main, Cell(20, 20));
  Desktop.Keys("ctrl+z");

  Pick(SelectTool);
  Desktop.Drag(Main, {Cell(2, 2), Cell(3, 2)});
  Desktop.Keys("ctrl+Right ctrl+Down alt+Left Delete ctrl+z ctrl+z ctrl+shift+z");
  expected.FGMap[3][3] = 25;
  expected.FGMap[4][3] = 24;

  Desktop.Activate(Palette);
  Desktop.Keys("alt+e");
  Desktop.WaitForFocus(Desktop.WaitForWindow("^Option$"));
  Desktop.Keys("ctrl+a");
  Desktop.Type("Fjord");
  Desktop.Keys("Return 2 alt+e Right Next Down alt+m Down alt+b Tab Tab space Return");
  Desktop.WaitForWindow("Stage 00 .Fjord");
  expected.Caption = std::string("Fjord") + CaptionLineBreak + "2";
  expected.EnemyCount[2] = 11;
  expected.MaxCount = 6;
  expected.BG_V_Tile = false;

  // From the options button on to the stage number, past "Load" to "Save".
  Desktop.Activate(Palette);
  Desktop.Keys("Tab 2 Tab Tab space");
  WaitUntil("the saved stage", [&] { return ReadStage(file, 2).has_value(); });
  const auto saved = ReadStage(file, 2).value();
  EXPECT_EQ(saved.Caption, expected.Caption);
  EXPECT_EQ(saved.EnemyCount, expected.EnemyCount);
  EXPECT_TRUE(saved.FGMap == expected.FGMap);
  EXPECT_TRUE(ReadFile(file) == StageFileBytes({first, GetEmptyStageData(), expected}));

  Desktop.Activate(Main);
  Desktop.Keys("alt+F4");
  EXPECT_EQ(Editor->WaitForExit(), 0);
}

}  // namespace
}  // namespace tarnvik

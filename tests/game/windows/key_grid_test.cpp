#include <QCheckBox>
#include <QSpinBox>

#include "game/windows/key_grid.h"
#include "game/windows/key_names.h"
#include "game/windows/user.h"

namespace tarnvik {
namespace {

void ClickCell(TKeyGrid& grid, int row, int column) {
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                    grid.visualRect(grid.model()->index(row, column)).center());
}

class KeyGrid : public testing::Test {
 protected:
  KeyGrid() {
    Grid.show();
    Grid.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Grid));
    Grid.ShowInput(0, DefaultInput(1));
    Grid.ShowInput(1, DefaultInput(2));
  }

  // The first key of one action of one player, as the grid stores it.
  int Stored(int index, TInputState state) const {
    TDXInput input;
    Grid.StoreInput(index, input);
    return input.Keyboard.Assigns[static_cast<std::size_t>(state)][0];
  }

  std::string CellText(int row, int column) const { return Grid.item(row, column)->text().toStdString(); }

  TKeyGrid Grid{nullptr};
};

TEST(KeyNames, NameEveryCodeAndNoneBeyond) {
  const std::pair<int, const char*> cases[] = {
      {0, "(None)"},    {5, "(5)"},       {48, "0"},        {65, "A"},       {90, "Z"},      {96, "NumPad0"},
      {105, "NumPad9"}, {108, "NumPad/"}, {111, "NumPad/"}, {112, "F1"},     {135, "F24"},   {136, "(136)"},
      {192, "`"},       {220, "\\"},      {223, "(223)"},   {224, "(None)"}, {-1, "(None)"}, {160, "LShift"}};
  for (const auto& [code, name] : cases) EXPECT_EQ(KeyName(code), name) << code;
}

TEST_F(KeyGrid, APressedKeyTakesTheCellAndPressedAgainClearsIt) {
  ClickCell(Grid, TKeyGrid::FirstKeyRow, 0);
  QTest::keyClick(&Grid, Qt::Key_K);
  EXPECT_EQ(CellText(TKeyGrid::FirstKeyRow, 0), " K");
  EXPECT_EQ(Stored(0, TInputState::Up), 'K');
  QTest::keyClick(&Grid, Qt::Key_K);
  EXPECT_EQ(CellText(TKeyGrid::FirstKeyRow, 0), " (None)");
  EXPECT_EQ(Stored(0, TInputState::Up), 0);

  // Arrows and Tab are keys here too, and stay on the cell.
  ClickCell(Grid, TKeyGrid::FirstKeyRow + 5, 1);
  QTest::keyClick(&Grid, Qt::Key_Tab);
  QTest::keyClick(&Grid, Qt::Key_Down);
  EXPECT_EQ(CellText(TKeyGrid::FirstKeyRow + 5, 1), " Down");
  EXPECT_EQ(Grid.currentRow(), TKeyGrid::FirstKeyRow + 5);
}

TEST_F(KeyGrid, ThePadsDivideKeyKeepsItsOwnCode) {
  TDXInput input = DefaultInput(2);
  input.Keyboard.Assigns[0] = {vk::Divide, 'X', 'Y'};
  input.Keyboard.Assigns[1][0] = 300;
  Grid.ShowInput(1, input);
  EXPECT_EQ(CellText(TKeyGrid::FirstKeyRow, 1), " NumPad/");
  EXPECT_EQ(CellText(TKeyGrid::FirstKeyRow + 1, 1), " (None)");
  Grid.StoreInput(1, input);
  EXPECT_EQ(input.Keyboard.Assigns[0], (TKeyAssign{vk::Divide, 'X', 'Y'}));
  EXPECT_EQ(input.Keyboard.Assigns[1][0], 0);

  ClickCell(Grid, TKeyGrid::FirstKeyRow + 2, 0);
  QTest::keyClick(&Grid, Qt::Key_Slash, Qt::KeypadModifier);
  EXPECT_EQ(Stored(0, TInputState::Left), vk::Divide);
}

TEST_F(KeyGrid, ChecksAndJoystickNumbersGoBothWays) {
  TDXInput input = DefaultInput(1);
  input.UseDirectInput = false;
  input.Joystick = {.Enabled = true, .ID = 5};
  Grid.ShowInput(0, input);
  Grid.ShowInput(2, DefaultInput(2));  // no such column
  EXPECT_FALSE(Grid.DirectInputBox(0)->isChecked());
  EXPECT_TRUE(Grid.JoystickBox(0)->isChecked());
  EXPECT_FALSE(Grid.JoystickBox(1)->isChecked());
  EXPECT_EQ(Grid.JoystickNumber(0)->value(), 5);

  QTest::mouseClick(Grid.DirectInputBox(0), Qt::LeftButton, {},
                    QPoint(14, Grid.DirectInputBox(0)->height() / 2));
  Grid.JoystickNumber(0)->stepUp();
  Grid.JoystickNumber(0)->stepUp();
  TDXInput stored;
  Grid.StoreInput(0, stored);
  EXPECT_TRUE(stored.UseDirectInput);
  EXPECT_TRUE(stored.Joystick.Enabled);
  EXPECT_EQ(stored.Joystick.ID, 7);
}

TEST_F(KeyGrid, ACheckBoxCellLeavesNoCellSelectedAndTakesNoKey) {
  ClickCell(Grid, TKeyGrid::FirstKeyRow, 0);
  QTest::mouseClick(Grid.JoystickBox(1), Qt::LeftButton);
  EXPECT_TRUE(Grid.JoystickBox(1)->hasFocus());
  EXPECT_EQ(Grid.currentRow(), -1);
  EXPECT_TRUE(Grid.selectedItems().isEmpty());
  QTest::keyClick(&Grid, Qt::Key_Q);
  for (std::size_t state = 0; state < InputStateCount; ++state)
    EXPECT_NE(Stored(0, static_cast<TInputState>(state)), 'Q');
}

}  // namespace
}  // namespace tarnvik

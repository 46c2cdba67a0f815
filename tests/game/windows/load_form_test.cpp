#include <QPushButton>
#include <QTableWidget>

#include "game/windows/load_form.h"
#include "game/windows/saves.h"
#include "game/windows/user.h"

namespace tarnvik {
namespace {

using testing::ElementsAre;

std::vector<std::string> Row(const TfmLoad& dialog, int row) {
  std::vector<std::string> cells;
  for (int column = 0; column < dialog.StringGrid1->columnCount(); ++column) {
    const QTableWidgetItem* cell = dialog.StringGrid1->item(row, column);
    cells.push_back(cell ? cell->text().toStdString() : "?");
  }
  return cells;
}

class LoadForm : public testing::Test {
 protected:
  LoadForm() {
    TSaveData hosted = SampleSave();
    hosted.Mode = gmHost;
    hosted.ProviderName = "LAN";
    hosted.SessionName = "Evening";
    hosted.PlayerName = "Cy";
    const TSaveData saves[] = {SampleSave(), hosted, SampleSave(), SampleSave()};
    for (int number = 1; number <= 4; ++number)
      EXPECT_TRUE(SaveGameFile(SaveFile(number), saves[number - 1]));
    Damage(SaveFile(3));
  }

  TPlayFolder Folder;
};

TEST_F(LoadForm, ListsTheSoundSavesAndSelectsTheFirst) {
  const TfmLoad dialog(nullptr);
  EXPECT_EQ(dialog.Count(), 3);
  ASSERT_EQ(dialog.StringGrid1->rowCount(), 3);
  EXPECT_THAT(Row(dialog, 0), ElementsAre("  1", "Save\\Tank0001.sav", "本机游戏", "  5", "", "", "",
                                          "06:00:00", "12:00:00", " 2/ 3", "10/ 7"));
  EXPECT_THAT(Row(dialog, 1), ElementsAre("  2", "Save\\Tank0002.sav", "联网游戏", "  5", "LAN", "Evening",
                                          "Cy", "06:00:00", "12:00:00", " 2/ 3", "10/ 7"));
  EXPECT_EQ(Row(dialog, 2)[1], "Save\\Tank0004.sav");
  EXPECT_EQ(dialog.FileName(), "Save\\Tank0001.sav");
  EXPECT_TRUE(dialog.bnOK->isEnabled());
  EXPECT_EQ(dialog.StringGrid1->horizontalHeaderItem(9)->text().toStdString(), " 难度级别");
}

TEST_F(LoadForm, DeleteRemovesOnlyTheChosenFileAndRefills) {
  TfmLoad dialog(nullptr);
  dialog.show();
  QTableWidget& grid = *dialog.StringGrid1;
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(1, 2)).center());
  EXPECT_EQ(dialog.FileName(), "Save\\Tank0002.sav");
  QTest::mouseClick(dialog.bnDelete, Qt::LeftButton);
  EXPECT_FALSE(std::filesystem::exists(SaveFile(2)));
  for (const int kept : {1, 3, 4}) EXPECT_TRUE(std::filesystem::exists(SaveFile(kept))) << kept;
  EXPECT_EQ(dialog.Count(), 2);
  EXPECT_EQ(dialog.FileName(), "Save\\Tank0001.sav");

  for (int left = 2; left > 0; --left) QTest::mouseClick(dialog.bnDelete, Qt::LeftButton);
  EXPECT_EQ(dialog.Count(), 0);
  EXPECT_EQ(grid.rowCount(), 1);
  EXPECT_EQ(dialog.FileName(), "");
  EXPECT_FALSE(dialog.bnOK->isEnabled());
  EXPECT_FALSE(dialog.bnDelete->isEnabled());
  EXPECT_TRUE(std::filesystem::exists(SaveFile(3)));

  // An empty list still closes with OK on a double click, and names no file.
  QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(0, 1)).center());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(dialog.ChosenFile().empty());
}

}  // namespace
}  // namespace tarnvik

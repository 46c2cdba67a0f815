#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <deque>

#include "editor/editor_test.h"
#include "editor/windows/main_form.h"
#include "editor/windows/option_form.h"
#include "platform/files/files.h"
#include "stage/stage_file.h"
#include "support/file_faults.h"

namespace karto {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

template <class TControl>
TControl& Control(const QWidget& window, const char* name) {
  auto* control = window.findChild<TControl*>(name);
  if (!control) throw std::logic_error(name);
  return *control;
}

void ClickCell(QTableWidget& grid, int row, int column, Qt::KeyboardModifiers held = {}) {
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, held,
                    grid.visualItemRect(grid.item(row, column)).topLeft() + QPoint(4, 4));
}

// Plays the user in modal windows: notes and closes message boxes, and hands dialogs to the queued answers.
class EditorWindows : public testing::Test {
 protected:
  EditorWindows() {
    QObject::connect(&FUser, &QTimer::timeout, [this] { AnswerModalWindow(); });
    FUser.start(5);
  }

  void Click(const char* button) { Control<QAbstractButton>(Form, button).click(); }
  std::string Title() const { return Form.windowTitle().toStdString(); }

  void ClickAndChooseFile(const char* button, const char* file) {
    Answers.emplace_back([file](QDialog& dialog) {
      Control<QLineEdit>(dialog, "fileNameEdit").setText(QDir::current().filePath(file));
      dialog.accept();
    });
    Click(button);
  }

  TScratchFolder Folder;
  TMainForm Form;
  std::deque<std::function<void(QDialog&)>> Answers;
  std::vector<std::string> Messages;

 private:
  void AnswerModalWindow() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
      Messages.push_back(box->text().toStdString());
      box->close();
    } else if (dialog && !Answers.empty()) {
      const auto answer = Answers.front();
      Answers.pop_front();
      answer(*dialog);
    }
  }

  QTimer FUser;
};

TEST_F(EditorWindows, WithoutAStageFileItOffersARandomStageAndCannotSave) {
  Form.FormShow();
  EXPECT_EQ(Title(), "Tarnvik 地图编辑器 - Stage 00 (Random Stage)");
  Click("btSave");
  EXPECT_THAT(Messages, ElementsAre("Cannot Save to File \"Stage.Dat\"!"));
  EXPECT_FALSE(FileExists(StageFileName));
}

TEST_F(EditorWindows, OnAFullDiskNothingIsSavedAndTheUserIsTold) {
  const TSmallDisk disk(64 << 10);
  if (!disk.Mounted()) GTEST_SKIP() << "no memory disk may be mounted here";
  std::filesystem::current_path(disk.Folder());
  WriteStages({GetEmptyStageData(), GetEmptyStageData()});
  const TBytes stages = ReadFile(StageFileName).value();
  Form.FormShow();
  disk.Fill();

  Click("btSave");
  ClickAndChooseFile("btSaveFile", "map.txt");
  EXPECT_THAT(Messages, ElementsAre("Cannot Save to File \"Stage.Dat\"!", HasSubstr("Cannot create file")));
  EXPECT_EQ(ReadFile(StageFileName), stages);
  EXPECT_THAT(disk.Files(), ElementsAre("Stage.Dat", "ballast"))
      << "a temporary or a part of a file was left";
  std::filesystem::current_path(disk.Folder().parent_path());
}

TEST_F(EditorWindows, ADamagedPictureIsReportedOnceTheStageIsWhole) {
  TStageData damaged = GetEmptyStageData();
  damaged.Caption = "Second";
  damaged.BG_Bitmap = "bad.jpg";
  damaged.SI_Bitmap = "in.jpg";
  damaged.EnemyCount[0] = 7;
  WriteStages({GetEmptyStageData(), damaged});
  WriteText("Map/bad.jpg", "no picture");
  Form.FormShow();

  QTest::keyClick(&Control<QSpinBox>(Form, "udStageNum"), Qt::Key_Down);
  EXPECT_THAT(Title(), EndsWith("Stage 01 (Undefined Stage)"));
  Click("btLoad");
  EXPECT_THAT(Title(), EndsWith("Stage 01 (Second)"));
  EXPECT_EQ(Control<QAbstractButton>(Form, "btOption").text().toStdString(), "&EC=07");
  EXPECT_TRUE(Form.Document().GetStageData() == damaged);
  Click("btSave");
  EXPECT_THAT(Messages, SizeIs(1));
}

TEST_F(EditorWindows, ThePaletteFollowsKeysAndPainting) {
  Form.FormShow();
  auto& showAll = Control<QAbstractButton>(Form, "tbShowAll");
  auto& undo = Control<QAbstractButton>(Form, "tbUndo");
  auto& redo = Control<QAbstractButton>(Form, "tbRedo");
  QTest::keyClick(&Form, Qt::Key_F7);
  QTest::keyClick(&Form, Qt::Key_F8);
  EXPECT_FALSE(showAll.isChecked() || undo.isEnabled() || redo.isEnabled());
  EXPECT_TRUE(Control<QAbstractButton>(Form, "tbShowGird").isChecked());

  Click("box");
  Click("brush13");
  QTest::mouseClick(Form.childAt(0, 0), Qt::LeftButton, {}, {24, 8});
  EXPECT_EQ(Form.Document().GetStageData().FGMap[2][1], 39);
  EXPECT_TRUE(showAll.isChecked() && undo.isEnabled());
  undo.click();
  EXPECT_EQ(Form.Document().GetStageData().FGMap[2][1], -1);
  EXPECT_TRUE(redo.isEnabled() && !undo.isEnabled());

  for (const bool visible : {false, true}) {
    QTest::keyClick(&Form, Qt::Key_F6);
    EXPECT_EQ(undo.isVisible(), visible);
  }
}

TEST_F(EditorWindows, EveryPaletteButtonHasItsPicture) {
  const auto buttons = Form.findChildren<QToolButton*>();
  EXPECT_EQ(buttons.size(), 4 + BrushCount + 4);
  for (const auto* button : buttons)
    EXPECT_FALSE(button->icon().isNull()) << qPrintable(button->objectName());
}

TEST_F(EditorWindows, OptionsChangeOnlyOnOkAndInOneStep) {
  Form.FormShow();
  const TStageOptions before = Form.Document().Options;
  for (const auto result : {QDialog::Rejected, QDialog::Accepted}) {
    EXPECT_FALSE(Form.Document().History().CanUndo());
    EXPECT_EQ(Form.Document().Options, before);
    Answers.emplace_back([result](QDialog& dialog) {
      Control<QPlainTextEdit>(dialog, "mmCaption").setPlainText("New");
      Control<QAbstractButton>(dialog, "cbBG_VTile").click();
      dialog.done(result);
    });
    Click("btOption");
  }
  EXPECT_THAT(Title(), EndsWith("(New)"));
  EXPECT_TRUE(Form.Document().Options.BGHTile && !Form.Document().Options.BGVTile);
  QTest::keyClick(&Form, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Form.Document().Options, before);
}

TEST_F(EditorWindows, TextMapsGoThroughFiles) {
  Form.FormShow();
  auto& number = Control<QSpinBox>(Form, "udStageNum");
  number.setValue(12);
  const TStageOptions exported = Form.Document().Options;
  ClickAndChooseFile("btSaveFile", "map");
  number.setValue(90);
  Click("btLoad");
  ClickAndChooseFile("btLoadFile", "map.txt");
  EXPECT_EQ(number.value(), 12);
  EXPECT_EQ(Form.Document().Options, exported);
  EXPECT_THAT(Messages, IsEmpty());

  WriteText("other.txt", "not a map");
  ClickAndChooseFile("btLoadFile", "other.txt");
  ClickAndChooseFile("btSaveFile", "other.txt/map.txt");
  EXPECT_THAT(Messages, ElementsAre("Cannot Load Text Map Data!", HasSubstr("Cannot create file")));
  EXPECT_EQ(Form.Document().Options, exported);
}

// A field that the user leaves alone keeps its stored bytes; one that the user changes takes what is shown.
TEST(OptionDialog, GivesBackWhatItWasGivenUntilTheUserChangesIt) {
  for (const TOddBytes& odd : OddBytes) {
    TStageOptions options{"X\x80Y", 7, {1, 2, 150}, 0x80123456};
    options.EnemyCount[20] = 4;
    options.BGHTile = odd.TileH;
    options.BGVTile = odd.TileV;
    options.BGBitmap = odd.BGBitmap;
    options.SIBitmap = odd.SIBitmap;
    const TfmOption dialog(options, nullptr);
    auto& tileH = Control<QAbstractButton>(dialog, "cbBG_HTile");
    auto& picture = Control<QLineEdit>(dialog, "edBG_Bitmap");
    EXPECT_EQ(Control<QPlainTextEdit>(dialog, "mmCaption").toPlainText().toStdString(), "X\nY");
    EXPECT_EQ(tileH.isChecked(), odd.TileH != 0);
    EXPECT_EQ(Control<QAbstractButton>(dialog, "cbBG_VTile").isChecked(), odd.TileV != 0);
    EXPECT_EQ(dialog.Options(), options) << int{odd.TileH} << " " << odd.BGBitmap;

    tileH.click();
    EXPECT_EQ(dialog.Options().BGHTile, odd.TileH == 0 ? 1 : 0);
    tileH.click();
    EXPECT_EQ(dialog.Options().BGHTile, odd.TileH);
    picture.selectAll();
    QTest::keyClicks(&picture, "new.bmp");
    EXPECT_EQ(dialog.Options().BGBitmap, "new.bmp");
    EXPECT_EQ(dialog.Options().SIBitmap, odd.SIBitmap);
  }
}

TEST(OptionDialog, ShowsEveryByteOfAPictureName) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"\xB5\xD8.jpg", "地.jpg"}, {"\x80", "€"},      {"\x81\x20", "\uFFFD "},
      {"\xFF", "\uFFFD"},         {"\x81", "\uFFFD"}, {"in\\\xA1", "in\\\uFFFD"}};
  for (const auto& [name, shown] : cases) {
    const TfmOption dialog({.BGBitmap = name}, nullptr);
    EXPECT_EQ(Control<QLineEdit>(dialog, "edBG_Bitmap").text().toStdString(), shown);
  }
}

TEST(OptionDialog, AFullCaptionTakesNoMore) {
  const TStageOptions options{std::string(62, 'x')};
  const TfmOption dialog(options, nullptr);
  QTest::keyClicks(&Control<QPlainTextEdit>(dialog, "mmCaption"), "abc");
  EXPECT_EQ(dialog.Options().StageCaption, 'a' + options.StageCaption);
}

TEST(OptionDialog, TheGridStepsTheSelectedCounts) {
  TfmOption dialog({.EnemyCount = {1, 0, 0, 5}}, nullptr);
  dialog.show();
  auto& grid = Control<QTableWidget>(dialog, "sgCount");
  QTest::keyClick(&grid, Qt::Key_End);
  ClickCell(grid, 3, 2);
  ClickCell(grid, 0, 1);
  EXPECT_EQ(grid.item(3, 2)->text().toStdString(), "05");
  EXPECT_EQ(dialog.windowTitle().toStdString(), "Option");
  Control<QAbstractButton>(grid, "countDown").click();
  EXPECT_EQ(dialog.windowTitle().toStdString(), "Option ( EC=07 )");

  const std::vector<std::pair<Qt::Key, int>> steps{
      {Qt::Key_Down, 7}, {Qt::Key_PageDown, 17}, {Qt::Key_End, 99}, {Qt::Key_PageDown, 99},
      {Qt::Key_Up, 98},  {Qt::Key_PageUp, 88},   {Qt::Key_Home, 0}, {Qt::Key_Up, 0}};
  for (const auto& [key, count] : steps) {
    QTest::keyClick(&grid, key);
    EXPECT_EQ(dialog.Options().EnemyCount[3], count);
  }
  QTest::keyClick(&grid, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(&grid, Qt::Key_Down);
  EXPECT_EQ(dialog.Options().EnemyCount, (TEnemyCounts{1, 0, 0, 1, 0, 1}));
}

}  // namespace
}  // namespace karto

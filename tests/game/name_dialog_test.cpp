// The name for a new high score: what each way of closing the dialog leaves as the name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "game/windows/name_dialog.h"

namespace tarnvik {
namespace {

struct TCase {
  const char* Name;
  std::function<void(QLineEdit& edit, QPushButton& ok, QPushButton& reset, QDialog& dialog)> Do;
  QString Expected;
};

TEST(NameDialog, GivesTheTypedNameOnlyThroughItsOkButton) {
  const std::vector<TCase> cases{
      {"typed after the name",
       [](auto& edit, auto& ok, auto&, auto&) {
         QTest::keyClicks(&edit, "xyz");
         ok.click();
       },
       "Stigxyz"},
      {"cleared",
       [](auto& edit, auto& ok, auto&, auto&) {
         edit.clear();
         ok.click();
       },
       ""},
      {"typed, then reset",
       [](auto& edit, auto& ok, auto& reset, auto&) {
         QTest::keyClicks(&edit, "xyz");
         reset.click();
         ok.click();
       },
       "Stig"},
      {"typed, then closed",
       [](auto& edit, auto&, auto&, auto& dialog) {
         QTest::keyClicks(&edit, "xyz");
         dialog.close();
       },
       "Stig"},
      {"typed, Esc, then OK",
       [](auto& edit, auto& ok, auto&, auto& dialog) {
         QTest::keyClicks(&edit, "xyz");
         QTest::keyClick(&edit, Qt::Key_Escape);
         if (dialog.isVisible()) ok.click();
       },
       "Stigxyz"},
      {"only plain characters typed",
       [](auto& edit, auto& ok, auto&, auto&) {
         for (const char* typed : {"a", "\u00e9", "\u4e2d", "b"}) {
           QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(typed));
           QApplication::sendEvent(&edit, &press);
         }
         ok.click();
       },
       "Stigab"},
      {"control keys and a paste",
       [](auto& edit, auto& ok, auto&, auto&) {
         QApplication::clipboard()->setText(QString::fromUtf8("名\tX"));
         for (const Qt::Key key : {Qt::Key_A, Qt::Key_V, Qt::Key_X, Qt::Key_Z})
           QTest::keyClick(&edit, key, Qt::ControlModifier);
         QTest::keyClicks(&edit, "y");
         QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
         ok.click();
       },
       "StigyX"},
      {"Enter",
       [](auto& edit, auto&, auto&, auto&) {
         QTest::keyClicks(&edit, "!");
         QTest::keyClick(&edit, Qt::Key_Return);
       },
       "Stig!"},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Name);
    TfmInputName dialog(nullptr);
    dialog.SetPlayerName("Stig");
    auto* edit = dialog.findChild<QLineEdit*>();
    QPushButton* ok = nullptr;
    QPushButton* reset = nullptr;
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
      (button->text() == "确认" ? ok : reset) = button;
    ASSERT_TRUE(edit && ok && reset);
    QTimer::singleShot(50, &dialog, [&] { test.Do(*edit, *ok, *reset, dialog); });
    QTimer::singleShot(5000, &dialog, &QDialog::reject);
    dialog.exec();
    EXPECT_EQ(dialog.PlayerName(), test.Expected);
  }
}

}  // namespace
}  // namespace tarnvik

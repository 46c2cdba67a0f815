#include <gmock/gmock.h>

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTextDocumentFragment>
#include <QThread>

#include "platform/forms/application.h"
#include "platform/forms/ascii_edit.h"
#include "platform/forms/dx_timer.h"
#include "platform/forms/guard.h"
#include "platform/forms/message_box.h"
#include "platform/forms/plain_text.h"

namespace tarnvik {
namespace {

// Runs `action` on the next message box, for as long as the returned watcher lives.
[[nodiscard]] std::unique_ptr<QTimer> OnMessageBox(const std::function<void(QMessageBox&)>& action) {
  auto watcher = std::make_unique<QTimer>();
  watcher->callOnTimeout([action] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) action(*box);
  });
  watcher->start(1);
  return watcher;
}

TEST(MessageBox, ShowsPlainTextAndButtonsInTheApplicationsLanguage) {
  for (const auto& [language, no] : {std::pair{TLanguage::Chinese, "否(&N)"}, {TLanguage::English, "&No"}}) {
    SetUpApplication("Tarnvik", language);
    const std::string expected = no;
    const auto watcher = OnMessageBox([&](QMessageBox& box) {
      EXPECT_EQ(box.textFormat(), Qt::PlainText);
      EXPECT_EQ(box.defaultButton()->text().toStdString(), expected);
      EXPECT_EQ(QApplication::translate("QPlatformTheme", "Cancel") == "Cancel", expected == "&No");
      box.button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(ShowMessageBox(nullptr, "<b>", "", {TBoxButtons::YesNo, TBoxIcon::Question, true}),
              TBoxAnswer::Yes);
  }
}

TEST(MessageBox, ClosingItOrDestroyingItsOwnerIsNo) {
  auto owner = std::make_unique<QWidget>();
  auto watcher = OnMessageBox([](QMessageBox& box) { box.close(); });
  EXPECT_EQ(ShowMessageBox(owner.get(), "?", "", {TBoxButtons::YesNo}), TBoxAnswer::No);
  watcher = OnMessageBox([&](QMessageBox&) { owner.reset(); });
  EXPECT_EQ(ShowMessageBox(owner.get(), "?", "", {TBoxButtons::YesNo}), TBoxAnswer::No);
}

TEST(PlainText, MarkupAndAmpersandsStayAsTyped) {
  const std::string name = "<b>R&D</b>";
  EXPECT_TRUE(QKeySequence::mnemonic(PlainCaption(name)).isEmpty());
  EXPECT_EQ(QTextDocumentFragment::fromHtml(PlainToolTip(name)).toPlainText().toStdString(), name);
}

TEST(AsciiEdit, WhatThePlayerAddsIsPlainAsciiByEveryWay) {
  struct TCase {
    TAsciiEdit::TGiven Given;
    QString Shown;
  };
  for (const auto& [given, shown] :
       {TCase{TAsciiEdit::TGiven::Kept, "Åsa\t1"}, {TAsciiEdit::TGiven::Stripped, "sa1"}}) {
    SCOPED_TRACE(shown.toStdString());
    TAsciiEdit edit(nullptr, given);
    edit.setFixedWidth(300);
    edit.show();
    edit.ShowName("Åsa\t1");
    EXPECT_EQ(edit.text(), shown);
    QApplication::clipboard()->setText("名\tX");

    // As the keyboard gives them, and as a test tool does.
    for (const auto& [key, text] : {std::pair{Qt::Key_V, "\x16"}, {Qt::Key_A, "\x01"}, {Qt::Key_X, "x"}}) {
      QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier, QString::fromLatin1(text));
      QApplication::sendEvent(&edit, &press);
    }
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(&edit, "b");
    QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    const QString pasteKey = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    const auto actions = menu->actions();
    const auto paste =
        std::ranges::find_if(actions, [&](QAction* action) { return action->text().endsWith(pasteKey); });
    ASSERT_NE(paste, actions.end());
    (*paste)->trigger();
    QMimeData dropped;
    dropped.setText("中\nZ");
    const QPoint end(edit.width() - 1, edit.height() / 2);
    QDragEnterEvent enter(end, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QDragMoveEvent move(end, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QDropEvent drop(end, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    for (QEvent* event : std::initializer_list<QEvent*>{&enter, &move, &drop})
      QApplication::sendEvent(&edit, event);
    EXPECT_EQ(edit.text(), shown + "bXXZ");
  }
}

TEST(Timer, AnExceptionIsShownAnAbortIsNotAndTheTimerGoesOn) {
  std::vector<std::string> shown;
  const auto watcher = OnMessageBox([&](QMessageBox& box) {
    shown.push_back(box.text().toStdString());
    box.close();
  });
  TDXTimer timer(5);
  int calls = 0;
  timer.OnTimer = [&](int) {
    if (++calls == 1) throw std::runtime_error("坏了");
    throw EAbort();
  };
  timer.SetEnabled(true);
  EXPECT_TRUE(QTest::qWaitFor([&] { return calls >= 3 && !shown.empty(); }));
  EXPECT_THAT(shown, testing::ElementsAre("坏了"));
}

TEST(Timer, StandsStillUnderBoxesAndStockDialogsAndThenReportsTheLag) {
  QMessageBox box;
  QFileDialog files;
  QColorDialog colours;
  for (QDialog* dialog : std::initializer_list<QDialog*>{&box, &files, &colours}) {
    std::vector<int> lags;
    TDXTimer timer(5);
    timer.OnTimer = [&](int lag) { lags.push_back(lag); };
    timer.SetEnabled(true);
    dialog->open();
    QThread::msleep(60);
    QTest::qWait(30);
    EXPECT_THAT(lags, testing::IsEmpty());
    dialog->hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lags.empty(); }));
    EXPECT_GE(lags.front(), 12);
  }
}

TEST(Timer, RunsUnderAModalFormThatItOpenedItself) {
  QDialog form;
  TDXTimer timer(5);
  int result = -1;
  timer.OnTimer = [&](int) {
    if (form.isVisible()) {
      timer.SetEnabled(false);
      form.accept();
    } else {
      result = form.exec();
    }
  };
  QTimer::singleShot(3000, &form, &QDialog::reject);
  timer.SetEnabled(true);
  EXPECT_TRUE(QTest::qWaitFor([&] { return result != -1; }));
  EXPECT_EQ(result, QDialog::Accepted);
}

TEST(Timer, SleepsBetweenCallsAndDoesNotCountTimeSpentDisabled) {
  TDXTimer timer(0);
  QEventLoop loop;
  int lagSum = 0;
  timer.OnTimer = [&](int lag) {
    lagSum += lag;
    if (timer.FrameRate() != 0) loop.quit();
  };
  QThread::msleep(50);
  QElapsedTimer clock;
  clock.start();
  const std::clock_t processorStart = std::clock();
  timer.SetEnabled(true);
  loop.exec();
  EXPECT_GE(lagSum, 1000);
  EXPECT_LE(lagSum, clock.elapsed() + 25);
  EXPECT_LE(timer.FrameRate(), 101);
  EXPECT_LT(std::clock() - processorStart, CLOCKS_PER_SEC / 2);
}

TEST(Timer, ReportsEachChangeOfActivationOnce) {
  TDXTimer timer;
  Q_EMIT qApp->applicationStateChanged(Qt::ApplicationInactive);
  std::string events;
  timer.OnActivate = [&] { events += "on "; };
  timer.OnDeactivate = [&] { events += "off "; };
  for (const auto state : {Qt::ApplicationActive, Qt::ApplicationInactive, Qt::ApplicationHidden}) {
    Q_EMIT qApp->applicationStateChanged(state);
  }
  EXPECT_EQ(events, "on off ");
}

}  // namespace
}  // namespace tarnvik

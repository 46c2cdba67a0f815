#include "game/windows/name_dialog.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include "platform/forms/application.h"
#include "platform/forms/ascii_edit.h"

namespace tarnvik {

TfmInputName::TfmInputName(QWidget* owner)
    : QDialog(owner, Qt::WindowStaysOnTopHint), Edit1(new TAsciiEdit(this, TAsciiEdit::TGiven::Kept)) {
  setWindowTitle("输入玩家的名字");
  setFont(NamedFont("宋体", 16));

  auto* label = new QLabel("打得漂亮，您的成绩进入积分榜的十强，请在这里留下您的大名：", this);
  label->setWordWrap(true);
  label->setMinimumWidth(300);
  auto* ok = new QPushButton("确认", this);
  ok->setDefault(true);
  auto* reset = new QPushButton(style()->standardIcon(QStyle::SP_BrowserReload), "&重设", this);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(reset);
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->setSpacing(12);
  layout->addWidget(label);
  layout->addWidget(Edit1);
  layout->addLayout(buttons);

  connect(ok, &QPushButton::clicked, this, [this] {
    FPlayerName = Edit1->text();
    accept();
  });
  connect(reset, &QPushButton::clicked, this, [this] {
    Edit1->ShowName(FPlayerName);
    Edit1->setFocus();
  });
  Edit1->setFocus();
}

// There is no Cancel: a player who presses Esc out of habit is still asked for the name.
void TfmInputName::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) return;
  QDialog::keyPressEvent(event);
}

// Typing goes on after the name; it does not replace it. The edit selects its text as it takes the focus, so
// the cursor is put at the end once that is over.
void TfmInputName::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  QTimer::singleShot(0, Edit1, [edit = Edit1] {
    edit->deselect();
    edit->end(false);
  });
}

void TfmInputName::SetPlayerName(const QString& name) {
  FPlayerName = name;
  Edit1->ShowName(name);
}

}  // namespace tarnvik

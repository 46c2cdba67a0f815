#include "net/input_box.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "base/date_time.h"
#include "platform/forms/plain_text.h"

namespace tarnvik {

namespace {

constexpr TColor HeadingGrey = 0xA0A0A0;
constexpr const char* Indent = "    ";

constexpr const char* StartTexts[] = {
    "看好老家啊！", "危险，小心子弹！", "有好宝物，快去捡  :)",    "厉害！", "I 服了 U ……",
    "太菜了……  :(", "YES！！！",        "Sorry，都是我的错……  :P",
};

// The sixteen plain colours of the picker, $BBGGRR.
constexpr TColor PickerColors[] = {
    0xFFFFFF, 0xC0C0C0, 0x808080, 0x000000, 0x0000FF, 0x000080, 0x00FFFF, 0x008080,
    0x00FF00, 0x008000, 0xFFFF00, 0x808000, 0xFF0000, 0x800000, 0xFF00FF, 0x800080,
};

QColor ToQColor(TColor color) {
  return {RedOf(color), GreenOf(color), BlueOf(color)};
}

std::uint32_t SystemTicks() {
  static QElapsedTimer timer = [] {
    QElapsedTimer started;
    started.start();
    return started;
  }();
  return static_cast<std::uint32_t>(timer.elapsed());
}

bool NoModifier(const QKeyEvent& event) {
  return (event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
}

bool CtrlOnly(const QKeyEvent& event) {
  return (event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) ==
         Qt::ControlModifier;
}

}  // namespace

std::string TrimChat(const std::string& text) {
  const auto blank = [](unsigned char c) { return c <= ' ' || c == 127; };
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && blank(static_cast<unsigned char>(text[first]))) ++first;
  while (last > first && blank(static_cast<unsigned char>(text[last - 1]))) --last;
  return text.substr(first, last - first);
}

TfmInputBox::TfmInputBox(QWidget* owner)
    : QDialog(owner),
      TickCount(SystemTicks),
      MsecsSinceEpoch([] { return QDateTime::currentMSecsSinceEpoch(); }) {
  setObjectName("fmInputBox");
  setWindowTitle("发送信息");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
  QFont font("宋体");
  font.setPixelSize(13);
  setFont(font);

  auto* fpUp = new QFrame(this);
  fpUp->setObjectName("fpUp");
  fpUp->setFixedSize(440, 65);
  fcbxPlayerMsg = new QComboBox(fpUp);
  fcbxPlayerMsg->setObjectName("fcbxPlayerMsg");
  fcbxPlayerMsg->setEditable(true);
  fcbxPlayerMsg->setInsertPolicy(QComboBox::NoInsert);
  fcbxPlayerMsg->lineEdit()->setMaxLength(MaxTextLength);
  fcbxPlayerMsg->setToolTip(PlainToolTip("要清除信息列表，请按 Ctrl+Del 。（保留最近使用的10条）"));
  for (const char* text : StartTexts) fcbxPlayerMsg->addItem(ToQString(text));

  auto* label1 = new QLabel("玩家", fpUp);
  fcbxPlayers = new QComboBox(fpUp);
  fcbxPlayers->setObjectName("fcbxPlayers");
  auto* label2 = new QLabel("颜色", fpUp);
  fccbxColor = new QComboBox(fpUp);
  fccbxColor->setObjectName("fccbxColor");
  for (const TColor color : PickerColors) {
    QPixmap swatch(28, 12);
    swatch.fill(ToQColor(color));
    fccbxColor->addItem(QIcon(swatch), QString(), QVariant::fromValue<uint>(color));
  }
  fccbxColor->setIconSize({28, 12});

  fbOK = new QPushButton("发送", fpUp);
  fbOK->setObjectName("fbOK");
  fbOK->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
  fbOK->setDefault(true);
  fbOK->setEnabled(false);
  fbCancel = new QPushButton("取消", fpUp);
  fbCancel->setObjectName("fbCancel");
  fbShowHistory = new QPushButton(fpUp);
  fbShowHistory->setObjectName("fbShowHistory");
  fbShowHistory->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  fbShowHistory->setCheckable(true);
  fbShowHistory->setToolTip(PlainToolTip("历史消息 (F12)"));

  auto* row1 = new QHBoxLayout;
  row1->addWidget(fcbxPlayerMsg, 1);
  row1->addWidget(fbOK);
  row1->addWidget(fbCancel);
  auto* row2 = new QHBoxLayout;
  row2->addWidget(label1);
  row2->addWidget(fcbxPlayers, 1);
  row2->addWidget(label2);
  row2->addWidget(fccbxColor);
  row2->addWidget(fbShowHistory);
  auto* up = new QVBoxLayout(fpUp);
  up->setContentsMargins(6, 6, 6, 6);
  up->setSpacing(6);
  up->addLayout(row1);
  up->addLayout(row2);

  fpDown = new QFrame(this);
  fpDown->setObjectName("fpDown");
  fpDown->setFixedWidth(440);
  fmmHistory = new QPlainTextEdit(fpDown);
  fmmHistory->setObjectName("fmmHistory");
  fmmHistory->setReadOnly(true);
  fmmHistory->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  fmmHistory->setToolTip(PlainToolTip("要清除历史信息，请按 Ctrl+Del 。（保留最近收发的10条）"));
  auto* down = new QVBoxLayout(fpDown);
  down->addWidget(fmmHistory);
  fpDown->setFixedHeight(215);
  fpDown->hide();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(fpUp);
  layout->addWidget(fpDown);

  // The box sees every key before the control that has the focus, so that Enter sends from anywhere in it,
  // also from a focused Cancel or history button.
  QWidget* const controls[] = {
      fcbxPlayerMsg, fcbxPlayerMsg->lineEdit(), fcbxPlayers, fccbxColor, fbOK, fbCancel, fbShowHistory,
      fmmHistory};
  for (QWidget* control : controls) control->installEventFilter(this);

  connect(fcbxPlayerMsg, &QComboBox::editTextChanged, this, [this] { fcbxPlayerMsgChange(); });
  connect(fbOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(fbCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(fbShowHistory, &QPushButton::clicked, this, [this] { fbShowHistoryClick(); });
}

void TfmInputBox::fcbxPlayerMsgChange() {
  fbOK->setEnabled(!TrimmedText().empty());
}

std::string TfmInputBox::Text() const {
  return fcbxPlayerMsg->currentText().toStdString();
}

std::string TfmInputBox::TrimmedText() const {
  return TrimChat(Text());
}

void TfmInputBox::SelectFirstText() {
  if (fcbxPlayerMsg->count() > 0) {
    fcbxPlayerMsg->setCurrentIndex(0);
    fcbxPlayerMsg->setEditText(fcbxPlayerMsg->itemText(0));
  }
  fcbxPlayerMsgChange();
}

void TfmInputBox::RememberText(const std::string& text) {
  const QString entry = ToQString(text);
  const int found = fcbxPlayerMsg->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (found >= 0) fcbxPlayerMsg->removeItem(found);
  fcbxPlayerMsg->insertItem(0, entry);
}

void TfmInputBox::ClearPlayers() {
  fcbxPlayers->clear();
}

void TfmInputBox::AddPlayer(const std::string& name, std::int32_t id, bool selected) {
  fcbxPlayers->addItem(ToQString(name), id);
  if (selected) fcbxPlayers->setCurrentIndex(fcbxPlayers->count() - 1);
}

std::int32_t TfmInputBox::SelectedPlayer() const {
  return fcbxPlayers->currentIndex() < 0 ? 0 : fcbxPlayers->currentData().toInt();
}

std::string TfmInputBox::SelectedPlayerName() const {
  return fcbxPlayers->currentText().toStdString();
}

TColor TfmInputBox::SelectedColor() const {
  return fccbxColor->currentData().toUInt();
}

void TfmInputBox::AddMessage(const std::string& name, const std::string& text, TColor color) {
  FMessages.push_back({name, text, color, TickCount()});
  if (!fpDown->isHidden()) InsertHistoryLines(FMessages.back(), MsecsSinceEpoch());
}

// Newest first: the heading stands above its text.
void TfmInputBox::InsertHistoryLines(const TPlayerMsgRec& message, std::int64_t addedAt) {
  const QString time = ToQString(FormatTimeOfDay(DateTimeFromMSecsSinceEpoch(addedAt)));
  const QString heading = "时间：" + time + Indent + ToQString(message.Name);
  const QString text = QString(Indent) + ToQString(message.Text);
  QString all = fmmHistory->toPlainText();
  all = heading + "\n" + text + (all.isEmpty() ? "" : "\n" + all);
  fmmHistory->setPlainText(all);
}

// Each age counts from now; a maximum age longer than the clock has run reaches back to its start.
std::vector<TMessageLine> TfmInputBox::GetRecentMessages(int maxLines, std::uint32_t maxAgeMs) const {
  std::vector<TMessageLine> lines;
  const std::uint32_t now = TickCount();
  const std::uint32_t threshold = maxAgeMs == 0 || maxAgeMs > now ? 0 : now - maxAgeMs;
  for (auto message = FMessages.rbegin(); message != FMessages.rend(); ++message) {
    if (message->Tick < threshold) continue;
    lines.push_back({message->Name, HeadingGrey});
    lines.push_back({Indent + message->Text, message->Color});
    if (static_cast<int>(lines.size()) > maxLines) break;
  }
  return lines;
}

void TfmInputBox::fbShowHistoryClick() {
  fmmHistory->clear();
  if (!fbShowHistory->isChecked()) {
    fpDown->hide();
    return;
  }
  const std::uint32_t ticks = TickCount();
  const std::int64_t now = MsecsSinceEpoch();
  // Oldest first, each put on top, so the newest ends up first.
  for (const TPlayerMsgRec& message : FMessages) {
    InsertHistoryLines(message, now - static_cast<std::int64_t>(ticks - message.Tick));
  }
  fpDown->show();
}

void TfmInputBox::TrimTextList() {
  while (fcbxPlayerMsg->count() > KeptEntries) fcbxPlayerMsg->removeItem(fcbxPlayerMsg->count() - 1);
}

void TfmInputBox::TrimHistory() {
  if (FMessages.size() <= static_cast<std::size_t>(KeptEntries)) return;
  FMessages.erase(FMessages.begin(), FMessages.end() - KeptEntries);
  fbShowHistoryClick();
}

bool TfmInputBox::FormKeyDown(QKeyEvent& event) {
  if (event.isAutoRepeat() || !NoModifier(event)) return false;
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      accept();  // also while the send button is disabled: the caller decides what goes out
      return true;
    case Qt::Key_Escape:
      reject();
      return true;
    case Qt::Key_F12:
      fbShowHistory->click();
      return true;
    default:
      return false;
  }
}

bool TfmInputBox::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto& key = static_cast<QKeyEvent&>(*event);
  if (key.key() == Qt::Key_Delete && CtrlOnly(key)) {
    if (watched == fmmHistory) {
      TrimHistory();
      return true;
    }
    if (watched == fcbxPlayerMsg || watched == fcbxPlayerMsg->lineEdit()) {
      TrimTextList();
      return true;
    }
  }
  return FormKeyDown(key) || QDialog::eventFilter(watched, event);
}

void TfmInputBox::keyPressEvent(QKeyEvent* event) {
  if (!FormKeyDown(*event)) QDialog::keyPressEvent(event);
}

}  // namespace tarnvik

#include "game/windows/option_form.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "game/windows/key_grid.h"
#include "game/windows/network_page.h"
#include "platform/forms/application.h"
#include "platform/forms/ascii_edit.h"
#include "platform/forms/message_box.h"
#include "platform/forms/plain_text.h"
#include "platform/forms/step_spin_box.h"
#include "platform/session/local_address.h"

namespace tarnvik {
namespace {

constexpr int NameEditLength = 14;
constexpr int CreditDigits = 2;
constexpr const char* DifficultyNames[] = {"极容易", "容易", "中等", "困难", "极困难"};

QLabel* Note(QWidget* parent, const char* text) {
  auto* label = new QLabel(parent);
  SetPlainText(*label, text);
  label->setWordWrap(true);
  return label;
}

TAsciiEdit* NameEdit(QWidget* parent, const char* name) {
  auto* edit = new TAsciiEdit(parent, TAsciiEdit::TGiven::Stripped);
  edit->setMaxLength(NameEditLength);
  edit->setText(name);
  return edit;
}

// The file keeps one character more than a player may type; a name that long still comes back whole.
void ShowName(QLineEdit& edit, const std::string& gbk) {
  const QString name = ToQString(GbkToUtf8(gbk));
  edit.setMaxLength(std::max(NameEditLength, static_cast<int>(name.size())));
  edit.setText(name);
}

QSlider* Slider(QWidget* parent, TRange range, int position) {
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setRange(range.Min, range.Max);
  slider->setValue(position);
  slider->setTickPosition(QSlider::TicksBelow);
  slider->setPageStep(1);
  return slider;
}

QCheckBox* Box(QWidget* parent, const char* caption, bool checked) {
  auto* box = new QCheckBox(PlainCaption(caption), parent);
  box->setChecked(checked);
  return box;
}

// The captions line their keys up with blanks, which only works where a Chinese character is exactly two
// blanks wide; a column of its own keeps the keys in line in any font.
void AddAligned(QGridLayout& grid, QCheckBox& box) {
  const QString caption = box.text();
  const qsizetype gap = caption.indexOf("  ");
  const int row = grid.rowCount();
  if (gap < 0) {
    grid.addWidget(&box, row, 0, 1, 2);
    return;
  }
  box.setText(caption.left(gap));
  auto* key = new QLabel(caption.mid(gap).trimmed(), box.parentWidget());
  key->setTextFormat(Qt::PlainText);
  grid.addWidget(&box, row, 0);
  grid.addWidget(key, row, 1);
}

}  // namespace

TfmOption::TfmOption(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
  setWindowTitle("游戏选项");
  setFont(NamedFont("宋体", 14));

  PageControl1 = new QTabWidget(this);
  tsNetwork = MakeNetworkPage();
  tsOption = MakeOptionPage();
  tsControl = MakeControlPage();
  tsPerform = MakePerformPage();
  tsAbout = MakeAboutPage();
  PageControl1->addTab(tsNetwork, "联网");
  PageControl1->addTab(tsOption, "杂项");
  PageControl1->addTab(tsControl, "控制");
  PageControl1->addTab(tsPerform, "性能");
  PageControl1->addTab(tsAbout, "关于");

  OKBtn = new QPushButton("确认", this);
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton("取消", this);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  auto* foot = new QLabel(this);
  SetPlainText(*foot, "F9 在游戏中随时打开本窗口。");
  foot->setEnabled(false);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(foot);
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(PageControl1);
  layout->addLayout(buttons);

  // Stays in reach when the player comes back from another program.
  connect(qApp, &QApplication::applicationStateChanged, this, [this] {
    if (isVisible()) raise();
  });
  setTabOrder(PageControl1, OKBtn);
  setTabOrder(OKBtn, CancelBtn);
}

QWidget* TfmOption::MakeNetworkPage() {
  auto* page = new QWidget(this);
  gbNetwork = new TNetworkPage(page);
  SpeedButton1 = new QToolButton(page);
  SpeedButton1->setText("信息");
  SpeedButton1->setToolTip(PlainToolTip("获得本地 IP 地址以及其他信息"));
  connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
  auto* foot = new QHBoxLayout;
  foot->addWidget(Note(page, "按下玩家的名字，可以踢走该玩家。在点击 [确认] 后，选项才会生效。"), 1);
  foot->addWidget(SpeedButton1, 0, Qt::AlignTop);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(gbNetwork);
  layout->addLayout(foot);
  return page;
}

QWidget* TfmOption::MakeOptionPage() {
  auto* page = new QWidget(this);
  auto* difficulty = new QGroupBox(PlainCaption("难度"), page);
  auto* difficultyLayout = new QVBoxLayout(difficulty);
  rgDifficult = new QButtonGroup(page);
  for (int index = 0; index < static_cast<int>(std::size(DifficultyNames)); ++index) {
    auto* item = new QRadioButton(PlainCaption(DifficultyNames[index]), difficulty);
    rgDifficult->addButton(item, index);
    difficultyLayout->addWidget(item);
  }
  rgDifficult->button(TOptionData{}.Difficulty)->setChecked(true);

  udCreditCount = new TStepSpinBox(page, CreditRange.Min, CreditRange.Max, CreditDigits);
  udCreditCount->setValue(TOptionData{}.Credit);
  edPlayer1 = NameEdit(page, "Player1");
  edPlayer2 = NameEdit(page, "Player2");
  auto* fields = new QFormLayout;
  const auto addRow = [&](const char* caption, QWidget* field) {
    auto* label = new QLabel(page);
    label->setBuddy(field);
    label->setText(ToQString(caption));
    fields->addRow(label, field);
  };
  addRow("投币次数(&C)：", udCreditCount);
  addRow("玩家 1 的名字(&1)：", edPlayer1);
  addRow("玩家 2 的名字(&2)：", edPlayer2);

  auto* columns = new QHBoxLayout;
  columns->addWidget(difficulty);
  columns->addLayout(fields, 1);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(columns);
  layout->addStretch();
  layout->addWidget(Note(page, "除名字外，选项在重新游戏时起作用。"));
  return page;
}

QWidget* TfmOption::MakeControlPage() {
  auto* page = new QWidget(this);
  sgControl = new TKeyGrid(page);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(sgControl, 0, Qt::AlignHCenter);
  layout->addWidget(Note(page, "选中一格，然后按下要用的键；再按一次同一个键可以取消它。"));
  layout->addStretch();
  return page;
}

QWidget* TfmOption::MakePerformPage() {
  auto* page = new QWidget(this);
  cbDoDrawEx = Box(page, "使用半透明的屏幕指示       (F7)", true);
  cbShowFPS = Box(page, "显示帧数 (FPS)             (F5)", false);
  cbTimeMode = Box(page, "无限制帧数                 (F6)", true);
  cbAutoPause = Box(page, "自动暂停游戏               (F8)", false);
  cbShowMsg = Box(page, "显示玩家发送的信息         (F11)", true);
  tbGameSpeed = Slider(page, GameSpeedRange, 0);
  tbShadowAlpha = Slider(page, ShadowStepRange, 5);
  tbNetworkSpeed = Slider(page, NetworkSpeedRange, 2);
  Label12 = new QLabel(page);
  Label15 = new QLabel(page);
  auto* Label10 = new QLabel(page);
  SetPlainText(*Label10, "影子不透明度：");
  const auto showGameSpeed = [this](int position) {
    SetPlainText(*Label12, Format("游戏速度：%3d%%", GameSpeedPercent(position)));
  };
  const auto showNetworkSpeed = [this](int position) {
    SetPlainText(*Label15, Format("网络速度：%2dFPS", (position + 2) * 5));
  };
  connect(tbGameSpeed, &QSlider::valueChanged, this, showGameSpeed);
  connect(tbNetworkSpeed, &QSlider::valueChanged, this, showNetworkSpeed);
  showGameSpeed(tbGameSpeed->value());
  showNetworkSpeed(tbNetworkSpeed->value());

  auto* sliders = new QGridLayout;
  int row = 0;
  for (const auto& [label, slider] : {std::pair{Label12, tbGameSpeed}, std::pair{Label10, tbShadowAlpha},
                                      std::pair{Label15, tbNetworkSpeed}}) {
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance("网络速度：50FPS  "));
    sliders->addWidget(label, row, 0);
    sliders->addWidget(slider, row++, 1);
  }
  auto* boxes = new QGridLayout;
  boxes->setHorizontalSpacing(24);
  for (QCheckBox* box : {cbShowFPS, cbTimeMode, cbDoDrawEx, cbAutoPause, cbShowMsg}) AddAligned(*boxes, *box);
  boxes->setColumnStretch(2, 1);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(boxes);
  layout->addSpacing(8);
  layout->addLayout(sliders);
  layout->addStretch();
  return page;
}

QWidget* TfmOption::MakeAboutPage() {
  auto* page = new QWidget(this);
  auto* title = new QLabel(page);
  SetPlainText(*title, "Tarnvik 坦克大战");
  QFont big = title->font();
  big.setPixelSize(24);
  big.setBold(true);
  title->setFont(big);
  auto* version = new QLabel(page);
  SetPlainText(*version, "版本 " TARNVIK_VERSION);
  auto* layout = new QVBoxLayout(page);
  layout->addStretch();
  layout->addWidget(title, 0, Qt::AlignHCenter);
  layout->addWidget(version, 0, Qt::AlignHCenter);
  layout->addSpacing(12);
  layout->addWidget(
      Note(page, "守住你的军旗，击退一波又一波的敌军坦克。一人、两人同屏，或者在网络上与朋友并肩作战。"));
  layout->addStretch();
  return page;
}

void TfmOption::ShowOptions(const TOptionData& options) {
  ShowName(*edPlayer1, options.PlayerNames[0]);
  ShowName(*edPlayer2, options.PlayerNames[1]);
  udCreditCount->setValue(static_cast<std::uint16_t>(options.Credit));
  if (QAbstractButton* item = rgDifficult->button(options.Difficulty)) item->setChecked(true);
  cbDoDrawEx->setChecked(options.DoDrawEx);
  cbShowFPS->setChecked(options.ShowFPS);
  cbAutoPause->setChecked(options.AutoPause);
  cbTimeMode->setChecked(!options.MoveMode);
  cbShowMsg->setChecked(options.ShowMsg);
  tbGameSpeed->setValue(options.GameSpeed);
  tbShadowAlpha->setValue(ShadowSteps(options.ShadowAlpha));
  tbNetworkSpeed->setValue(options.NetworkSpeed);
  ShowInput(0, options.Input1);
  ShowInput(1, options.Input2);
}

void TfmOption::ReadOptions(TOptionData& options) const {
  options.PlayerNames = {Utf8ToGbk(edPlayer1->text().toStdString()),
                         Utf8ToGbk(edPlayer2->text().toStdString())};
  options.Credit = udCreditCount->value();
  options.Difficulty = rgDifficult->checkedId();
  options.DoDrawEx = cbDoDrawEx->isChecked();
  options.ShadowAlpha = tbShadowAlpha->value() * ShadowAlphaStep;
  options.NetworkSpeed = tbNetworkSpeed->value();
  options.ShowFPS = cbShowFPS->isChecked();
  options.AutoPause = cbAutoPause->isChecked();
  options.MoveMode = !cbTimeMode->isChecked();
  options.ShowMsg = cbShowMsg->isChecked();
  options.GameSpeed = tbGameSpeed->value();
  StoreInput(0, options.Input1);
  StoreInput(1, options.Input2);
}

void TfmOption::ShowInput(int index, const TDXInput& input) {
  sgControl->ShowInput(index, input);
}

void TfmOption::StoreInput(int index, TDXInput& input) const {
  sgControl->StoreInput(index, input);
}

void TfmOption::ShowNetworkPage(const TNetworkSession& session, const TPlayerRights& defaults) {
  gbNetwork->ShowNetworkPage(session, defaults);
}

void TfmOption::ReadNetworkPage(TNetworkSession& session, TPlayerRights& defaults) const {
  gbNetwork->ReadNetworkPage(session, defaults);
}

void TfmOption::SetNetworkPageVisible(bool visible) {
  PageControl1->setTabVisible(PageControl1->indexOf(tsNetwork), visible);
  PageControl1->setCurrentWidget(visible ? tsNetwork : tsOption);
}

void TfmOption::EnableControlsByTag(bool enabled, int tag) {
  gbNetwork->EnableControlsByTag(enabled, tag);
}

void TfmOption::SpeedButton1Click() {
  std::string text = "你可以在游戏中按[F12]发送信息。";
  if (const auto address = LocalHostAddress()) text = "你的主机地址是：" + *address + "\n" + text;
  ShowMessageBox(this, text, "Tarnvik 联网 相关信息", {.Icon = TBoxIcon::Information});
}

}  // namespace tarnvik

#include "net/dx_play_form.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>

#include "platform/forms/application.h"
#include "platform/forms/ascii_edit.h"
#include "platform/forms/guard.h"

namespace tarnvik {

namespace {

constexpr int PlayerListDelay = 200;
constexpr int MaxSessionNameLength = 1024;
constexpr int MaxTypedNameLength = 14;

QLabel* Text(const char* text, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

bool IsEnter(QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

TDXPlayForm::TDXPlayForm(TDXPlay& play, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      FDXPlay(play),
      DXPaintBox1(new QLabel(this)),
      Notebook(new QStackedWidget(this)),
      BackButton(new QPushButton("< 上一步(&B)", this)),
      NextButton(new QPushButton("下一步(&N) >", this)),
      CancelButton(new QPushButton("取消", this)),
      JoinGameGetPlayerListTimer(new QTimer(this)) {
  setWindowTitle("Tarnvik  通讯设置……");
  setFont(NamedFont("宋体", 16));
  setFixedSize(500, 282);
  DXPaintBox1->setFixedSize(138, 208);
  DXPaintBox1->setPixmap(QPixmap(":/ui/wizard.png"));
  BuildProviderPage();
  BuildSessionTypePage();
  BuildSessionNewPage();
  BuildSessionJoinPage();
  JoinGameGetPlayerListTimer->setInterval(PlayerListDelay);

  auto* top = new QHBoxLayout;
  top->addWidget(DXPaintBox1, 0, Qt::AlignTop);
  top->addWidget(Notebook, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* button : {BackButton, NextButton, CancelButton}) {
    // Enter belongs to the fields; only their own handlers may press Next with it.
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(buttons);
  Connect();
  NameControls();
}

// The names by which the handlers are known, for whoever drives the wizard from outside.
void TDXPlayForm::NameControls() {
  const std::pair<QObject*, const char*> names[] = {
      {DXPaintBox1, "DXPaintBox1"},
      {Notebook, "Notebook"},
      {ProviderList, "ProviderList"},
      {NewGame, "NewGame"},
      {JoinGame, "JoinGame"},
      {NewGameSessionName, "NewGameSessionName"},
      {NewGamePlayerName, "NewGamePlayerName"},
      {JoinGameSessionList, "JoinGameSessionList"},
      {JoinGamePlayerList, "JoinGamePlayerList"},
      {JoinGamePlayerName, "JoinGamePlayerName"},
      {BackButton, "BackButton"},
      {NextButton, "NextButton"},
      {CancelButton, "CancelButton"},
      {JoinGameGetPlayerListTimer, "JoinGameGetPlayerListTimer"}};
  for (const auto& [object, name] : names) object->setObjectName(name);
}

QWidget* TDXPlayForm::AddPage(const char* name, const char* text) {
  auto* page = new QWidget(Notebook);
  page->setObjectName(name);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Text(text, page));
  Notebook->addWidget(page);
  return page;
}

void TDXPlayForm::BuildProviderPage() {
  QWidget* page = AddPage("SelectProvider", "请选择一种通讯方式：");
  ProviderList = new QListWidget(page);
  page->layout()->addWidget(ProviderList);
}

void TDXPlayForm::BuildSessionTypePage() {
  QWidget* page = AddPage("SessionType", "请指定游戏开始的方式：");
  NewGame = new QRadioButton("开始一个新游戏", page);
  NewGame->setChecked(true);
  JoinGame = new QRadioButton("加入一个已经开始的游戏", page);
  const auto under = [page](const char* text) {
    QLabel* label = Text(text, page);
    label->setIndent(24);
    return label;
  };
  auto* layout = static_cast<QVBoxLayout*>(page->layout());
  layout->addWidget(NewGame);
  layout->addWidget(under("您可以创建一个新游戏，自己做主机。"));
  layout->addWidget(JoinGame);
  layout->addWidget(under("您可以随时加入您朋友创建的游戏中，并肩作战。"));
  layout->addStretch();
}

void TDXPlayForm::BuildSessionNewPage() {
  QWidget* page = AddPage("SessionNew", "您将开始一个新游戏。请输入游戏的名称和您的名字：");
  NewGameSessionName = new QLineEdit(page);
  NewGamePlayerName = new TAsciiEdit(page, TAsciiEdit::TGiven::Stripped);
  NewGamePlayerName->setMaxLength(MaxTypedNameLength);
  auto* sessionLabel = new QLabel("游戏名称(&S)", page);
  sessionLabel->setBuddy(NewGameSessionName);
  auto* playerLabel = new QLabel("您的名字(&P)", page);
  playerLabel->setBuddy(NewGamePlayerName);
  auto* layout = static_cast<QVBoxLayout*>(page->layout());
  layout->addWidget(sessionLabel);
  layout->addWidget(NewGameSessionName);
  layout->addWidget(playerLabel);
  layout->addWidget(NewGamePlayerName);
  layout->addStretch();
}

void TDXPlayForm::BuildSessionJoinPage() {
  QWidget* page =
      AddPage("SessionJoin", "您的朋友可能在下面的一个游戏中。请选择一个游戏名称，并且输入您的名字：");
  JoinGameSessionList = new QListWidget(page);
  JoinGamePlayerList = new QListWidget(page);
  JoinGamePlayerList->setEnabled(false);
  JoinGamePlayerName = new TAsciiEdit(page, TAsciiEdit::TGiven::Stripped);
  JoinGamePlayerName->setMaxLength(MaxTypedNameLength);
  auto* playerLabel = new QLabel("您的名字(&P)", page);
  playerLabel->setBuddy(JoinGamePlayerName);
  auto* lists = new QHBoxLayout;
  lists->addWidget(JoinGameSessionList, 3);
  lists->addWidget(JoinGamePlayerList, 2);
  auto* name = new QHBoxLayout;
  name->addWidget(playerLabel);
  name->addWidget(JoinGamePlayerName, 1);
  auto* layout = static_cast<QVBoxLayout*>(page->layout());
  layout->addLayout(lists, 1);
  layout->addLayout(name);
}

void TDXPlayForm::Connect() {
  const auto changed = [this] { NotebookPageChanged(); };
  // The list moves its current line at the first key or focus without choosing it; here the current
  // line is always the chosen one, as a player reading the list would take it.
  for (QListWidget* list : {ProviderList, JoinGameSessionList}) {
    connect(list, &QListWidget::currentRowChanged, this, [list](int row) {
      if (row >= 0) list->item(row)->setSelected(true);
    });
  }
  connect(Notebook, &QStackedWidget::currentChanged, this, changed);
  connect(ProviderList, &QListWidget::itemSelectionChanged, this, changed);
  connect(NewGame, &QRadioButton::toggled, this, changed);
  connect(JoinGame, &QRadioButton::toggled, this, changed);
  for (QLineEdit* edit : {NewGameSessionName, static_cast<QLineEdit*>(NewGamePlayerName),
                          static_cast<QLineEdit*>(JoinGamePlayerName)}) {
    connect(edit, &QLineEdit::textChanged, this, changed);
    edit->installEventFilter(this);
  }
  connect(JoinGameSessionList, &QListWidget::itemSelectionChanged, this,
          Guarded([this] { JoinGameSessionListClick(); }));
  JoinGameGetPlayerListTimer->callOnTimeout(this, Guarded([this] { JoinGameGetPlayerListTimerTimer(); }));
  connect(BackButton, &QPushButton::clicked, this, Guarded([this] { BackButtonClick(); }));
  connect(NextButton, &QPushButton::clicked, this, Guarded([this] { NextButtonClick(); }));
  connect(CancelButton, &QPushButton::clicked, this, Guarded([this] { CancelButtonClick(); }));
  for (QWidget* field : {static_cast<QWidget*>(ProviderList), static_cast<QWidget*>(NewGame),
                         static_cast<QWidget*>(JoinGame), static_cast<QWidget*>(JoinGameSessionList)}) {
    field->installEventFilter(this);
  }
}

void TDXPlayForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  RunGuarded([this] { FormShow(); });
}

void TDXPlayForm::FormShow() {
  ProviderList->clear();
  for (const std::string& name : FDXPlay.Providers()) ProviderList->addItem(Q(name));
  // The keys start in the list, not on Cancel, which comes first in the focus chain; an explicit
  // empty line keeps the focus from choosing a provider before the player does.
  ProviderList->setCurrentIndex({});
  ProviderList->setFocus();
  NotebookPageChanged();
}

QString TDXPlayForm::ActivePage() const {
  return Notebook->currentWidget()->objectName();
}

void TDXPlayForm::ShowPage(const char* name) {
  QWidget* page = Notebook->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
  Notebook->setCurrentWidget(page);
  const QString shown = page->objectName();
  QWidget* first = ProviderList;
  if (shown == "SessionType") first = NewGame->isChecked() ? NewGame : JoinGame;
  if (shown == "SessionNew") first = NewGameSessionName;
  if (shown == "SessionJoin") first = JoinGameSessionList;
  first->setFocus();
  NotebookPageChanged();
}

void TDXPlayForm::NotebookPageChanged() {
  const QString page = ActivePage();
  bool next = false;
  bool finish = false;
  if (page == "SelectProvider") {
    next = ProviderList->currentRow() >= 0 && !ProviderList->selectedItems().isEmpty();
  } else if (page == "SessionType") {
    next = NewGame->isChecked() || JoinGame->isChecked();
  } else if (page == "SessionNew") {
    next = !NewGameSessionName->text().isEmpty() && !NewGamePlayerName->text().isEmpty();
    finish = true;
  } else if (page == "SessionJoin") {
    next = !JoinGameSessionList->selectedItems().isEmpty() && !JoinGamePlayerName->text().isEmpty();
    finish = true;
  }
  BackButton->setEnabled(page != "SelectProvider");
  NextButton->setEnabled(next);
  NextButton->setText(finish ? "完成(&C)" : "下一步(&N) >");
}

void TDXPlayForm::BackButtonClick() {
  JoinGameGetPlayerListTimer->stop();
  const QString page = ActivePage();
  if (page == "SessionNew" || page == "SessionJoin") {
    FConnected = false;
    ShowPage("SessionType");
  } else if (page == "SessionType") {
    ShowPage("SelectProvider");
  }
}

void TDXPlayForm::NextButtonClick() {
  if (!NextButton->isEnabled()) return;
  const QString page = ActivePage();
  if (page == "SelectProvider") {
    InitProviderConnection();
    ShowPage("SessionType");
  } else if (page == "SessionType") {
    if (!FConnected) InitProviderConnection();
    if (NewGame->isChecked()) {
      ShowPage("SessionNew");
    } else {
      ListSessions();
    }
  } else if (page == "SessionNew") {
    CreateSession();
  } else if (page == "SessionJoin") {
    JoinSession();
  }
}

void TDXPlayForm::CancelButtonClick() {
  reject();
}

void TDXPlayForm::InitProviderConnection() {
  const QListWidgetItem* item = ProviderList->currentItem();
  if (!item) throw EDXPlayError("Network cannot be initialized");
  try {
    FDXPlay.SetProviderName(item->text().toStdString());
  } catch (const EDXPlayError&) {
    throw EDXPlayError("Network cannot be initialized");
  }
  FConnected = true;
}

void TDXPlayForm::ListSessions() {
  JoinGameSessionList->clear();
  FSessions.clear();
  JoinGamePlayerList->clear();
  try {
    FSessions = FDXPlay.EnumSessions();
  } catch (const EDXPlayCancel&) {
    return;
  } catch (const EDXPlayError&) {
    throw EDXPlayError("Session list cannot be acquired");
  }
  for (const TDXPlaySession& session : FSessions) {
    auto* item = new QListWidgetItem(Q(session.Name), JoinGameSessionList);
    item->setToolTip(Q(session.Address));
  }
  ShowPage("SessionJoin");
}

void TDXPlayForm::CreateSession() {
  if (!FConnected) InitProviderConnection();
  const std::string sessionName = NewGameSessionName->text().left(MaxSessionNameLength).toStdString();
  const std::string playerName = NewGamePlayerName->text().toStdString();
  try {
    FDXPlay.CreateSession(sessionName, playerName);
  } catch (const EDXPlayError&) {
    FConnected = false;
    throw EDXPlayError("Session '" + sessionName + "' cannot be opened");
  }
  Finish(playerName, NewGameSessionName->text().toStdString());
}

void TDXPlayForm::JoinSession() {
  if (!FConnected) InitProviderConnection();
  const int row = JoinGameSessionList->currentRow();
  if (row < 0 || row >= static_cast<int>(FSessions.size())) return;
  const TDXPlaySession& session = FSessions[static_cast<std::size_t>(row)];
  const std::string playerName = JoinGamePlayerName->text().toStdString();
  try {
    FDXPlay.JoinSession(session, playerName);
  } catch (const EDXPlayError&) {
    FConnected = false;
    throw EDXPlayError("Session '" + session.Name + "' cannot be opened");
  }
  Finish(playerName, session.Name);
}

void TDXPlayForm::Finish(const std::string& playerName, const std::string& sessionName) {
  FPlayerName = playerName;
  FProviderName = ProviderList->currentItem()->text().toStdString();
  FSessionName = sessionName;
  FTag = 1;
  accept();
}

void TDXPlayForm::JoinGameSessionListClick() {
  NotebookPageChanged();
  JoinGamePlayerList->clear();
  if (!JoinGameSessionList->selectedItems().isEmpty()) {
    JoinGameGetPlayerListTimer->stop();
    JoinGameGetPlayerListTimer->start();
  }
}

// A session that does not answer leaves the list empty, without a word.
void TDXPlayForm::JoinGameGetPlayerListTimerTimer() {
  JoinGameGetPlayerListTimer->stop();
  JoinGamePlayerList->clear();
  const int row = JoinGameSessionList->currentRow();
  if (row < 0 || row >= static_cast<int>(FSessions.size())) return;
  std::vector<std::string> names;
  try {
    names = FDXPlay.EnumPlayers(FSessions[static_cast<std::size_t>(row)]);
  } catch (const EDXPlayError&) {
    return;
  }
  for (const std::string& name : names) JoinGamePlayerList->addItem(Q(name));
}

// ---- Enter on the fields

bool TDXPlayForm::eventFilter(QObject* watched, QEvent* event) {
  if (!IsEnter(event)) return QDialog::eventFilter(watched, event);
  bool used = false;
  RunGuarded([&] {
    if (watched == ProviderList || watched == NewGame || watched == JoinGame) {
      used = EditKeyDown();
    } else if (watched == NewGameSessionName) {
      used = NewGameSessionNameKeyDown();
    } else if (watched == NewGamePlayerName) {
      used = NewGamePlayerNameKeyDown();
    } else if (watched == JoinGameSessionList) {
      used = JoinGameSessionListKeyDown();
    } else if (watched == JoinGamePlayerName) {
      used = JoinGamePlayerNameKeyDown();
    }
  });
  return used || QDialog::eventFilter(watched, event);
}

bool TDXPlayForm::EditKeyDown() {
  if (!NextButton->isEnabled()) return false;
  NextButton->click();
  return true;
}

// Enter in a filled field finishes the page when it can, else goes to the other field if that is the
// one still empty. Enter in an empty field is left alone.
bool TDXPlayForm::EnterInField(bool filled, QWidget* other, bool otherEmpty) {
  if (!filled) return false;
  if (NextButton->isEnabled()) {
    NextButton->click();
  } else if (otherEmpty) {
    other->setFocus();
  }
  return true;
}

bool TDXPlayForm::NewGameSessionNameKeyDown() {
  return EnterInField(!NewGameSessionName->text().isEmpty(), NewGamePlayerName,
                      NewGamePlayerName->text().isEmpty());
}

bool TDXPlayForm::NewGamePlayerNameKeyDown() {
  return EnterInField(!NewGamePlayerName->text().isEmpty(), NewGameSessionName,
                      NewGameSessionName->text().isEmpty());
}

bool TDXPlayForm::JoinGameSessionListKeyDown() {
  return EnterInField(!JoinGameSessionList->selectedItems().isEmpty(), JoinGamePlayerName,
                      JoinGamePlayerName->text().isEmpty());
}

bool TDXPlayForm::JoinGamePlayerNameKeyDown() {
  return EnterInField(!JoinGamePlayerName->text().isEmpty(), JoinGameSessionList,
                      JoinGameSessionList->selectedItems().isEmpty());
}

bool RunDXPlayForm(TDXPlay& play) {
  TDXPlayForm form(play);
  form.exec();
  return form.Tag() != 0 && play.Opened();
}

}  // namespace tarnvik

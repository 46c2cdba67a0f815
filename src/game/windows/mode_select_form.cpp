#include "game/windows/mode_select_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QToolButton>
#include <memory>
#include <utility>

#include "game/network_session.h"
#include "game/storage/save_file.h"
#include "game/windows/game_window.h"
#include "game/windows/load_form.h"
#include "game/windows/option_form.h"
#include "platform/files/files.h"
#include "platform/forms/application.h"
#include "platform/forms/guard.h"
#include "platform/forms/plain_text.h"
#include "platform/graphics/picture.h"

namespace tarnvik {
namespace {

constexpr QSize ScreenSize{535, 350};
constexpr std::array<QPoint, TfmModeSelect::MenuEntryCount> HighlightPlaces{
    {{149, 40}, {149, 111}, {148, 183}, {148, 255}}};
constexpr std::array<QPoint, TfmModeSelect::MenuEntryCount> ButtonPlaces{
    {{148, 39}, {148, 111}, {148, 183}, {148, 255}}};
constexpr QSize ButtonSize{240, 57};
constexpr QRect LoadPlace{9, 278, 130, 34};
constexpr const char* LoadColour = "#EBD07E";
constexpr const char* LoadLitColour = "#FFF7A0";

bool IsKeyboardFocus(Qt::FocusReason reason) {
  return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
}

QPixmap BuiltInPicture(const QString& resource) {
  return QPixmap::fromImage(DecodeJpegImage(ReadResource(resource.toStdString())));
}

// Shows itself again when the game is over, whatever way it ended.
class TShowAgain {
 public:
  explicit TShowAgain(QWidget& form) : FForm(form), FPlace(form.pos()) { FForm.hide(); }
  ~TShowAgain() {
    // Some window managers would otherwise put it back lower or higher by the height of its title.
    FForm.move(FPlace);
    FForm.show();
    FForm.activateWindow();
  }
  TShowAgain(const TShowAgain&) = delete;
  TShowAgain& operator=(const TShowAgain&) = delete;

 private:
  QWidget& FForm;
  QPoint FPlace;
};

// Closes the session, when there is one to close, before the game window that used it goes.
class TSessionCloser {
 public:
  TSessionCloser(TNetworkSession& session, bool armed) : FSession(session), FArmed(armed) {}
  ~TSessionCloser() {
    if (FArmed) FSession.Close();
  }
  TSessionCloser(const TSessionCloser&) = delete;
  TSessionCloser& operator=(const TSessionCloser&) = delete;

 private:
  TNetworkSession& FSession;
  bool FArmed;
};

}  // namespace

TfmModeSelect::TfmModeSelect(TNetworkSession& session, TProgramFiles files)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      FSession(session),
      FFiles(std::move(files)) {
  setWindowTitle(ToQString(ApplicationTitle()));
  setFixedSize(ScreenSize);
  move(screen()->availableGeometry().center() - rect().center());

  Image = new QLabel(this);
  Image->setPixmap(BuiltInPicture(":/ui/start.jpg"));
  Image->setGeometry({{0, 0}, ScreenSize});
  Image->setMouseTracking(true);
  Image->installEventFilter(this);
  for (int entry = 0; entry < MenuEntryCount; ++entry) {
    auto* highlight = new QLabel(this);
    highlight->setPixmap(BuiltInPicture(QString(":/ui/start%1.jpg").arg(entry + 1)));
    highlight->move(HighlightPlaces[entry]);
    highlight->adjustSize();
    highlight->hide();
    Highlights[entry] = highlight;
  }
  Highlights[0]->installEventFilter(this);

  sbSimple = MenuButton(0, "单机游戏");
  sbNetwork = MenuButton(1, "联网游戏");
  sbOption = MenuButton(2, "游戏设置");
  sbExit = MenuButton(3, "退出游戏");
  connect(sbSimple, &QToolButton::clicked, this, Guarded([this] { bbnSimpleClick(); }));
  connect(sbNetwork, &QToolButton::clicked, this, Guarded([this] { bbnNetworkClick(); }));
  connect(sbOption, &QToolButton::clicked, this, Guarded([this] { bbnOptionClick(); }));
  connect(sbExit, &QToolButton::clicked, this, Guarded([this] { bbnExitClick(); }));

  sbLoad = new QToolButton(this);
  sbLoad->setGeometry(LoadPlace);
  sbLoad->setAutoRaise(true);
  sbLoad->setIcon(QIcon(":/ui/load.png"));
  sbLoad->setIconSize({24, 24});
  sbLoad->setText("重返战场");
  sbLoad->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  sbLoad->setFont(NamedFont("隶书", 24));
  sbLoad->setCursor(Qt::PointingHandCursor);
  sbLoad->setToolTip(PlainToolTip("继续以前保存的游戏"));
  sbLoad->setMouseTracking(true);
  sbLoad->installEventFilter(this);
  connect(sbLoad, &QToolButton::clicked, this, Guarded([this] { sbLoadClick(); }));
  ShowHighlight(-1, false);
  sbSimple->setFocus();
}

QToolButton* TfmModeSelect::MenuButton(int entry, const char* hint) {
  auto* button = new QToolButton(this);
  button->setGeometry({ButtonPlaces[entry], ButtonSize});
  button->setAutoRaise(true);
  // The picture beneath shows the entry; a lit copy of it shows the pointer and the focus.
  button->setStyleSheet("QToolButton { border: none; background: transparent; }");
  button->setCursor(Qt::PointingHandCursor);
  button->setToolTip(PlainToolTip(hint));
  button->setAccessibleName(ToQString(hint));
  button->setFocusPolicy(Qt::StrongFocus);
  button->setMouseTracking(true);
  button->installEventFilter(this);
  return button;
}

void TfmModeSelect::ShowHighlight(int entry, bool loadLit) {
  // Every move of the pointer comes here; a new style sheet is worth setting only when the look changes.
  if (entry == FLitEntry && loadLit == FLoadLit) return;
  FLitEntry = entry;
  FLoadLit = loadLit;
  for (int index = 0; index < MenuEntryCount; ++index) Highlights[index]->setVisible(index == entry);
  sbLoad->setStyleSheet(QString("QToolButton { color: %1; border: none; background: transparent; }")
                            .arg(loadLit ? LoadLitColour : LoadColour));
}

bool TfmModeSelect::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // A click is a press and a release on the picture, as on a button.
  if (watched == Highlights[0] && type == QEvent::MouseButtonPress) {
    FImage1Pressed = true;
    return true;
  }
  if (watched == Highlights[0] && type == QEvent::MouseButtonRelease) {
    const bool clicked =
        std::exchange(FImage1Pressed, false) &&
        Highlights[0]->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (clicked) RunGuarded([this] { bbnSimpleClick(); });
    return true;
  }
  // The entries have no frame, so focus that the keyboard moves lights an entry as the pointer does. Focus
  // that comes back with the window or follows a click leaves the lights as the pointer left them.
  const bool keyboardFocus =
      type == QEvent::FocusIn && IsKeyboardFocus(static_cast<const QFocusEvent&>(*event).reason());
  if (type != QEvent::MouseMove && type != QEvent::Enter && !keyboardFocus) return false;
  if (watched == Image) {
    if (type == QEvent::MouseMove) ShowHighlight(-1, false);
  } else if (watched == sbLoad) {
    ShowHighlight(-1, true);
  } else {
    const std::array<QObject*, MenuEntryCount> buttons{sbSimple, sbNetwork, sbOption, sbExit};
    for (int entry = 0; entry < MenuEntryCount; ++entry)
      if (watched == buttons[entry]) ShowHighlight(entry, false);
  }
  return false;
}

void TfmModeSelect::closeEvent(QCloseEvent* event) {
  event->accept();
  QApplication::quit();
}

void TfmModeSelect::bbnSimpleClick() {
  const TShowAgain again(*this);
  TfmMain(gmLocal, FFiles.Settings, &FSession).ShowModal();
}

void TfmModeSelect::bbnNetworkClick() {
  const TShowAgain again(*this);
  std::unique_ptr<TfmMain> window;
  const TSessionCloser closer(FSession, true);
  try {
    const TGameMode mode = FSession.Open() ? gmHost : gmClient;
    window = std::make_unique<TfmMain>(mode, FFiles.Settings, &FSession);
  } catch (const EAbort&) {
    return;
  }
  window->ShowModal();
}

void TfmModeSelect::bbnOptionClick() {
  TOptionData options = LoadOptions(FFiles.Settings);
  TfmOption dialog(this);
  dialog.ShowOptions(options);
  dialog.SetNetworkPageVisible(false);
  if (dialog.exec() != QDialog::Accepted) return;
  dialog.ReadOptions(options);
  SaveOptions(FFiles.Settings, options);
}

void TfmModeSelect::bbnExitClick() {
  close();
}

void TfmModeSelect::sbLoadClick() {
  TfmLoad dialog(this, FFiles.Data);
  if (dialog.exec() == QDialog::Accepted && !dialog.FileName().empty()) StartSavedGame(dialog.ChosenFile());
}

bool TfmModeSelect::StartSavedGame(const std::filesystem::path& file) {
  const std::optional<TSaveData> data = LoadGameFile(file);
  if (!data || data->Mode >= gmClient) return false;
  const TShowAgain again(*this);
  const bool hosted = data->Mode == gmHost;
  std::unique_ptr<TfmMain> window;
  const TSessionCloser closer(FSession, hosted);
  if (hosted) FSession.OpenByNames(data->ProviderName, data->SessionName, data->PlayerName);
  window = std::make_unique<TfmMain>(static_cast<TGameMode>(data->Mode), FFiles.Settings, &FSession);
  window->Game().Campaign.Resume(file, *data);
  window->ShowModal();
  return true;
}

}  // namespace tarnvik

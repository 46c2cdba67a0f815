#include "system/desktop.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <stdexcept>

namespace tarnvik {
namespace {

// Generous, for sanitized programs on a busy machine; a passing test never waits it out.
constexpr int Patience = 60'000;
constexpr int PollPeriod = 30;

}  // namespace

void WaitUntil(const std::string& what, const std::function<bool()>& condition) {
  for (const QDeadlineTimer deadline(Patience); !condition(); QThread::msleep(PollPeriod)) {
    if (deadline.hasExpired()) throw std::runtime_error("Timed out waiting for " + what);
  }
}

TChildProcess::~TChildProcess() {
  if (state() == NotRunning) return;
  terminate();
  if (waitForFinished(3000)) return;
  kill();
  waitForFinished();
}

int TChildProcess::WaitForExit() {
  if (state() != NotRunning && !waitForFinished(Patience)) {
    throw std::runtime_error(program().toStdString() + " did not end");
  }
  return exitStatus() == NormalExit ? exitCode() : -1;
}

TDesktop::TDesktop(QSize screenSize)
    : FScreenSize(screenSize), FEnvironment(QProcessEnvironment::systemEnvironment()) {
  // The user's own themes and key bindings must not reach the test.
  FEnvironment.insert("XDG_CONFIG_HOME", FHome.path());
  FEnvironment.insert("XDG_RUNTIME_DIR", FHome.path());
  FEnvironment.insert("XDG_CURRENT_DESKTOP", "none");
  FEnvironment.insert("LC_ALL", "C.UTF-8");
  FEnvironment.insert("QT_QPA_PLATFORM", "xcb");
  FEnvironment.insert("SDL_AUDIODRIVER", "dummy");
  // The system's font and X libraries keep their caches to the end.
  FEnvironment.insert("ASAN_OPTIONS", "detect_leaks=0");

  // The server picks a free display itself, so tests can run side by side.
  Launch(FServer, "Xvfb",
         {"-displayfd", "1", "-screen", "0",
          QString("%1x%2x24").arg(FScreenSize.width()).arg(FScreenSize.height()), "-nolisten", "tcp",
          "-noreset", "-fbdir", FHome.path()});
  while (!FServer.canReadLine()) {
    if (!FServer.waitForReadyRead(Patience)) throw std::runtime_error("Xvfb named no display");
  }
  FEnvironment.insert("DISPLAY", ":" + QString::fromLatin1(FServer.readLine()).trimmed());

  const QString ready = FHome.filePath("ready");
  Launch(FWindowManager, "openbox", {"--sm-disable", "--startup", "touch " + ready});
  WaitUntil("the window manager", [&] { return QFile::exists(ready); });
}

void TDesktop::Launch(QProcess& process, const QString& program, const QStringList& arguments,
                      const QString& folder) {
  process.setProcessEnvironment(FEnvironment);
  process.setWorkingDirectory(folder.isEmpty() ? FFolder.path() : folder);
  process.start(program, arguments);
  if (!process.waitForStarted(Patience)) throw std::runtime_error("Cannot start " + program.toStdString());
}

std::unique_ptr<TChildProcess> TDesktop::Start(const QString& program) {
  return Start(program, Folder());
}

std::unique_ptr<TChildProcess> TDesktop::Start(const QString& program, const std::filesystem::path& folder) {
  const QString home = QString::fromStdString(folder.string());
  const QString copy = home + "/" + program;
  if (!QFile::exists(copy) && !QFile::copy(TARNVIK_BIN_DIR "/" + program, copy))
    throw std::runtime_error("Cannot copy " + program.toStdString() + " to " + folder.string());
  auto process = std::make_unique<TChildProcess>();
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  Launch(*process, copy, {}, home);
  return process;
}

QByteArray TDesktop::Run(const QString& program, const QStringList& arguments) {
  TChildProcess process;
  Launch(process, program, arguments);
  process.WaitForExit();
  return process.readAllStandardOutput();
}

QString TDesktop::Xdotool(const QStringList& arguments) {
  return QString::fromUtf8(Run("xdotool", arguments)).trimmed();
}

TWindow TDesktop::FindWindow(const QString& title, const QProcess* owner) {
  QStringList arguments{"search", "--all", "--onlyvisible", "--name"};
  if (owner) arguments << "--pid" << QString::number(owner->processId());
  return Xdotool(arguments << title).section('\n', 0, 0);
}

bool TDesktop::HasWindow(const QString& title, const QProcess* owner) {
  return !FindWindow(title, owner).isEmpty();
}

TWindow TDesktop::WaitForWindow(const QString& title, const QProcess* owner) {
  TWindow window;
  WaitUntil("the window " + title.toStdString(), [&] {
    window = FindWindow(title, owner);
    return !window.isEmpty();
  });
  return window;
}

void TDesktop::WaitForFocus(const TWindow& window) {
  WaitUntil("the focus", [&] { return Xdotool({"getwindowfocus"}) == window; });
}

void TDesktop::Activate(const TWindow& window) {
  Xdotool({"windowactivate", window});
  WaitForFocus(window);
}

QRect TDesktop::Geometry(const TWindow& window) {
  // Not xdotool's own figures, which count the window's frame twice.
  const QString info = QString::fromUtf8(Run("xwininfo", {"-id", window}));
  const auto number = [&info](const QString& label) {
    const auto match = QRegularExpression(label + R"(: +(-?\d+))").match(info);
    if (!match.hasMatch()) throw std::runtime_error("The window has gone");
    return match.captured(1).toInt();
  };
  return {number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"),
          number("Height")};
}

void TDesktop::Move(const TWindow& window, QPoint screenPoint) {
  Xdotool(
      {"windowmove", "--sync", window, QString::number(screenPoint.x()), QString::number(screenPoint.y())});
}

QImage TDesktop::Screenshot(const TWindow& window) {
  // The server keeps its screen in this file: a header, then 32-bit pixels to the end.
  QFile file(FHome.filePath("Xvfb_screen0"));
  QImage screen(FScreenSize, QImage::Format_RGB32);
  if (!file.open(QIODevice::ReadOnly) || !file.seek(file.size() - screen.sizeInBytes()) ||
      file.read(reinterpret_cast<char*>(screen.bits()), screen.sizeInBytes()) != screen.sizeInBytes()) {
    throw std::runtime_error("Cannot read the screen");
  }
  return screen.copy(Geometry(window)).convertToFormat(QImage::Format_RGB888);
}

void TDesktop::MoveMouse(QPoint screenPoint) {
  Xdotool({"mousemove", QString::number(screenPoint.x()), QString::number(screenPoint.y())});
}

void TDesktop::Click(const TWindow& window, QPoint point) {
  Drag(window, {point});
}

void TDesktop::Drag(const TWindow& window, const std::vector<QPoint>& points) {
  const QPoint origin = Geometry(window).topLeft();
  for (const QPoint& point : points) {
    MoveMouse(origin + point);
    if (&point == &points.front()) Xdotool({"mousedown", "1"});
  }
  Xdotool({"mouseup", "1"});
}

void TDesktop::MovePointerAway() {
  MoveMouse({FScreenSize.width() - 1, FScreenSize.height() - 1});
}

void TDesktop::Keys(const QString& keys) {
  Xdotool(QStringList{"key"} + keys.split(' '));
}

void TDesktop::KeyDown(const QString& key) {
  Xdotool({"keydown", key});
}

void TDesktop::KeyUp(const QString& key) {
  Xdotool({"keyup", key});
}

void TDesktop::Type(const QString& text) {
  Xdotool({"type", "--", text});
}

}  // namespace tarnvik

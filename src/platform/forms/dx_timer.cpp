#include "platform/forms/dx_timer.h"

#include "base/rounding.h"
#include "platform/forms/guard.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

#include <algorithm>
#include <limits>

namespace tarnvik {

namespace {

// Interval 0 asks for as many calls as possible; more than a screen can show only burns a core.
constexpr int FreeRunningPeriod = 10;
constexpr int MillisecondsPerSecond = 1000;

bool SystemDialogOpen() {
  const QWidgetList windows = QApplication::topLevelWidgets();
  return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
    return window->isVisible() && (qobject_cast<const QMessageBox*>(window) != nullptr ||
                                   qobject_cast<const QFileDialog*>(window) != nullptr ||
                                   qobject_cast<const QColorDialog*>(window) != nullptr);
  });
}

}  // namespace

TDXTimer::TDXTimer(int interval)
    : FApplicationActive(QApplication::applicationState() == Qt::ApplicationActive) {
  FClock.start();
  // A periodic timer keeps its phase. Restarting one after each call would stretch every
  // interval a little, and slow the game, since the lag count drops the remainder.
  FTimer.setTimerType(Qt::PreciseTimer);
  SetInterval(interval);
  // Queued, or Qt would hold the timer back under a modal form that OnTimer itself opened.
  QObject::connect(
      &FTimer, &QTimer::timeout, &FTimer, [this] { Tick(); }, Qt::QueuedConnection);
  QObject::connect(qApp, &QApplication::applicationStateChanged, &FTimer, [this](Qt::ApplicationState state) {
    SetApplicationActive(state == Qt::ApplicationActive);
  });
}

void TDXTimer::SetInterval(int milliseconds) {
  FInterval = std::max(milliseconds, 0);
  FTimer.setInterval(FInterval == 0 ? FreeRunningPeriod : FInterval);
}

void TDXTimer::SetEnabled(bool enabled) {
  if (!enabled) {
    FTimer.stop();
  } else if (!Enabled()) {
    FLastCall = FClock.elapsed();
    FCountStart = FLastCall;
    FFrameCount = 0;
    FTimer.start();
  }
}

void TDXTimer::Tick() {
  if (!Enabled() || SystemDialogOpen()) {
    return;
  }
  const std::int64_t now = FClock.elapsed();
  const std::int64_t lag = std::clamp<std::int64_t>((now - FLastCall) / std::max(FInterval, 1), 1,
                                                    std::numeric_limits<int>::max());
  FLastCall = now;
  CountFrame(now);
  RaiseGuarded(OnTimer, static_cast<int>(lag));
}

void TDXTimer::CountFrame(std::int64_t now) {
  ++FFrameCount;
  const auto elapsed = static_cast<double>(now - FCountStart);
  if (elapsed >= MillisecondsPerSecond) {
    FFrameRate = Round(FFrameCount * MillisecondsPerSecond / elapsed);
    FFrameCount = 0;
    FCountStart = now;
  }
}

void TDXTimer::SetApplicationActive(bool active) {
  if (active != FApplicationActive) {
    FApplicationActive = active;
    RaiseGuarded(active ? OnActivate : OnDeactivate);
  }
}

}  // namespace tarnvik

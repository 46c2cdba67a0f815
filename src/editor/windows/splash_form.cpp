#include "editor/windows/splash_form.h"

#include <QEventLoop>
#include <QScreen>
#include <QTimer>

namespace karto {

TfmSplash::TfmSplash() : QLabel(nullptr, Qt::SplashScreen) {
  setWindowTitle("About ...");
  setPixmap(QPixmap(":/editor/splash.png"));
  setFixedSize(400, 300);
  move(screen()->availableGeometry().center() - rect().center());
}

void TfmSplash::ShowFor(std::chrono::milliseconds time) {
  show();
  QEventLoop wait;
  QTimer::singleShot(time, &wait, &QEventLoop::quit);
  wait.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace karto

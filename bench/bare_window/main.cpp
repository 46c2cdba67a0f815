// The yardstick for the game's own CPU use: a window that does nothing but present the whole 640 x 480
// surface on every call of the frame timer, through the same display and timer as the game. The argument is
// the timer's interval in milliseconds; the game's default is 5.
#include <QApplication>
#include <QWidget>

#include <string>

#include "platform/forms/dx_timer.h"
#include "platform/graphics/dx_draw.h"

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  const int interval = argc > 1 ? std::stoi(argv[1]) : 5;

  tarnvik::TDXDraw display;
  tarnvik::TDirectDrawSurface& surface = display.Surface();
  // Bands of colour, so that nothing about the picture is cheaper to present than a battlefield.
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x)
      surface.Row(y)[x] = tarnvik::ColorToPixel(tarnvik::Rgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF));
  }
  display.setFixedSize(tarnvik::TDXDraw::SurfaceWidth, tarnvik::TDXDraw::SurfaceHeight);

  tarnvik::TDXTimer timer(interval);
  int shownRate = -1;
  timer.OnTimer = [&](int /*lagCount*/) {
    display.Flip();
    // The rate to compare with the game's, in the title, which changes about once a second.
    if (timer.FrameRate() != shownRate) {
      shownRate = timer.FrameRate();
      display.setWindowTitle(QString("Full frames: %1 FPS").arg(shownRate));
    }
  };
  display.OnInitialize = [&] { timer.SetEnabled(true); };
  display.show();
  return QApplication::exec();
}

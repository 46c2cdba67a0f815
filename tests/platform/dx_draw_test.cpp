#include "platform/graphics/dx_draw.h"

#include <gtest/gtest.h>

#include <QTest>
#include <array>

namespace tarnvik {
namespace {

constexpr TPixel Red = 0xF800;
constexpr TPixel Blue = 0x001F;

TEST(DXDraw, ShowsOnlyWhatWasFlipped) {
  TDXDraw display;
  display.show();
  display.Surface().Fill(Red);
  display.Flip();
  display.Surface().Fill(Blue);
  display.Flip(std::array{TRect{10, 10, 20, 20}, TRect{630, -5, 700, 5}, TRect{50, 50, 40, 40}});

  const QImage shown = display.grab().toImage();
  for (const QPoint point : {QPoint(10, 10), {19, 19}, {639, 0}})
    EXPECT_EQ(shown.pixelColor(point), Qt::blue);
  for (const QPoint point : {QPoint(9, 10), {20, 19}, {45, 45}}) EXPECT_EQ(shown.pixelColor(point), Qt::red);
}

TEST(DXDraw, ScalesInProportionAndReportsTheMouseInSurfacePixels) {
  TDXDraw display;
  display.resize(1600, 960);
  display.show();
  display.Surface().Fill(Red);
  display.Flip();
  const QImage shown = display.grab().toImage();
  for (const int x : {159, 1440}) EXPECT_EQ(shown.pixelColor(x, 500), Qt::black);
  for (const int x : {160, 1439}) EXPECT_EQ(shown.pixelColor(x, 500), Qt::red);

  TPoint down;
  TPoint up;
  display.OnMouseDown = [&](Qt::MouseButton, int x, int y) { down = {x, y}; };
  display.OnMouseUp = [&](Qt::MouseButton, int x, int y) { up = {x, y}; };
  QTest::mousePress(&display, Qt::LeftButton, {}, {181, 41});
  QTest::mouseRelease(&display, Qt::LeftButton, {}, {159, 959});
  EXPECT_EQ(down, (TPoint{10, 20}));
  EXPECT_EQ(up, (TPoint{-1, 479}));
}

TEST(DXDraw, FullScreenReinitializesAndPutsTheWindowBack) {
  std::string events;
  {
    TDXDraw display;
    display.setFixedSize(640, 480);
    display.move(30, 40);
    display.OnInitialize = [&] { events += "init "; };
    display.OnFinalize = [&] { events += "final "; };
    display.OnRestoreSurface = [&] { events += "restore "; };
    int once = 0;
    once = display.AddListener([&](TDXDrawNotify) {
      display.RemoveListener(once);
      events += "once ";
    });
    display.AddListener([&](TDXDrawNotify what) { events += "DIF"[static_cast<int>(what)]; });
    display.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&display));
    EXPECT_EQ(std::exchange(events, ""), "once Iinit restore ");
    const QRect windowed = display.geometry();

    display.SetFullScreen(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return display.height() > 480; }));
    EXPECT_EQ(std::exchange(events, ""), "final FIinit restore ");

    display.SetFullScreen(false);
    QTest::qWait(10);
    EXPECT_EQ(display.geometry(), windowed);
    EXPECT_EQ(display.maximumSize(), QSize(640, 480));
    events.clear();
  }
  EXPECT_EQ(events, "D");
}

}  // namespace
}  // namespace tarnvik

#include <gtest/gtest.h>

#include <QThread>

#include <unistd.h>

#include "platform/files/files.h"
#include "system/desktop.h"
#include "system/tank_program.h"
#include "system/wall_stage.h"

namespace tarnvik {
namespace {

constexpr int WallRow = 12;
// In the wizard: the provider that asks for the host's address, so that the search stays on this machine,
// and the choice to join a game.
constexpr QPoint AddressProvider{160, 65};
constexpr QPoint JoinChoice{162, 104};
// Keys go ahead; a click must wait until the wizard has turned to the page that it is meant for.
constexpr int PageTurn = 500;

// The share of pixels in which two pictures of one size agree.
double Agreement(const QImage& one, const QImage& other) {
  int same = 0;
  for (int y = 0; y < one.height(); ++y) {
    for (int x = 0; x < one.width(); ++x) same += one.pixel(x, y) == other.pixel(x, y);
  }
  return static_cast<double>(same) / (one.width() * one.height());
}

// Never the provider that searches the local networks: the test must send nothing beyond this machine.
void ChooseAddressProvider(TDesktop& desktop, const TWindow& wizard) {
  desktop.Click(wizard, AddressProvider);
  WaitUntil("the address provider chosen", [&] {
    const QColor line = desktop.Screenshot(wizard).pixelColor(AddressProvider + QPoint(120, 0));
    return line.blue() > 150 && line.red() < 120;
  });
}

// Two programs on one screen: one creates a game through the wizard, the other finds it at this machine's
// address and joins, and both show the stage that the host's player starts.
TEST(NetworkGame, AHostAndAJoinerMeetThroughTheWizardInOneStage) {
  TDesktop desktop;
  ASSERT_TRUE(ReplaceFile(desktop.Folder() / StageFileName, WallStageFile({WallRow, 5, 35, ChipSteel}, 2)));
  const QString session = QString("Duel%1").arg(::getpid());

  const auto host = desktop.Start("Tank");
  desktop.Click(desktop.WaitForWindow("^Tarnvik$"), NetworkEntry);
  TWindow wizard = desktop.WaitForWindow("通讯设置");
  desktop.WaitForFocus(wizard);
  ChooseAddressProvider(desktop, wizard);
  desktop.Keys("Return");  // a new game is the choice offered first
  desktop.Keys("Return");
  desktop.Type(session);
  desktop.Keys("Return");  // on to the missing name
  desktop.Type("Hanna");
  desktop.Keys("Return");
  const TWindow hostWindow = desktop.WaitForWindow("联网主机$");

  const auto client = desktop.Start("Tank");
  desktop.Click(desktop.WaitForWindow("^Tarnvik$"), NetworkEntry);
  wizard = desktop.WaitForWindow("通讯设置");
  desktop.WaitForFocus(wizard);
  ChooseAddressProvider(desktop, wizard);
  desktop.Keys("Return");
  QThread::msleep(PageTurn);
  desktop.Click(wizard, JoinChoice);
  desktop.Keys("Return");
  desktop.WaitForFocus(desktop.WaitForWindow("^Tarnvik$"));  // where the host is
  desktop.Type("127.0.0.1");
  desktop.Keys("Return");
  WaitUntil("the list of games", [&] { return desktop.HasWindow("通讯设置"); });
  desktop.WaitForFocus(wizard);
  desktop.Type(session);   // the list finds the game by its name
  desktop.Keys("Return");  // on to the missing name
  desktop.Type("Gus");
  desktop.Keys("Return");
  const TWindow clientWindow = desktop.WaitForWindow("联网客户机$");

  // The host's player leaves the high scores and takes tank 1.
  desktop.Activate(hostWindow);
  desktop.Keys("Return");
  QThread::msleep(1000);
  desktop.KeyDown("u");
  QThread::msleep(150);
  desktop.KeyUp("u");
  WaitUntil("the player's tank on the host's ground", [&] {
    const QImage shot = desktop.Screenshot(hostWindow);
    return IsGround(shot.pixelColor(100, 300)) && Covered(shot, StartPlace) > 200;
  });
  desktop.Activate(clientWindow);
  WaitUntil("the stage on the client",
            [&] { return IsGround(desktop.Screenshot(clientWindow).pixelColor(100, 300)); });

  // Taken a moment apart, the two screens differ only where something moved.
  desktop.Activate(hostWindow);
  const QImage hostShot = desktop.Screenshot(hostWindow);
  desktop.Activate(clientWindow);
  const QImage clientShot = desktop.Screenshot(clientWindow);
  ASSERT_EQ(hostShot.size(), clientShot.size());
  EXPECT_GT(Covered(clientShot, StartPlace), 200) << "the host's tank, drawn from its record";
  EXPECT_GT(Agreement(hostShot, clientShot), 0.9);
  const int wallY = (WallRow - 1) * CellSize + CellSize / 2;
  for (int x = 5 * CellSize; x < 35 * CellSize; x += CellSize) {
    EXPECT_EQ(clientShot.pixel(x, wallY), hostShot.pixel(x, wallY)) << "the wall at " << x;
    EXPECT_FALSE(IsGround(clientShot.pixelColor(x, wallY))) << x;
  }

  EXPECT_EQ(LeaveGameAndProgram(desktop, clientWindow, *client), 0);
  EXPECT_EQ(LeaveGameAndProgram(desktop, hostWindow, *host), 0);
}

}  // namespace
}  // namespace tarnvik

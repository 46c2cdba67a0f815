#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <filesystem>

#include "platform/files/files.h"
#include "system/desktop.h"
#include "system/tank_program.h"
#include "system/wall_stage.h"

namespace tarnvik {
namespace {

// Two game windows side by side, so that neither covers the other's field.
constexpr QSize ScreenSize{1400, 800};
constexpr QPoint HostPlace{0, 0};
constexpr QPoint ClientPlace{700, 0};

constexpr int WallRow = 20;  // map cells count from 1 on the field
// Player 2 comes in at map cell (23, 29) and drives up to the wall; the screen starts at map cell 1.
const QRect SecondStart(22 * CellSize, 28 * CellSize, 2 * CellSize, 2 * CellSize);
const QRect BelowWall(22 * CellSize, WallRow* CellSize, 2 * CellSize, 2 * CellSize);
// The wall and what lies below it, where only the players move.
const QRect Home(0, (WallRow - 1) * CellSize, FieldWidth* CellSize, (FieldHeight - WallRow + 1) * CellSize);
// Most of a tank's 32 x 32 pixels; a wall's shadow is far less.
constexpr int TankPixels = 400;
// The enemies come in above a wall that nothing breaks, so that no shot ends the game while it is watched.
const TWallLine Barrier{WallRow, 1, FieldWidth, ChipIndestructible};

// How many pixels of `area` differ between the two pictures.
int Changed(const QImage& before, const QImage& after, const QRect& area) {
  int changed = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) changed += before.pixel(x, y) != after.pixel(x, y);
  }
  return changed;
}

// The top of the highlighted line in the wizard's pages, right of its picture; -1 when there is none.
int HighlightedLine(const QImage& wizard) {
  for (int y = 0; y < wizard.height(); ++y) {
    int lit = 0;
    for (int x = wizard.width() / 3; x < wizard.width(); ++x) {
      const QColor color = wizard.pixelColor(x, y);
      lit += color.blue() > 150 && color.red() < 100 ? 1 : 0;
    }
    if (lit > 50) return y;
  }
  return -1;
}

// The session list's white, where the page before has none.
bool ShowsSessionList(const QImage& wizard) {
  for (int y = wizard.height() * 6 / 10; y < wizard.height() * 7 / 10; ++y) {
    for (int x = wizard.width() * 35 / 100; x < wizard.width() * 65 / 100; ++x) {
      if (wizard.pixel(x, y) != qRgb(255, 255, 255)) return false;
    }
  }
  return true;
}

// Chooses the provider that asks for the host's address, the second line, and makes sure of it before
// anything is sent: the search on the first line would broadcast. The list's first key only ever lands
// on the first line.
void ChooseAddressProvider(TDesktop& desktop, const TWindow& wizard) {
  desktop.Keys("Down");
  int first = -1;
  WaitUntil("the first provider", [&] { return (first = HighlightedLine(desktop.Screenshot(wizard))) >= 0; });
  desktop.Keys("Down");
  WaitUntil("the second provider", [&] { return HighlightedLine(desktop.Screenshot(wizard)) > first + 8; });
  desktop.Keys("Return");
}

// One copy of the game in a data folder of its own, with the stage behind the barrier.
struct TMachine {
  TMachine(TDesktop& desktop, const char* name) : Desktop(desktop) {
    const std::filesystem::path folder = desktop.Folder() / name;
    std::filesystem::create_directory(folder);
    if (!ReplaceFile(folder / StageFileName, WallStageFile(Barrier, 4)))
      throw std::runtime_error("Cannot write the stage");
    Program = desktop.Start("Tank", folder);
  }

  TWindow Window(const QString& title) { return Desktop.WaitForWindow(title, Program.get()); }
  bool Has(const QString& title) { return Desktop.HasWindow(title, Program.get()); }
  // Waits for the window and gives it the keyboard.
  TWindow Focus(const QString& title) {
    const TWindow window = Window(title);
    Desktop.Activate(window);
    return window;
  }

  TDesktop& Desktop;
  std::unique_ptr<TChildProcess> Program;
};

TEST(NetworkGame, AClientJoinsTheHostsStageOverLoopbackDrivesATankAndSeesTheHostLeave) {
  TDesktop desktop(ScreenSize);
  // Unique on this machine, and without blanks, by which the session list cannot be searched.
  const QString session = QString("Loopback-%1").arg(QCoreApplication::applicationPid());

  TMachine host(desktop, "host");
  desktop.Click(host.Window("^Tarnvik$"), NetworkEntry);
  desktop.MovePointerAway();
  TWindow wizard = host.Focus("通讯设置");
  ChooseAddressProvider(desktop, wizard);
  desktop.Keys("Return");  // a new game
  desktop.Type(session);
  desktop.Keys("Return");
  desktop.Type("Host");
  desktop.Keys("Return");
  const TWindow hostWindow = host.Window("^Tarnvik - ");
  desktop.Move(hostWindow, HostPlace);
  const auto hostShot = [&] { return desktop.Screenshot(hostWindow); };

  TMachine client(desktop, "client");
  desktop.Click(client.Window("^Tarnvik$"), NetworkEntry);
  desktop.MovePointerAway();
  wizard = client.Focus("通讯设置");
  ChooseAddressProvider(desktop, wizard);
  desktop.Keys("Down Return");  // a game that runs
  client.Focus("^Tarnvik$");    // where the host is
  desktop.Type("127.0.0.1");
  desktop.Keys("Return");
  WaitUntil("the address question to close", [&] { return !client.Has("^Tarnvik$"); });
  desktop.WaitForFocus(wizard);
  WaitUntil("the list of sessions", [&] { return ShowsSessionList(desktop.Screenshot(wizard)); });
  desktop.Type(session);
  desktop.Keys("Return");
  desktop.Type("Guest");
  desktop.Keys("Return");
  const TWindow clientWindow = client.Window("^Tarnvik - ");
  desktop.Move(clientWindow, ClientPlace);
  const auto clientShot = [&] { return desktop.Screenshot(clientWindow); };

  // The host leaves the high scores for the title and brings its own player into the stage.
  desktop.Activate(hostWindow);
  desktop.Keys("Return");
  // Without pictures the high scores are blue and the title is brown.
  WaitUntil("the title", [&] {
    const QColor corner = hostShot().pixelColor(4, 470);
    return corner.red() > corner.blue();
  });
  desktop.KeyDown("u");
  QThread::msleep(150);
  desktop.KeyUp("u");
  WaitUntil("the stage on the host", [&] { return IsGround(hostShot().pixelColor(100, 200)); });
  WaitUntil("the stage on the client", [&] { return IsGround(clientShot().pixelColor(100, 200)); });

  // The client's second player fires to take the free tank and drives it up to the wall; the host's
  // screen shows both. A tank that blinks may be missing from a single picture, so each look is repeated.
  const QImage before = hostShot();
  desktop.Activate(clientWindow);
  WaitUntil("the client's tank on the host", [&] {
    desktop.Keys("KP_Left");
    return Changed(before, hostShot(), SecondStart) > TankPixels;
  });
  desktop.KeyDown("Up");
  WaitUntil("the client's tank at the wall on the host",
            [&] { return Changed(before, hostShot(), BelowWall) > TankPixels; });
  desktop.KeyUp("Up");
  // The same wall, tanks, flag and scores on both machines, to the last pixel, once the tanks stand still;
  // above the wall the enemies move on between the two screenshots.
  WaitUntil("the same picture on both machines",
            [&] { return hostShot().copy(Home) == clientShot().copy(Home); });

  // The host quits; its client is told that the game is over and quits too.
  desktop.Activate(hostWindow);
  desktop.Keys("Escape");
  host.Focus("^退出游戏$");
  desktop.Keys("alt+y");
  desktop.Click(host.Window("^Tarnvik$"), LeaveEntry);
  EXPECT_EQ(host.Program->WaitForExit(), 0);
  client.Focus("^游戏结束$");
  desktop.Keys("Return");
  WaitUntil("the message to close", [&] { return !client.Has("^游戏结束$"); });
  desktop.Activate(clientWindow);
  desktop.Keys("Escape");
  client.Focus("^退出游戏$");
  desktop.Keys("alt+y");
  desktop.Click(client.Window("^Tarnvik$"), LeaveEntry);
  EXPECT_EQ(client.Program->WaitForExit(), 0);
}

}  // namespace
}  // namespace tarnvik

// A private X server with a window manager, on which tests run the real programs and work their mouse and
// keys. Whatever cannot be done or does not happen in time throws, which fails the test.
#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarnvik {

// Polls until `condition` holds.
void WaitUntil(const std::string& what, const std::function<bool()>& condition);

// A process that ends with its owner.
class TChildProcess : public QProcess {
 public:
  ~TChildProcess() override;

  // The exit code; -1 after a crash.
  int WaitForExit();
};

// The X window id, in decimal.
using TWindow = QString;

class TDesktop {
 public:
  // Room for two game windows side by side needs a screen wider than the default.
  explicit TDesktop(QSize screenSize = {1024, 768});

  // An empty folder that holds the programs started and is their current directory.
  std::filesystem::path Folder() const { return FFolder.path().toStdString(); }
  // Starts a copy of one of the built programs, so that what it stores beside itself stays in `folder`,
  // which must lie in Folder().
  std::unique_ptr<TChildProcess> Start(const QString& program);
  std::unique_ptr<TChildProcess> Start(const QString& program, const std::filesystem::path& folder);

  // `title` is a regular expression, without regard to case. Only visible windows count, and with an
  // `owner` only that program's.
  bool HasWindow(const QString& title, const QProcess* owner = nullptr);
  TWindow WaitForWindow(const QString& title, const QProcess* owner = nullptr);
  void WaitForFocus(const TWindow& window);
  void Activate(const TWindow& window);
  // The client area, on the screen.
  QRect Geometry(const TWindow& window);
  // Puts the window's frame at `screenPoint`.
  void Move(const TWindow& window, QPoint screenPoint);
  QImage Screenshot(const TWindow& window);

  // Points are relative to the window's client area.
  void Click(const TWindow& window, QPoint point);
  void Drag(const TWindow& window, const std::vector<QPoint>& points);
  // The pointer is part of the screenshots; in the screen's last corner it covers no window.
  void MovePointerAway();

  // To the window that has the focus, in xdotool's names and apart by blanks: "ctrl+z Return".
  void Keys(const QString& keys);
  void KeyDown(const QString& key);
  void KeyUp(const QString& key);
  void Type(const QString& text);

 private:
  void Launch(QProcess& process, const QString& program, const QStringList& arguments,
              const QString& folder = {});
  QByteArray Run(const QString& program, const QStringList& arguments);
  QString Xdotool(const QStringList& arguments);
  TWindow FindWindow(const QString& title, const QProcess* owner);
  void MoveMouse(QPoint screenPoint);

  QSize FScreenSize;
  QTemporaryDir FFolder;
  QTemporaryDir FHome;
  QProcessEnvironment FEnvironment;
  TChildProcess FServer;
  TChildProcess FWindowManager;
};

}  // namespace tarnvik

// Plays the user of the game's windows: a scratch folder as the current directory, and a timer that acts in
// whatever window is open, modal loops included.
#pragma once

#include <gmock/gmock.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/application.h"
#include "platform/input/virtual_keys.h"

namespace tarnvik {

template <class TWindow>
TWindow* Visible() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = dynamic_cast<TWindow*>(widget); window != nullptr && window->isVisible())
      return window;
  }
  return nullptr;
}

inline std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class TUser {
 public:
  TUser() {
    QObject::connect(&FTimer, &QTimer::timeout, [this] { Look(); });
    FTimer.start(5);
  }

  // Once a window of this kind shows, `action` runs on it, from an event of its own so that it may open
  // further modal windows. The actions run one after the other, in the order given.
  template <class TWindow>
  void When(std::function<void(TWindow&)> action) {
    FSteps.emplace_back([action] {
      TWindow* window = Visible<TWindow>();
      if (window == nullptr) return false;
      QTimer::singleShot(0, window, [window, action] { action(*window); });
      return true;
    });
  }

  bool Done() const { return FSteps.empty(); }

  // The texts of the message boxes, which are noted and answered with their default button.
  std::vector<std::string> Messages;
  std::vector<std::string> Buttons;  // of the last box

 private:
  void Look() {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      Messages.push_back(box->text().toStdString());
      Buttons.clear();
      for (QAbstractButton* button : box->buttons()) Buttons.push_back(button->text().toStdString());
      box->defaultButton()->click();
      return;
    }
    if (!FSteps.empty() && FSteps.front()()) FSteps.pop_front();
  }

  QTimer FTimer;
  std::deque<std::function<bool()>> FSteps;
};

// The current directory, with a folder for saved games, for the life of a test.
class TPlayFolder {
 public:
  TPlayFolder() {
    SetUpApplication("Tarnvik", TLanguage::Chinese);
    std::filesystem::current_path(FFolder.path().toStdString());
    std::filesystem::create_directory("Save");
  }
  ~TPlayFolder() { std::filesystem::current_path(FPrevious); }
  TPlayFolder(const TPlayFolder&) = delete;
  TPlayFolder& operator=(const TPlayFolder&) = delete;

  std::filesystem::path Path() const { return FFolder.path().toStdString(); }
  std::filesystem::path Settings() const { return Path() / "Tank.ini"; }

 private:
  std::filesystem::path FPrevious = std::filesystem::current_path();
  QTemporaryDir FFolder;
};

}  // namespace tarnvik

#include "platform/input/system_input.h"

#include "platform/input/joysticks.h"
#include "platform/input/keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <array>
#include <vector>

namespace tarnvik {

namespace {

// The left and right modifier keys differ only in their X11 key symbols.
int SidedModifier(const QKeyEvent& event) {
  struct TSidedKey {
    quint32 Symbol;
    int Code;
  };
  constexpr std::array<TSidedKey, 6> SidedKeys{{{0xFFE1, vk::LShift},
                                                {0xFFE2, vk::RShift},
                                                {0xFFE3, vk::LControl},
                                                {0xFFE4, vk::RControl},
                                                {0xFFE9, vk::LAlt},
                                                {0xFFEA, vk::RAlt}}};
  for (const TSidedKey& key : SidedKeys) {
    if (key.Symbol == event.nativeVirtualKey()) {
      return key.Code;
    }
  }
  return vk::None;
}

}  // namespace

// Watches the whole application, because a control may accept a key before its window sees it.
class TSystemInput::TKeyWatcher final : public QObject {
 public:
  explicit TKeyWatcher(const QWidget& window) : FWindow(&window) { qApp->installEventFilter(this); }

  bool Active() const { return FActive; }

  bool Down(int code) const {
    return code != vk::None && std::any_of(FHeld.begin(), FHeld.end(), [code](const auto& key) {
             return key.Code == code || key.SidedCode == code;
           });
  }

  bool eventFilter(QObject* receiver, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
      if (receiver->isWidgetType() && static_cast<QWidget*>(receiver)->window() == FWindow) {
        Track(*static_cast<QKeyEvent*>(event));
      }
    } else if (receiver == FWindow) {
      FollowFocus(type);
    }
    return false;
  }

 private:
  struct THeldKey {
    quint32 ScanCode;
    int Code;
    int SidedCode;
  };

  void Track(const QKeyEvent& event) {
    if (event.isAutoRepeat()) {
      return;
    }
    // A modifier can change what a key is called between press and release; its scan code,
    // where there is one, stays the same.
    const THeldKey key{event.nativeScanCode(), VirtualKey(event), SidedModifier(event)};
    std::erase_if(FHeld, [&key](const THeldKey& held) {
      return key.ScanCode != 0 ? held.ScanCode == key.ScanCode : held.Code == key.Code;
    });
    if (event.type() == QEvent::KeyPress) {
      FHeld.push_back(key);
    }
  }

  void FollowFocus(QEvent::Type type) {
    if (type == QEvent::WindowActivate || type == QEvent::WindowDeactivate) {
      FActive = type == QEvent::WindowActivate;
    }
    // The releases will go to another window.
    if (type == QEvent::WindowDeactivate || type == QEvent::WindowBlocked) {
      FHeld.clear();
    }
  }

  const QWidget* FWindow;
  std::vector<THeldKey> FHeld;
  bool FActive = true;
};

TSystemInput::TSystemInput(QWidget& window) : FKeys(std::make_unique<TKeyWatcher>(window)) {}

TSystemInput::~TSystemInput() = default;

bool TSystemInput::KeyDown(int virtualKey) const {
  return FKeys->Down(virtualKey);
}

TInputStates TSystemInput::ReadJoystick(int id) {
  // Searching for devices takes time that keyboard players need not spend.
  if (!FJoysticks) {
    FJoysticks = std::make_unique<TJoysticks>();
  }
  return FKeys->Active() ? FJoysticks->Read(id) : TInputStates{};
}

}  // namespace tarnvik

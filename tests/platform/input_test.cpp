#include <SDL.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/input/keys.h"
#include "platform/input/system_input.h"

namespace tarnvik {
namespace {

using enum TInputState;

TEST(Keys, QtKeysBecomeVirtualKeyCodes) {
  struct TCase {
    int Key;
    Qt::KeyboardModifier Modifier;
    int Apart;
    int Navigation;
  };
  for (const TCase& c : {TCase{Qt::Key_W, Qt::NoModifier, 87, 87},
                         {Qt::Key_4, Qt::NoModifier, 52, 52},
                         {Qt::Key_Dollar, Qt::ShiftModifier, 52, 52},
                         {Qt::Key_4, Qt::KeypadModifier, 100, 100},
                         {Qt::Key_Left, Qt::KeypadModifier, 100, 37},
                         {Qt::Key_Clear, Qt::KeypadModifier, 101, 12},
                         {Qt::Key_Slash, Qt::KeypadModifier, 111, 111},
                         {Qt::Key_Slash, Qt::NoModifier, 191, 191},
                         {Qt::Key_Enter, Qt::KeypadModifier, 13, 13},
                         {Qt::Key_F12, Qt::NoModifier, 123, 123},
                         {Qt::Key_VolumeUp, Qt::NoModifier, 0, 0}}) {
    const QKeyEvent event(QEvent::KeyPress, c.Key, c.Modifier);
    EXPECT_EQ(VirtualKey(event), c.Apart) << c.Key;
    EXPECT_EQ(VirtualKey(event, TKeypad::Navigation), c.Navigation) << c.Key;
    EXPECT_EQ(ShiftState(event).Any(), c.Modifier == Qt::ShiftModifier) << c.Key;
  }
  const QKeyEvent cyrillic(QEvent::KeyPress, 0x426, Qt::NoModifier, 25, 0, 0);
  EXPECT_EQ(VirtualKey(cyrillic), 'W');
}

class Input : public testing::Test {
 protected:
  static void Send(QWidget& to, QEvent&& event) { QApplication::sendEvent(&to, &event); }
  void Press(int key, Qt::KeyboardModifier modifier = Qt::NoModifier) {
    Send(Control, QKeyEvent(QEvent::KeyPress, key, modifier));
  }

  TInputStates Read(int player, bool joystick = false) {
    TDXInput input = DefaultInput(player);
    input.Joystick.Enabled = joystick;
    input.Devices = &Devices;
    input.Update();
    return input.States;
  }

  QWidget Window;
  QWidget Control{&Window};
  TSystemInput Devices{Window};
};

TEST_F(Input, EachPlayerReadsTheirOwnKeysOfThisWindow) {
  QWidget chatBox(&Window, Qt::Dialog);
  Send(chatBox, QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier));
  Press(Qt::Key_W);
  Press(Qt::Key_I);
  Press(Qt::Key_Right);
  Press(Qt::Key_Left, Qt::KeypadModifier);
  EXPECT_EQ(Read(1), (TInputStates{Up, Button2}));
  EXPECT_EQ(Read(2), (TInputStates{Right, Button1}));
}

TEST_F(Input, AKeyIsHeldUntilItIsReallyReleasedOrTheFocusGoes) {
  Press(Qt::Key_W);
  Press(Qt::Key_U);
  Send(Control, QKeyEvent(QEvent::KeyRelease, Qt::Key_W, Qt::NoModifier, "w", true));
  Send(Control, QKeyEvent(QEvent::KeyRelease, Qt::Key_U, Qt::NoModifier));
  EXPECT_EQ(Read(1), TInputStates{Up});

  // On a German keyboard Shift turns the key "7" into "/".
  Send(Control, QKeyEvent(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, 16, 0, 0));
  EXPECT_TRUE(Devices.KeyDown('7'));
  Send(Control, QKeyEvent(QEvent::KeyRelease, Qt::Key_Slash, Qt::ShiftModifier, 16, 0, 0));
  EXPECT_FALSE(Devices.KeyDown('7'));

  Send(Window, QEvent(QEvent::WindowDeactivate));
  EXPECT_EQ(Read(1), TInputStates{});
}

TEST_F(Input, JoysticksSteerByNumberAndKeepItWhenAnotherIsUnplugged) {
  EXPECT_EQ(Devices.ReadJoystick(16), TInputStates{});
  if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a real joystick holds number 1";
  const auto attach = [] {
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 2, 1);
    return SDL_JoystickOpen(device);
  };
  SDL_Joystick* first = attach();
  SDL_Joystick* second = attach();
  EXPECT_EQ(Read(1, true), TInputStates{});

  SDL_JoystickSetVirtualAxis(first, 0, 5000);
  SDL_JoystickSetVirtualAxis(first, 1, -30000);
  SDL_JoystickSetVirtualButton(first, 0, 1);
  SDL_JoystickSetVirtualHat(second, 0, SDL_HAT_RIGHTDOWN);
  SDL_JoystickSetVirtualButton(second, 1, 1);
  Press(Qt::Key_A);
  EXPECT_EQ(Read(1, true), (TInputStates{Up, Left, Button1}));
  EXPECT_EQ(Read(1, false), TInputStates{Left});
  EXPECT_EQ(Devices.ReadJoystick(0), TInputStates{});

  SDL_JoystickDetachVirtual(0);
  EXPECT_EQ(Read(1, true), TInputStates{Left});
  EXPECT_EQ(Read(2, true), (TInputStates{Down, Right, Button2}));

  SDL_Joystick* replacement = attach();
  SDL_JoystickSetVirtualButton(replacement, 1, 1);
  EXPECT_EQ(Read(1, true), (TInputStates{Left, Button2}));

  Send(Window, QEvent(QEvent::WindowDeactivate));
  EXPECT_EQ(Read(2, true), TInputStates{});
}

}  // namespace
}  // namespace tarnvik

#include "platform/input/keys.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <array>
#include <span>
#include <string_view>

namespace tarnvik {

namespace {

struct TKeyCode {
  int QtKey;
  int Code;
};

constexpr auto NamedKeys = std::to_array<TKeyCode>({
    {Qt::Key_Backspace, vk::Back},   {Qt::Key_Tab, vk::Tab},
    {Qt::Key_Backtab, vk::Tab},      {Qt::Key_Clear, vk::Clear},
    {Qt::Key_Return, vk::Return},    {Qt::Key_Enter, vk::Return},
    {Qt::Key_Shift, vk::Shift},      {Qt::Key_Control, vk::Control},
    {Qt::Key_Alt, vk::Alt},          {Qt::Key_AltGr, vk::Alt},
    {Qt::Key_Pause, vk::Pause},      {Qt::Key_CapsLock, vk::CapsLock},
    {Qt::Key_Escape, vk::Escape},    {Qt::Key_Space, vk::Space},
    {Qt::Key_PageUp, vk::PageUp},    {Qt::Key_PageDown, vk::PageDown},
    {Qt::Key_End, vk::End},          {Qt::Key_Home, vk::Home},
    {Qt::Key_Left, vk::Left},        {Qt::Key_Up, vk::Up},
    {Qt::Key_Right, vk::Right},      {Qt::Key_Down, vk::Down},
    {Qt::Key_Print, vk::Snapshot},   {Qt::Key_Insert, vk::Insert},
    {Qt::Key_Delete, vk::Delete},    {Qt::Key_Help, vk::Help},
    {Qt::Key_Meta, vk::LWin},        {Qt::Key_Super_L, vk::LWin},
    {Qt::Key_Super_R, vk::LWin + 1}, {Qt::Key_Menu, vk::Apps},
    {Qt::Key_NumLock, vk::NumLock},  {Qt::Key_ScrollLock, vk::ScrollLock},
});

constexpr auto PadOperators = std::to_array<TKeyCode>({
    {Qt::Key_Asterisk, vk::Multiply},
    {Qt::Key_Plus, vk::Add},
    {Qt::Key_Minus, vk::Subtract},
    {Qt::Key_Period, vk::Decimal},
    {Qt::Key_Comma, vk::Decimal},
    {Qt::Key_Slash, vk::Divide},
});

// What the pad's keys are called while NumLock is off.
constexpr auto PadNavigation = std::to_array<TKeyCode>({
    {Qt::Key_Insert, vk::NumPad0},
    {Qt::Key_End, vk::NumPad0 + 1},
    {Qt::Key_Down, vk::NumPad0 + 2},
    {Qt::Key_PageDown, vk::NumPad0 + 3},
    {Qt::Key_Left, vk::NumPad0 + 4},
    {Qt::Key_Clear, vk::NumPad0 + 5},
    {Qt::Key_Right, vk::NumPad0 + 6},
    {Qt::Key_Home, vk::NumPad0 + 7},
    {Qt::Key_Up, vk::NumPad0 + 8},
    {Qt::Key_PageUp, vk::NumPad0 + 9},
    {Qt::Key_Delete, vk::Decimal},
});

// Qt names a key by the character it gives, so each of these has two names.
struct TCharacterKey {
  char Plain;
  char Shifted;
  int Code;
};

constexpr auto CharacterKeys = std::to_array<TCharacterKey>({
    {'0', ')', '0'},  {'1', '!', '1'}, {'2', '@', '2'},  {'3', '#', '3'}, {'4', '$', '4'}, {'5', '%', '5'},
    {'6', '^', '6'},  {'7', '&', '7'}, {'8', '*', '8'},  {'9', '(', '9'}, {';', ':', 186}, {'=', '+', 187},
    {',', '<', 188},  {'-', '_', 189}, {'.', '>', 190},  {'/', '?', 191}, {'`', '~', 192}, {'[', '{', 219},
    {'\\', '|', 220}, {']', '}', 221}, {'\'', '"', 222},
});

// The main block by X11 key code, for layouts whose letters are not Latin.
struct TKeyRow {
  quint32 FirstScanCode;
  std::string_view Characters;
};

constexpr auto KeyRows = std::to_array<TKeyRow>(
    {{10, "1234567890-="}, {24, "QWERTYUIOP[]"}, {38, "ASDFGHJKL;'`"}, {51, "\\ZXCVBNM,./"}});

int Find(std::span<const TKeyCode> table, int qtKey) {
  for (const TKeyCode& entry : table) {
    if (entry.QtKey == qtKey) {
      return entry.Code;
    }
  }
  return vk::None;
}

int PadKey(int qtKey, TKeypad keypad) {
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
    return vk::NumPad0 + (qtKey - Qt::Key_0);
  }
  const int code = Find(PadOperators, qtKey);
  return code == vk::None && keypad == TKeypad::Apart ? Find(PadNavigation, qtKey) : code;
}

int MainKey(int qtKey) {
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
    return qtKey;
  }
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
    return vk::F1 + (qtKey - Qt::Key_F1);
  }
  for (const TCharacterKey& key : CharacterKeys) {
    if (key.Plain == qtKey || key.Shifted == qtKey) {
      return key.Code;
    }
  }
  return Find(NamedKeys, qtKey);
}

int KeyByPosition(quint32 scanCode) {
  for (const TKeyRow& row : KeyRows) {
    if (scanCode >= row.FirstScanCode && scanCode < row.FirstScanCode + row.Characters.size()) {
      return MainKey(row.Characters[scanCode - row.FirstScanCode]);
    }
  }
  return vk::None;
}

}  // namespace

int VirtualKey(const QKeyEvent& event, TKeypad keypad) {
  const bool onPad = event.modifiers().testFlag(Qt::KeypadModifier);
  int code = onPad ? PadKey(event.key(), keypad) : vk::None;
  if (code == vk::None) {
    code = MainKey(event.key());
  }
  return code == vk::None ? KeyByPosition(event.nativeScanCode()) : code;
}

TShiftState ShiftState(const QKeyEvent& event) {
  const Qt::KeyboardModifiers held = event.modifiers();
  return {.Shift = held.testFlag(Qt::ShiftModifier),
          .Ctrl = held.testFlag(Qt::ControlModifier),
          .Alt = held.testFlag(Qt::AltModifier),
          .Mouse = QGuiApplication::mouseButtons() != Qt::NoButton};
}

}  // namespace tarnvik

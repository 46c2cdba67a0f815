// Virtual-key codes, by which the settings file and the key handlers name keys. Digits and
// letters are their upper-case ASCII codes.
#pragma once

namespace tarnvik::vk {

inline constexpr int None = 0, Back = 8, Tab = 9, Clear = 12, Return = 13;
inline constexpr int Shift = 16, Control = 17, Alt = 18, Pause = 19, CapsLock = 20;
inline constexpr int Escape = 27, Space = 32, PageUp = 33, PageDown = 34, End = 35, Home = 36;
inline constexpr int Left = 37, Up = 38, Right = 39, Down = 40;
inline constexpr int Snapshot = 44, Insert = 45, Delete = 46, Help = 47, LWin = 91, Apps = 93;
inline constexpr int NumPad0 = 96, NumPad4 = 100, NumPad5 = 101;
inline constexpr int Multiply = 106, Add = 107, Subtract = 109, Decimal = 110, Divide = 111;
inline constexpr int F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117;
inline constexpr int F7 = 118, F8 = 119, F9 = 120, F10 = 121, F11 = 122, F12 = 123;
inline constexpr int NumLock = 144, ScrollLock = 145;
inline constexpr int LShift = 160, RShift = 161, LControl = 162, RControl = 163;
inline constexpr int LAlt = 164, RAlt = 165;

}  // namespace tarnvik::vk

#include "game/windows/key_names.h"

#include <array>
#include <string_view>

namespace tarnvik {
namespace {

struct TNamedKey {
  int Code;
  std::string_view Name;
};

// Digits, letters, the pad's digits and the function keys are made below.
constexpr TNamedKey NamedKeys[] = {
    {0, "(None)"},      {1, "LButton"},   {2, "RButton"},     {3, "Cancel"},     {4, "MButton"},
    {8, "Back"},        {9, "Tab"},       {12, "Clear"},      {13, "Return"},    {16, "Shift"},
    {17, "Control"},    {18, "Alt"},      {19, "Pause"},      {20, "CapsLock"},  {21, "KANA"},
    {23, "JUNJA"},      {24, "FINAL"},    {25, "HANJA"},      {27, "Escape"},    {28, "CONVERT"},
    {29, "NONCONVERT"}, {30, "ACCEPT"},   {31, "MODECHANGE"}, {32, "Space"},     {33, "PageUp"},
    {34, "PageDown"},   {35, "End"},      {36, "Home"},       {37, "Left"},      {38, "Up"},
    {39, "Right"},      {40, "Down"},     {41, "SELECT"},     {42, "PRINT"},     {43, "EXECUTE"},
    {44, "SNAPSHOT"},   {45, "Insert"},   {46, "Delete"},     {47, "HELP"},      {91, "LWin"},
    {92, "RWin"},       {93, "Apps"},     {106, "NumPad*"},   {107, "NumPad+"},  {108, "NumPad/"},
    {109, "NumPad-"},   {110, "NumPad."}, {111, "NumPad/"},   {144, "NumLock"},  {145, "ScrollLock"},
    {160, "LShift"},    {161, "RShift"},  {162, "LControl"},  {163, "RControl"}, {164, "LAlt"},
    {165, "RAlt"},      {186, ";"},       {187, "="},         {188, ","},        {189, "-"},
    {190, "."},         {191, "/"},       {192, "`"},         {219, "["},        {220, "\\"},
    {221, "]"},         {222, "'"},
};

std::array<std::string, KeyNameCount> MakeKeyNames() {
  std::array<std::string, KeyNameCount> names;
  for (int code = 0; code < KeyNameCount; ++code) names[code] = "(" + std::to_string(code) + ")";
  for (const TNamedKey& key : NamedKeys) names[key.Code] = key.Name;
  for (char digit = '0'; digit <= '9'; ++digit) {
    names[digit] = std::string(1, digit);
    names[digit - '0' + 96] = std::string("NumPad") + digit;
  }
  for (char letter = 'A'; letter <= 'Z'; ++letter) names[letter] = std::string(1, letter);
  for (int number = 1; number <= 24; ++number) names[111 + number] = "F" + std::to_string(number);
  return names;
}

}  // namespace

const std::string& KeyName(int code) {
  static const std::array<std::string, KeyNameCount> names = MakeKeyNames();
  return code >= 0 && code < KeyNameCount ? names[code] : names[0];
}

}  // namespace tarnvik

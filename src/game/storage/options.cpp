#include "game/storage/options.h"

#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <charconv>
#include <limits>
#include <stdexcept>

#include "base/rounding.h"
#include "base/text.h"
#include "platform/files/files.h"
#include "world/state/player_record.h"

namespace tarnvik {
namespace {

constexpr std::array KeyAssignNames{"KB_UP", "KB_DOWN", "KB_LEFT", "KB_RIGHT", "KB_FIRE1", "KB_FIRE2"};
constexpr TRange AnyNumber{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
constexpr std::size_t MaxSettingsSize = 1 << 20;

class TIniFile {
 public:
  explicit TIniFile(const std::filesystem::path& file) {
    FIni.SetSpaces(false);
    if (const auto text = ReadTextFile(file, MaxSettingsSize)) FIni.LoadData(*text);
  }

 protected:
  CSimpleIniA FIni;
};

class TIniReader : public TIniFile {
 public:
  using TIniFile::TIniFile;

  void Number(const char* section, const char* key, int& field, TRange range) const {
    const std::string_view text = FIni.GetValue(section, key, "");
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error == std::errc() && end == text.end() && range.Has(value)) field = value;
  }

  void Flag(const char* section, const char* key, bool& field) const {
    int value = field;
    Number(section, key, value, AnyNumber);
    field = value != 0;
  }

  void Name(const char* section, const char* key, std::string& field) const {
    if (const char* value = FIni.GetValue(section, key)) field = CutGbk(value, MaxNameLength);
  }

  void ShadowAlpha(int& alpha) const {
    int steps = -1;
    Number("Performance", "ShadowAlpha", steps, ShadowStepRange);
    if (steps >= 0) alpha = steps * ShadowAlphaStep;
  }
};

class TIniWriter : public TIniFile {
 public:
  using TIniFile::TIniFile;

  void Number(const char* section, const char* key, int value, TRange) {
    FIni.SetLongValue(section, key, value);
  }
  void Flag(const char* section, const char* key, bool value) { FIni.SetLongValue(section, key, value); }

  void Name(const char* section, const char* key, std::string name) {
    // A pasted line break would start a key of its own.
    std::erase_if(name, [](char c) { return c == '\r' || c == '\n'; });
    FIni.SetValue(section, key, name.c_str());
  }

  void ShadowAlpha(int alpha) { FIni.SetLongValue("Performance", "ShadowAlpha", ShadowSteps(alpha)); }

  std::string Text() const {
    std::string text;
    FIni.Save(text);
    return text;
  }
};

void ExchangeInput(auto& ini, const char* section, TDXInput& input) {
  ini.Flag(section, "UseDirectInput", input.UseDirectInput);
  for (std::size_t state = 0; state < InputStateCount; ++state) {
    ini.Number(section, KeyAssignNames[state], input.Keyboard.Assigns[state].front(), KeyCodeRange);
  }
  ini.Flag(section, "JoystickEnabled", input.Joystick.Enabled);
  ini.Number(section, "JoystickID", input.Joystick.ID, AnyNumber);
}

// The one list of keys, in the file's order, for reading and for writing.
void Exchange(auto& ini, TOptionData& options) {
  ini.Number("General", "Difficulty", options.Difficulty, DifficultyRange);
  ini.Number("General", "Credit", options.Credit, CreditRange);
  ini.Name("General", "P1Name", options.PlayerNames[0]);
  ini.Name("General", "P2Name", options.PlayerNames[1]);
  ExchangeInput(ini, "P1Control", options.Input1);
  ExchangeInput(ini, "P2Control", options.Input2);
  ini.Flag("Performance", "ShowFPS", options.ShowFPS);
  ini.Flag("Performance", "MoveMode", options.MoveMode);
  ini.Flag("Performance", "AutoPause", options.AutoPause);
  ini.Flag("Performance", "ShowMsg", options.ShowMsg);
  ini.Number("Performance", "GameSpeed", options.GameSpeed, GameSpeedRange);
  ini.Flag("Performance", "DoDrawEx", options.DoDrawEx);
  ini.ShadowAlpha(options.ShadowAlpha);
  ini.Number("Performance", "NetworkSpeed", options.NetworkSpeed, NetworkSpeedRange);
}

}  // namespace

int ShadowSteps(int shadowAlpha) {
  return Round(static_cast<double>(shadowAlpha) / ShadowAlphaStep);
}

std::filesystem::path SettingsFile() {
  return ProgramPath().replace_extension(".ini");
}

TOptionData LoadOptions(const std::filesystem::path& file) {
  TOptionData options;
  const TIniReader reader(file);
  Exchange(reader, options);
  return options;
}

void SaveOptions(const std::filesystem::path& file, const TOptionData& options) {
  TOptionData written = options;  // the list of keys takes its fields by reference
  TIniWriter writer(file);
  Exchange(writer, written);
  if (!ReplaceTextFile(file, writer.Text()))
    throw std::runtime_error("无法保存设置，不能写入文件：" + file.string());
}

}  // namespace tarnvik

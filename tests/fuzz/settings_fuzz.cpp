// The settings file as the game reads it at start, then a game started with those settings, then the file
// written back as the option dialog writes it: what it keeps must read back as the same settings.
#include "fuzz_game.h"

using namespace tarnvik;

namespace {

bool InRange(const TOptionData& options) {
  const auto keysInRange = [](const TDXInput& input) {
    for (const TKeyAssign& assign : input.Keyboard.Assigns)
      if (!KeyCodeRange.Has(assign.front())) return false;
    return true;
  };
  return CreditRange.Has(options.Credit) && DifficultyRange.Has(options.Difficulty) &&
         GameSpeedRange.Has(options.GameSpeed) && NetworkSpeedRange.Has(options.NetworkSpeed) &&
         ShadowStepRange.Has(ShadowSteps(options.ShadowAlpha)) && keysInRange(options.Input1) &&
         keysInRange(options.Input2);
}

// Everything that the file keeps.
bool Same(const TOptionData& a, const TOptionData& b) {
  const auto sameInput = [](const TDXInput& x, const TDXInput& y) {
    return x.UseDirectInput == y.UseDirectInput && x.Keyboard.Assigns == y.Keyboard.Assigns &&
           x.Joystick.Enabled == y.Joystick.Enabled && x.Joystick.ID == y.Joystick.ID;
  };
  return a.Credit == b.Credit && a.Difficulty == b.Difficulty && a.DoDrawEx == b.DoDrawEx &&
         a.ShowFPS == b.ShowFPS && a.MoveMode == b.MoveMode && a.AutoPause == b.AutoPause &&
         a.ShowMsg == b.ShowMsg && a.GameSpeed == b.GameSpeed && a.ShadowAlpha == b.ShadowAlpha &&
         a.NetworkSpeed == b.NetworkSpeed && a.PlayerNames == b.PlayerNames &&
         sameInput(a.Input1, b.Input1) && sameInput(a.Input2, b.Input2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ClearScratchFolder();
  const std::filesystem::path file = fuzz::WriteScratchFile("Tank.ini", {data, size});
  const TOptionData options = LoadOptions(file);
  FUZZ_CHECK(InRange(options));

  fuzz::TFuzzGame game(options);
  game.StartGame();
  game.Play(1000);

  SaveOptions(file, game.Game.CurrentOptions());
  FUZZ_CHECK(Same(LoadOptions(file), game.Game.CurrentOptions()));
  return 0;
}

// The stage file as the game reads it, then played: whatever record the search lands on must load, show its
// intro and be fought over without a fault. The demo plays the first record, so it runs first.
#include "fuzz_game.h"
#include "stage/stage_file.h"

using namespace tarnvik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ClearScratchFolder();
  fuzz::WriteScratchFile(StageFileName, {data, size});
  fuzz::TFuzzGame game;
  game.Game.Screens.SetScreen(gsDemo);
  game.Run(1000);
  game.StartGame();
  game.Play(5000);
  return 0;
}

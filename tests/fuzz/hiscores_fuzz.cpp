// The high-score file as the game reads it and shows it, and then rewrites it for a new entry: whatever it
// held, the rewritten file must read back as the table that wrote it.
#include "fuzz_game.h"

using namespace tarnvik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ClearScratchFolder();
  const std::filesystem::path file = fuzz::WriteScratchFile("Hiscore.Dat", {data, size});
  fuzz::TFuzzGame game;  // opens on the table
  game.Run(3000);

  THiscoreTable& table = game.Game.World.GameState.Hiscores;
  table.InsertHiscore("Fuzz", 25000);
  const THiscoreTable reread(file);
  for (int place = 0; place < HiscoreCount; ++place) {
    const THiscoreRecord written = table.GetHiscore(place);
    const THiscoreRecord read = reread.GetHiscore(place);
    FUZZ_CHECK(read.Name == written.Name && read.Score == written.Score &&
               read.Reserved == written.Reserved && read.Date == written.Date);
  }
  return 0;
}

// A saved game as the game lists it in the load dialog and loads it, and then taken up and played. A mutated
// file almost never passes the checksum, so each input is also tried as the plain record that it stands for,
// sealed as the game seals one: that is what somebody who forges a save can make the game read.
#include <algorithm>

#include "fuzz_game.h"
#include "game/storage/save_file.h"
#include "game/windows/load_form.h"

using namespace tarnvik;

namespace {

void LoadAndPlay(const std::filesystem::path& file) {
  const std::optional<TSaveData> data = LoadGameFile(file);
  if (!data || !CanResume(*data)) return;
  fuzz::TFuzzGame game;
  game.Game.Campaign.Resume(file, *data);
  game.Play(5000);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ClearScratchFolder();
  const fuzz::TInput input(data, size);
  LoadAndPlay(fuzz::WriteScratchFile("Save/Tank0001.sav", input));

  TBytes record(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(std::min(size, SaveRecordSize)));
  record.resize(SaveRecordSize);
  LoadAndPlay(fuzz::WriteScratchFile("Save/Tank0002.sav", SealSaveRecord(record)));
  const TfmLoad list(nullptr, fuzz::ScratchFolder());
  return 0;
}

// A picture from the folder "Map" as the game reads it. One that decodes is then shown as a stage's ground
// and intro picture, which tiles, splits and blends it.
#pragma once

#include <string>

#include "fuzz_game.h"
#include "platform/graphics/picture.h"
#include "stage/stage_file.h"

namespace tarnvik::fuzz {

inline void FuzzPicture(TInput input, const std::string& name) {
  ClearScratchFolder();
  const std::filesystem::path file = WriteScratchFile("Map/" + name, input);
  try {
    const std::optional<TDirectDrawSurface> picture = LoadPicture(file);
    FUZZ_CHECK(picture.has_value());
    FUZZ_CHECK(picture->Width() > 0 && picture->Height() > 0);
  } catch (const EInvalidGraphic&) {
    return;
  }

  TStageData stage = GetEmptyStageData();
  stage.BG_Bitmap = stage.SI_Bitmap = name;
  TBytes stages = EncodeStage(stage);
  stages.resize(2 * StageRecordSize);
  std::ranges::copy_n(stages.begin(), StageRecordSize, stages.begin() + StageRecordSize);
  WriteScratchFile(StageFileName, stages);
  TFuzzGame game;
  game.StartGame();
}

}  // namespace tarnvik::fuzz

// The stage file: a plain sequence of stage records, read by the game and rewritten by the editor.
// Failures are results here, not exceptions, because both programs carry on without the file.
#pragma once

#include "stage/stage_data.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace tarnvik {

constexpr const char* StageFileName = "Stage.Dat";
constexpr int DemoStageIndex = 0;
constexpr int MinPlayableStageCount = 2;  // the demo and one stage; the game ignores a shorter file

// Every whole record, in order; none when the file cannot be read.
std::vector<TStageData> ReadStages(const std::filesystem::path& file);

// Empty when the file cannot be read or does not hold the whole record.
std::optional<TStageData> ReadStage(const std::filesystem::path& file, int index);

// Stores one record, padding a file that ends before it with empty stages. The file must exist
// already. It is replaced in one step, so after a failure (false) it is as it was.
[[nodiscard]] bool WriteStage(const std::filesystem::path& file, int index, const TStageData& stage);

}  // namespace tarnvik

#include "stage/stage_file.h"

#include "platform/files/files.h"

#include <algorithm>

namespace tarnvik {
namespace {

std::size_t RecordCount(const TBytes& bytes) {
  return bytes.size() / StageRecordSize;
}

TStageData RecordAt(const TBytes& bytes, std::size_t index) {
  return DecodeStage(TByteSpan(bytes).subspan(index * StageRecordSize));
}

void PutRecord(TBytes& bytes, std::size_t index, const TStageData& stage) {
  const std::size_t offset = index * StageRecordSize;
  bytes.resize(std::max(bytes.size(), offset + StageRecordSize));
  std::ranges::copy(EncodeStage(stage), bytes.data() + offset);
}

}  // namespace

std::vector<TStageData> ReadStages(const std::filesystem::path& file) {
  std::vector<TStageData> stages;
  if (const auto bytes = ReadFile(file)) {
    for (std::size_t index = 0; index < RecordCount(*bytes); ++index) {
      stages.push_back(RecordAt(*bytes, index));
    }
  }
  return stages;
}

std::optional<TStageData> ReadStage(const std::filesystem::path& file, int index) {
  const auto bytes = ReadFile(file);
  if (!bytes || index < 0 || static_cast<std::size_t>(index) >= RecordCount(*bytes)) {
    return std::nullopt;
  }
  return RecordAt(*bytes, index);
}

bool WriteStage(const std::filesystem::path& file, int index, const TStageData& stage) {
  // The other records stay bytes: decoding them would lose whatever their unused stretches hold.
  auto bytes = ReadFile(file);
  if (!bytes || index < 0) {
    return false;
  }
  while (RecordCount(*bytes) < static_cast<std::size_t>(index)) {
    PutRecord(*bytes, RecordCount(*bytes), GetEmptyStageData());
  }
  PutRecord(*bytes, index, stage);
  return ReplaceFile(file, *bytes);
}

}  // namespace tarnvik

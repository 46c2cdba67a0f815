#include "system/field.h"

namespace tarnvik {

std::vector<std::uint8_t> StageFileBytes(const std::vector<TStageData>& stages) {
  std::vector<std::uint8_t> bytes;
  for (const TStageData& stage : stages) {
    const TBytes record = EncodeStage(stage);
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  return bytes;
}

}  // namespace tarnvik

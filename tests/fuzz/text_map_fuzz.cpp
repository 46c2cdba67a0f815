// A text map as the editor imports it. Whatever it held, the stage imported must store as a record, and its
// own export must import again as the same stage.
#include "editor/document/stage_document.h"
#include "editor/document/text_map.h"
#include "fuzz_support.h"
#include "platform/files/files.h"

using namespace tarnvik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto text = ReadTextFile(fuzz::WriteScratchFile("map.txt", {data, size}));
  FUZZ_CHECK(text.has_value());
  karto::TStageDocument document;
  if (!karto::LoadFromText(document, *text)) return 0;
  const TStageData stage = document.GetStageData();
  FUZZ_CHECK(DecodeStage(EncodeStage(stage)) == stage);

  const std::string exported = karto::SaveToText(document);
  karto::TStageDocument again;
  FUZZ_CHECK(karto::LoadFromText(again, exported));
  FUZZ_CHECK(again.GetStageData() == stage && again.StageNum == document.StageNum);
  FUZZ_CHECK(karto::SaveToText(again) == exported);
  return 0;
}

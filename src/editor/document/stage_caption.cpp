#include "editor/document/stage_caption.h"

#include "base/text.h"
#include "stage/stage_data.h"

namespace karto {
namespace {

constexpr std::string_view LineBreak = "\r\n";

}  // namespace

std::string StageCaptionToText(std::string_view caption) {
  std::string text;
  for (const char character : caption) {
    if (static_cast<unsigned char>(character) >= static_cast<unsigned char>(tarnvik::CaptionLineBreak)) {
      text += LineBreak;
    } else {
      text += character;
    }
  }
  return text;
}

std::string TextToStageCaption(std::string_view text) {
  std::string caption(text);
  for (auto at = caption.find(LineBreak); at != std::string::npos; at = caption.find(LineBreak, at)) {
    caption.replace(at, LineBreak.size(), 1, tarnvik::CaptionLineBreak);
  }
  return tarnvik::CutGbk(caption, tarnvik::StageTextLength);
}

}  // namespace karto

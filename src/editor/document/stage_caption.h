// A stage caption is stored on one line, with a marker byte where it breaks; these convert to and from lines.
#pragma once

#include <string>
#include <string_view>

namespace karto {

// Captions are English only: every byte outside ASCII reads as a line break (CR LF).
std::string StageCaptionToText(std::string_view caption);

// `text` is GBK with CR LF between its lines; the result is cut to what a stage record holds.
std::string TextToStageCaption(std::string_view text);

}  // namespace karto

// One stage as text that people can read, change and pass on: key=value lines and rows of hexadecimal cells.
#pragma once

#include <string>
#include <string_view>

namespace karto {

class TStageDocument;

std::string SaveToText(const TStageDocument& document);

// One undoable step, which also takes the stage number from the header. Only a text without the header is
// refused; whatever else is missing or malformed reads as empty.
bool LoadFromText(TStageDocument& document, std::string_view text);

}  // namespace karto

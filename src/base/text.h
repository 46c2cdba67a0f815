// Text is UTF-8 in the programs and GBK in stored records and messages; these convert at that edge.
#pragma once

#include <string>
#include <string_view>

namespace tarnvik {

std::string GbkToUtf8(std::string_view gbk);
std::string Utf8ToGbk(std::string_view utf8);

// The longest start of the text that fits, never ending inside a two-byte character.
std::string CutGbk(std::string_view gbk, std::size_t maxBytes);

}  // namespace tarnvik

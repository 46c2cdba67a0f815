// The forgiving way in which the editor reads numbers out of text.
#pragma once

#include <cstddef>
#include <string_view>

namespace karto {

struct TNumber {
  int Value = 0;
  std::size_t Length = 0;  // characters read, leading blanks included
};

// Reads the decimal or hexadecimal ($, x, 0x) number at the start of `text`, 0 when there is none.
// A minus sign counts only when the digits run to the end; too many digits wrap at 32 bits.
TNumber ReadNumber(std::string_view text);

}  // namespace karto

#include "editor/document/read_number.h"

#include <cstdint>
#include <optional>

namespace karto {
namespace {

std::optional<std::uint32_t> DigitValue(char character, std::uint32_t base) {
  if (character >= '0' && character <= '9') return character - '0';
  if (base == 16 && character >= 'A' && character <= 'F') return character - 'A' + 10;
  if (base == 16 && character >= 'a' && character <= 'f') return character - 'a' + 10;
  return std::nullopt;
}

}  // namespace

TNumber ReadNumber(std::string_view text) {
  std::string_view rest = text;
  const auto skip = [&rest](std::string_view prefix) {
    const bool found = rest.starts_with(prefix);
    if (found) rest.remove_prefix(prefix.size());
    return found;
  };

  while (skip(" ")) {
  }
  const bool negative = skip("-");
  if (!negative) skip("+");
  const bool hexadecimal = skip("$") || skip("x") || skip("X") || skip("0x") || skip("0X");
  const std::uint32_t base = hexadecimal ? 16 : 10;

  std::uint32_t value = 0;
  for (; !rest.empty(); rest.remove_prefix(1)) {
    const auto digit = DigitValue(rest.front(), base);
    if (!digit) break;
    value = value * base + *digit;
  }
  if (negative && rest.empty()) value = 0U - value;
  return {static_cast<int>(value), text.size() - rest.size()};
}

}  // namespace karto

#include "base/bytes.h"

#include <algorithm>
#include <bit>

namespace tarnvik {

TByteSpan TByteReader::Bytes(std::size_t count) {
  if (count > FRest.size()) throw EReadError("The data ends too early");
  const TByteSpan taken = FRest.first(count);
  FRest = FRest.subspan(count);
  return taken;
}

std::uint64_t TByteReader::Unsigned(std::size_t size) {
  const TByteSpan bytes = Bytes(size);
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < size; ++i) value |= std::uint64_t{bytes[i]} << (8 * i);
  return value;
}

double TByteReader::F64() {
  return std::bit_cast<double>(Unsigned(8));
}

std::string TByteReader::ShortString(std::size_t capacity) {
  const std::size_t length = U8();
  return std::string(AsText(Bytes(capacity)).substr(0, length));
}

void TByteWriter::Unsigned(std::uint64_t value, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) U8(static_cast<std::uint8_t>(value >> (8 * i)));
}

void TByteWriter::F64(double value) {
  Unsigned(std::bit_cast<std::uint64_t>(value), 8);
}

void TByteWriter::ShortString(std::string_view text, std::size_t capacity) {
  text = text.substr(0, capacity);
  U8(static_cast<std::uint8_t>(text.size()));
  Bytes(AsBytes(text));
  Zeros(capacity - text.size());
}

}  // namespace tarnvik

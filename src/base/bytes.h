// Checked little-endian reading and writing of stored records and messages, field by field.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvik {

using TBytes = std::vector<std::uint8_t>;
using TByteSpan = std::span<const std::uint8_t>;

class EReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Every read past the end throws EReadError.
class TByteReader {
 public:
  explicit TByteReader(TByteSpan bytes) : FRest(bytes) {}

  std::size_t Remaining() const { return FRest.size(); }
  TByteSpan Bytes(std::size_t count);
  void Skip(std::size_t count) { Bytes(count); }

  std::uint8_t U8() { return static_cast<std::uint8_t>(Unsigned(1)); }
  std::uint16_t U16() { return static_cast<std::uint16_t>(Unsigned(2)); }
  std::uint32_t U32() { return static_cast<std::uint32_t>(Unsigned(4)); }
  std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
  double F64();

  // A length byte and `capacity` bytes; a length above the capacity counts as the capacity.
  std::string ShortString(std::size_t capacity);

 private:
  std::uint64_t Unsigned(std::size_t size);

  TByteSpan FRest;
};

class TByteWriter {
 public:
  const TBytes& Data() const { return FData; }

  // Byte by byte: GCC 12 takes an optimised range insert into an empty vector for an overflow.
  void Bytes(TByteSpan bytes) {
    for (const std::uint8_t byte : bytes) U8(byte);
  }
  void Zeros(std::size_t count) { FData.resize(FData.size() + count); }

  void U8(std::uint8_t value) { FData.push_back(value); }
  void U16(std::uint16_t value) { Unsigned(value, 2); }
  void U32(std::uint32_t value) { Unsigned(value, 4); }
  void I16(std::int16_t value) { U16(static_cast<std::uint16_t>(value)); }
  void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
  void F64(double value);

  // A length byte and `capacity` bytes: the text, cut to fit, then zeros.
  void ShortString(std::string_view text, std::size_t capacity);

 private:
  void Unsigned(std::uint64_t value, std::size_t size);

  TBytes FData;
};

inline TByteSpan AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(TByteSpan bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace tarnvik

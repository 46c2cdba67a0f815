// Colours as stage files and messages store them: 0x00BBGGRR.
#pragma once

#include <cstdint>

namespace tarnvik {

using TColor = std::uint32_t;

constexpr TColor Rgb(int red, int green, int blue) {
  return static_cast<TColor>(red | green << 8 | blue << 16);
}
constexpr int RedOf(TColor color) {
  return color & 0xFF;
}
constexpr int GreenOf(TColor color) {
  return color >> 8 & 0xFF;
}
constexpr int BlueOf(TColor color) {
  return color >> 16 & 0xFF;
}

}  // namespace tarnvik

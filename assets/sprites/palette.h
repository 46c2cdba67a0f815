// The colours that all sprites share, and the arithmetic that shades them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>

namespace tarnvik::art {

// Channels run from 0 to 255 and stay fractional until a picture is resolved.
struct TRgb {
  double R = 0;
  double G = 0;
  double B = 0;
};

constexpr TRgb Mix(TRgb from, TRgb to, double amount) {
  const double t = std::clamp(amount, 0.0, 1.0);
  return {from.R + (to.R - from.R) * t, from.G + (to.G - from.G) * t, from.B + (to.B - from.B) * t};
}

// The colour at a position from 0 to 1 along evenly spaced stops.
constexpr TRgb Ramp(std::span<const TRgb> stops, double position) {
  const double scaled = std::clamp(position, 0.0, 1.0) * static_cast<double>(stops.size() - 1);
  const std::size_t index = std::min(static_cast<std::size_t>(scaled), stops.size() - 2);
  return Mix(stops[index], stops[index + 1], scaled - static_cast<double>(index));
}

// Outlines. Not black, which is the colour key of the fire sheet.
inline constexpr TRgb Ink{16, 18, 26};
inline constexpr TRgb Sunlight{255, 252, 236};
inline constexpr TRgb Snow{236, 241, 245};
inline constexpr TRgb Silver{184, 196, 208};
inline constexpr TRgb Steel{128, 143, 160};
inline constexpr TRgb Slate{72, 84, 104};
inline constexpr TRgb Iron{50, 54, 64};
inline constexpr TRgb Brass{222, 176, 72};
inline constexpr TRgb Gold{255, 218, 84};
inline constexpr TRgb Amber{246, 166, 40};
inline constexpr TRgb Orange{246, 118, 36};
inline constexpr TRgb Rust{166, 80, 50};
inline constexpr TRgb Crimson{204, 46, 56};
inline constexpr TRgb Violet{140, 94, 198};
inline constexpr TRgb Sea{44, 116, 208};
inline constexpr TRgb Teal{36, 198, 188};
inline constexpr TRgb Frost{172, 228, 250};
inline constexpr TRgb Lime{140, 244, 84};
inline constexpr TRgb Moss{58, 112, 66};
inline constexpr TRgb Olive{120, 138, 66};
inline constexpr TRgb Timber{140, 100, 58};

// A positive amount moves towards warm light, a negative one towards cool shade.
constexpr TRgb Lit(TRgb color, double amount) {
  return amount >= 0 ? Mix(color, Sunlight, amount) : Mix(color, Ink, -amount);
}

}  // namespace tarnvik::art

// A picture in the making. Each pixel has a colour or is clear: a colour key knows nothing between.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "palette.h"

namespace tarnvik::art {

using TPixel = std::optional<TRgb>;

class TBitmap {
 public:
  TBitmap(int width, int height);

  [[nodiscard]] int Width() const { return FWidth; }
  [[nodiscard]] int Height() const { return FHeight; }
  // Outside the picture everything is clear and stays so.
  [[nodiscard]] TPixel At(int x, int y) const;
  void Set(int x, int y, TPixel pixel);
  void Paste(const TBitmap& source, int left, int top);
  [[nodiscard]] TBitmap Outlined(TRgb color = Ink) const;
  [[nodiscard]] TBitmap Tinted(TRgb color, double amount) const;

 private:
  [[nodiscard]] std::optional<std::size_t> IndexOf(int x, int y) const;

  int FWidth;
  int FHeight;
  std::vector<TPixel> FPixels;
};

// A square picture from a rule for its pixels.
TBitmap Plot(int size, const std::function<TPixel(int x, int y)>& pixel);
// Square patterns laid out row by row.
TBitmap Sheet(int size, int columns, int rows, const std::function<TBitmap(int index)>& pattern);

}  // namespace tarnvik::art

#include "bitmap.h"

namespace tarnvik::art {

TBitmap::TBitmap(int width, int height)
    : FWidth(width),
      FHeight(height),
      FPixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

std::optional<std::size_t> TBitmap::IndexOf(int x, int y) const {
  if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) {
    return std::nullopt;
  }
  return y * FWidth + x;
}

TPixel TBitmap::At(int x, int y) const {
  const auto index = IndexOf(x, y);
  return index ? FPixels[*index] : std::nullopt;
}

void TBitmap::Set(int x, int y, TPixel pixel) {
  if (const auto index = IndexOf(x, y)) {
    FPixels[*index] = pixel;
  }
}

void TBitmap::Paste(const TBitmap& source, int left, int top) {
  for (int y = 0; y < source.FHeight; ++y) {
    for (int x = 0; x < source.FWidth; ++x) {
      if (const TPixel pixel = source.At(x, y)) {
        Set(left + x, top + y, pixel);
      }
    }
  }
}

TBitmap TBitmap::Outlined(TRgb color) const {
  TBitmap result = *this;
  for (int y = 0; y < FHeight; ++y) {
    for (int x = 0; x < FWidth; ++x) {
      if (!At(x, y) && (At(x - 1, y) || At(x + 1, y) || At(x, y - 1) || At(x, y + 1))) {
        result.Set(x, y, color);
      }
    }
  }
  return result;
}

TBitmap TBitmap::Tinted(TRgb color, double amount) const {
  TBitmap result = *this;
  for (TPixel& pixel : result.FPixels) {
    if (pixel) {
      pixel = Mix(*pixel, color, amount);
    }
  }
  return result;
}

TBitmap Plot(int size, const std::function<TPixel(int x, int y)>& pixel) {
  TBitmap result(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      result.Set(x, y, pixel(x, y));
    }
  }
  return result;
}

TBitmap Sheet(int size, int columns, int rows, const std::function<TBitmap(int index)>& pattern) {
  TBitmap sheet(size * columns, size * rows);
  for (int index = 0; index < columns * rows; ++index) {
    sheet.Paste(pattern(index), index % columns * size, index / columns * size);
  }
  return sheet;
}

}  // namespace tarnvik::art

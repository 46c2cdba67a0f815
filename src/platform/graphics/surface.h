// A 16-bit (5-6-5) picture in memory and the draws onto it. Every draw is clipped at every edge.
#pragma once

#include <cstdint>
#include <vector>

#include "base/color.h"
#include "base/rect.h"

class QImage;

namespace tarnvik {

using TPixel = std::uint16_t;

constexpr TPixel ColorToPixel(TColor color) {
  return static_cast<TPixel>((RedOf(color) >> 3) << 11 | (GreenOf(color) >> 2) << 5 | BlueOf(color) >> 3);
}

inline constexpr int OpaqueAlpha = 255;

// How a drawn pixel meets the one beneath it.
struct TBlend {
  bool Transparent = true;  // leave out the source's TransparentColor
  int Alpha = OpaqueAlpha;
  bool Additive = false;
};

// Where a turned picture lands: scaled to Width x Height and turned clockwise by Angle (1/256 of a turn)
// about the point (CenterX, CenterY), given as fractions of the picture, which comes to lie on (X, Y).
struct TRotation {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  double CenterX = 0.5;
  double CenterY = 0.5;
  int Angle = 0;
};

// Every pixel that DrawRotate can set, which are those whose middles lie in the turned picture.
TRect TurnedExtent(const TRotation& rotation);

class TDirectDrawSurface {
 public:
  TDirectDrawSurface() = default;
  TDirectDrawSurface(int width, int height) { SetSize(width, height); }
  explicit TDirectDrawSurface(const QImage& image);

  // The surface is black afterwards.
  void SetSize(int width, int height);
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  TRect ClientRect() const { return {0, 0, FWidth, FHeight}; }

  TPixel* Row(int y) { return FPixels.data() + static_cast<std::size_t>(y) * FWidth; }
  const TPixel* Row(int y) const { return FPixels.data() + static_cast<std::size_t>(y) * FWidth; }
  TPixel Pixel(int x, int y) const { return Row(y)[x]; }

  // The same pixels, not a copy; valid until the surface is resized or destroyed.
  QImage Image();
  QImage Image() const;

  void Fill(TPixel pixel) { FillRect(ClientRect(), pixel); }
  void FillRect(const TRect& rect, TPixel pixel);

  // The source is always another surface.
  void Draw(int x, int y, const TRect& sourceRect, const TDirectDrawSurface& source, bool transparent);
  void StretchDraw(const TRect& destRect, const TRect& sourceRect, const TDirectDrawSurface& source,
                   TBlend blend);
  void DrawRotate(const TRotation& rotation, const TRect& sourceRect, const TDirectDrawSurface& source,
                  TBlend blend);

  friend bool operator==(const TDirectDrawSurface&, const TDirectDrawSurface&) = default;

  TPixel TransparentColor = 0;

 private:
  void Blit(int x, int y, const TRect& sourceRect, const TDirectDrawSurface& source, TBlend blend);

  int FWidth = 0;
  int FHeight = 0;
  std::vector<TPixel> FPixels;
};

}  // namespace tarnvik

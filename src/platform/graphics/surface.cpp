#include "platform/graphics/surface.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "base/rounding.h"

namespace tarnvik {
namespace {

// The row loops keep to 16-bit arithmetic without branches, so that the compiler does eight pixels at a time.

struct TChannels {
  explicit TChannels(TPixel pixel)
      : Red(static_cast<std::int16_t>(pixel >> 11)),
        Green(static_cast<std::int16_t>(pixel >> 5 & 63)),
        Blue(static_cast<std::int16_t>(pixel & 31)) {}

  std::int16_t Red, Green, Blue;
};

TPixel Pack(int red, int green, int blue) {
  return static_cast<TPixel>(red << 11 | green << 5 | blue);
}

// `weight` is in 256ths.
std::int16_t Weighted(int channel, std::int16_t weight) {
  return static_cast<std::int16_t>(static_cast<std::int16_t>(channel * weight + 128) >> 8);
}

TPixel Mix(TPixel under, TPixel over, std::int16_t weight) {
  const TChannels a(under), b(over);
  return Pack(a.Red + Weighted(b.Red - a.Red, weight), a.Green + Weighted(b.Green - a.Green, weight),
              a.Blue + Weighted(b.Blue - a.Blue, weight));
}

TPixel Brighten(TPixel under, TPixel over, std::int16_t weight) {
  const TChannels a(under), b(over);
  return Pack(std::min(31, a.Red + Weighted(b.Red, weight)),
              std::min(63, a.Green + Weighted(b.Green, weight)),
              std::min(31, a.Blue + Weighted(b.Blue, weight)));
}

struct TBlock {
  TPixel* Dest;
  int DestPitch;
  const TPixel* Source;
  int SourcePitch;
  int Width;
  int Height;
};

template <class TCombine>
void CombineRows(const TBlock& block, bool transparent, TPixel key, TCombine combine) {
  const TPixel keyMask = transparent ? 0xFFFF : 0;
  const int width = block.Width;
  for (std::ptrdiff_t y = 0; y < block.Height; ++y) {
    TPixel* __restrict dest = block.Dest + y * block.DestPitch;
    const TPixel* __restrict source = block.Source + y * block.SourcePitch;
    for (int x = 0; x < width; ++x) {
      const TPixel keep = source[x] == key ? keyMask : 0;
      dest[x] = static_cast<TPixel>((dest[x] & keep) | (combine(dest[x], source[x]) & ~keep));
    }
  }
}

void Combine(const TBlock& block, TBlend blend, TPixel key) {
  if (blend.Alpha <= 0) return;
  const auto weight = static_cast<std::int16_t>(blend.Alpha >= OpaqueAlpha ? 256 : blend.Alpha);
  if (blend.Additive) {
    CombineRows(block, blend.Transparent, key,
                [weight](TPixel a, TPixel b) { return Brighten(a, b, weight); });
  } else if (blend.Alpha < OpaqueAlpha) {
    CombineRows(block, blend.Transparent, key, [weight](TPixel a, TPixel b) { return Mix(a, b, weight); });
  } else if (blend.Transparent) {
    CombineRows(block, true, key, [](TPixel, TPixel over) { return over; });
  } else {
    for (std::ptrdiff_t y = 0; y < block.Height; ++y) {
      std::memcpy(block.Dest + y * block.DestPitch, block.Source + y * block.SourcePitch,
                  block.Width * sizeof(TPixel));
    }
  }
}

// Combines the pixels that sample(x) gives for left <= x < right into one row, a run at a time.
template <class TSample>
void CombineSamples(TPixel* row, int left, int right, TBlend blend, TPixel key, TSample sample) {
  constexpr int RunLength = 128;
  std::array<TPixel, RunLength> run;
  for (int start = left; start < right; start += RunLength) {
    const int count = std::min(RunLength, right - start);
    for (int i = 0; i < count; ++i) run[i] = sample(start + i);
    Combine({row + start, 0, run.data(), 0, count, 1}, blend, key);
  }
}

// The source pixel under the middle of a destination pixel.
int Nearest(int offset, int destSize, int sourceSize) {
  return static_cast<int>((std::int64_t{2} * offset + 1) * sourceSize / (std::int64_t{2} * destSize));
}

TRect TurnedBox(const TRotation& rotation, double cosine, double sine) {
  const double dx = (0.5 - rotation.CenterX) * rotation.Width;
  const double dy = (0.5 - rotation.CenterY) * rotation.Height;
  const double x = rotation.X + dx * cosine - dy * sine;
  const double y = rotation.Y + dx * sine + dy * cosine;
  const double reachX = (std::abs(cosine) * rotation.Width + std::abs(sine) * rotation.Height) / 2 + 1;
  const double reachY = (std::abs(sine) * rotation.Width + std::abs(cosine) * rotation.Height) / 2 + 1;
  return {Round(x - reachX), Round(y - reachY), Round(x + reachX), Round(y + reachY)};
}

}  // namespace

TDirectDrawSurface::TDirectDrawSurface(const QImage& image) {
  const QImage converted = image.convertToFormat(QImage::Format_RGB16);
  SetSize(converted.width(), converted.height());
  for (int y = 0; y < FHeight; ++y) std::memcpy(Row(y), converted.scanLine(y), FWidth * sizeof(TPixel));
}

void TDirectDrawSurface::SetSize(int width, int height) {
  FWidth = std::max(width, 0);
  FHeight = std::max(height, 0);
  FClip = ClientRect();
  FPixels.assign(static_cast<std::size_t>(FWidth) * FHeight, 0);
}

QImage TDirectDrawSurface::Image() {
  return {reinterpret_cast<uchar*>(FPixels.data()), FWidth, FHeight, FWidth * qsizetype{sizeof(TPixel)},
          QImage::Format_RGB16};
}

QImage TDirectDrawSurface::Image() const {
  return {reinterpret_cast<const uchar*>(FPixels.data()), FWidth, FHeight, FWidth * qsizetype{sizeof(TPixel)},
          QImage::Format_RGB16};
}

void TDirectDrawSurface::FillRect(const TRect& rect, TPixel pixel) {
  const TRect area = RectIntersection(rect, FClip);
  if (area.Empty()) return;
  for (int y = area.Top; y < area.Bottom; ++y) std::fill_n(Row(y) + area.Left, area.Width(), pixel);
}

void TDirectDrawSurface::Draw(int x, int y, const TRect& sourceRect, const TDirectDrawSurface& source,
                              bool transparent) {
  Blit(x, y, sourceRect, source, {.Transparent = transparent});
}

void TDirectDrawSurface::Blit(int x, int y, const TRect& sourceRect, const TDirectDrawSurface& source,
                              TBlend blend) {
  const int dx = x - sourceRect.Left;
  const int dy = y - sourceRect.Top;
  const TRect area = RectIntersection(RectIntersection(sourceRect, source.ClientRect()).Moved(dx, dy), FClip);
  if (area.Empty()) return;
  Combine({Row(area.Top) + area.Left, FWidth, source.Row(area.Top - dy) + (area.Left - dx), source.FWidth,
           area.Width(), area.Height()},
          blend, source.TransparentColor);
}

void TDirectDrawSurface::StretchDraw(const TRect& destRect, const TRect& sourceRect,
                                     const TDirectDrawSurface& source, TBlend blend) {
  if (destRect.Width() == sourceRect.Width() && destRect.Height() == sourceRect.Height()) {
    Blit(destRect.Left, destRect.Top, sourceRect, source, blend);
    return;
  }
  const TRect from = RectIntersection(sourceRect, source.ClientRect());
  const TRect area = RectIntersection(destRect, FClip);
  if (from.Empty() || area.Empty()) return;
  for (int y = area.Top; y < area.Bottom; ++y) {
    const TPixel* line =
        source.Row(from.Top + Nearest(y - destRect.Top, destRect.Height(), from.Height())) + from.Left;
    CombineSamples(Row(y), area.Left, area.Right, blend, source.TransparentColor,
                   [&](int x) { return line[Nearest(x - destRect.Left, destRect.Width(), from.Width())]; });
  }
}

void TDirectDrawSurface::DrawRotate(const TRotation& rotation, const TRect& sourceRect,
                                    const TDirectDrawSurface& source, TBlend blend) {
  const TRect from = RectIntersection(sourceRect, source.ClientRect());
  if (from.Empty() || rotation.Width <= 0 || rotation.Height <= 0) return;
  const double cosine = Cos256(rotation.Angle & 255);
  const double sine = Sin256(rotation.Angle & 255);
  const double scaleX = static_cast<double>(from.Width()) / rotation.Width;
  const double scaleY = static_cast<double>(from.Height()) / rotation.Height;
  const TRect area = RectIntersection(TurnedBox(rotation, cosine, sine), FClip);

  for (int y = area.Top; y < area.Bottom; ++y) {
    const double dy = y + 0.5 - rotation.Y;
    const auto sourceAt = [&](int x) -> const TPixel* {
      const double dx = x + 0.5 - rotation.X;
      const double u = (dx * cosine + dy * sine) * scaleX + rotation.CenterX * from.Width();
      const double v = (dy * cosine - dx * sine) * scaleY + rotation.CenterY * from.Height();
      if (u < 0 || v < 0 || u >= from.Width() || v >= from.Height()) return nullptr;
      return source.Row(from.Top + Trunc(v)) + from.Left + Trunc(u);
    };
    // The turned picture is convex, so it covers one unbroken stretch of each row.
    int left = area.Left;
    int right = area.Right;
    while (left < right && !sourceAt(left)) ++left;
    while (left < right && !sourceAt(right - 1)) --right;
    CombineSamples(Row(y), left, right, blend, source.TransparentColor, [&](int x) { return *sourceAt(x); });
  }
}

}  // namespace tarnvik

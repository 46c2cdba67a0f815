#include "platform/graphics/surface.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "base/rounding.h"

namespace tarnvik {
namespace {

// The row loops work on whole registers of pixels with masks in place of branches: a row is cut into runs of
// the widest register that fits, and its last run is moved back to end on the row's last pixel, with the
// lanes already done masked out. That keeps every width, odd ones too, free of a pixel-by-pixel tail.

// The register types are spelt out once for each width: GCC 12 compares registers whose size depends on a
// template argument as if they were single values.
template <int Count>
struct TRegister;

#define TARNVIK_REGISTER(count)                                                        \
  template <>                                                                          \
  struct TRegister<count> {                                                            \
    using TUnsigned = TPixel __attribute__((vector_size(count * sizeof(TPixel))));     \
    using TSigned = std::int16_t __attribute__((vector_size(count * sizeof(TPixel)))); \
  }
TARNVIK_REGISTER(16);
TARNVIK_REGISTER(8);
TARNVIK_REGISTER(4);
TARNVIK_REGISTER(1);
#undef TARNVIK_REGISTER

template <int Count>
using TLanes = typename TRegister<Count>::TUnsigned;
template <int Count>
using TSignedLanes = typename TRegister<Count>::TSigned;

template <int Count>
[[gnu::always_inline]] inline TLanes<Count> Load(const TPixel* pixels) {
  TLanes<Count> lanes;
  std::memcpy(&lanes, pixels, sizeof lanes);
  return lanes;
}

template <int Count>
[[gnu::always_inline]] inline void Store(TPixel* pixels, TLanes<Count> lanes) {
  std::memcpy(pixels, &lanes, sizeof lanes);
}

template <int Count>
[[gnu::always_inline]] inline TLanes<Count> Spread(TPixel pixel) {
  return TLanes<Count>{} + pixel;
}

template <int Count>
struct TChannels {
  using TSigned = TSignedLanes<Count>;

  explicit TChannels(TLanes<Count> pixels)
      : Red(TSigned(pixels >> 11)), Green(TSigned(pixels >> 5 & 63)), Blue(TSigned(pixels & 31)) {}

  TSigned Red, Green, Blue;
};

template <int Count>
[[gnu::always_inline]] inline TLanes<Count> Pack(TSignedLanes<Count> red, TSignedLanes<Count> green,
                                                 TSignedLanes<Count> blue) {
  return TLanes<Count>(red) << 11 | TLanes<Count>(green) << 5 | TLanes<Count>(blue);
}

// `weight` is in 256ths; the products stay within 16 bits for channels of at most 6 bits.
template <int Count>
[[gnu::always_inline]] inline TSignedLanes<Count> Weighted(TSignedLanes<Count> channel, std::int16_t weight) {
  return (channel * weight + 128) >> 8;
}

template <int Count>
[[gnu::always_inline]] inline TSignedLanes<Count> AtMost(TSignedLanes<Count> channel, std::int16_t most) {
  const TSignedLanes<Count> over = channel > most;
  return (channel & ~over) | (over & most);
}

template <int Count>
[[gnu::always_inline]] inline TLanes<Count> Mix(TLanes<Count> under, TLanes<Count> over,
                                                std::int16_t weight) {
  const TChannels<Count> a(under), b(over);
  return Pack<Count>(a.Red + Weighted<Count>(b.Red - a.Red, weight),
                     a.Green + Weighted<Count>(b.Green - a.Green, weight),
                     a.Blue + Weighted<Count>(b.Blue - a.Blue, weight));
}

template <int Count>
[[gnu::always_inline]] inline TLanes<Count> Brighten(TLanes<Count> under, TLanes<Count> over,
                                                     std::int16_t weight) {
  const TChannels<Count> a(under), b(over);
  return Pack<Count>(AtMost<Count>(a.Red + Weighted<Count>(b.Red, weight), 31),
                     AtMost<Count>(a.Green + Weighted<Count>(b.Green, weight), 63),
                     AtMost<Count>(a.Blue + Weighted<Count>(b.Blue, weight), 31));
}

struct TBlock {
  TPixel* Dest;
  int DestPitch;
  const TPixel* Source;
  int SourcePitch;
  int Width;
  int Height;
};

// The lanes of `keep` and those whose source pixel is the key (where `keyMask` is set) stay as they are.
template <int Count, class TCombine>
[[gnu::always_inline]] inline void CombineLanes(TPixel* dest, const TPixel* source, TLanes<Count> keep,
                                                TLanes<Count> key, TLanes<Count> keyMask, TCombine combine) {
  const TLanes<Count> under = Load<Count>(dest);
  const TLanes<Count> over = Load<Count>(source);
  keep |= TLanes<Count>(over == key) & keyMask;
  Store<Count>(dest, (under & keep) | (combine(under, over) & ~keep));
}

constexpr std::ptrdiff_t PrefetchRows = 4;

// Needs rows of at least Count pixels. A known Width unrolls each row into straight code.
template <int Count, int Width = 0, class TCombine>
[[gnu::always_inline]] inline void CombineRowsOf(const TBlock& block, bool transparent, TPixel key,
                                                 TCombine combine) {
  const TLanes<Count> keys = Spread<Count>(key);
  const TLanes<Count> keyMask = Spread<Count>(transparent ? 0xFFFF : 0);
  const int width = Width > 0 ? Width : block.Width;
  const int last = width - Count;
  std::array<TPixel, Count> order{};
  for (int lane = 0; lane < Count; ++lane) order[lane] = static_cast<TPixel>(lane);
  // The last run's lanes that the runs before it have done.
  const TLanes<Count> done =
      TLanes<Count>(Load<Count>(order.data()) < static_cast<TPixel>(Count - width % Count)) &
      Spread<Count>(width % Count != 0 ? 0xFFFF : 0);
  for (std::ptrdiff_t y = 0; y < block.Height; ++y) {
    TPixel* dest = block.Dest + y * block.DestPitch;
    const TPixel* source = block.Source + y * block.SourcePitch;
    // Asks for a row a few rows ahead, so that it is on its way while this one is combined.
    if (y + PrefetchRows < block.Height) {
      __builtin_prefetch(dest + PrefetchRows * block.DestPitch, 1);
      __builtin_prefetch(dest + PrefetchRows * block.DestPitch + width - 1, 1);
    }
    int x = 0;
    for (; x <= last; x += Count)
      CombineLanes<Count>(dest + x, source + x, TLanes<Count>{}, keys, keyMask, combine);
    if (x < width) CombineLanes<Count>(dest + last, source + last, done, keys, keyMask, combine);
  }
}

// `combine(under, over)` takes and gives lanes of any count. Widest is the number of pixels in the widest
// register that the processor has: wider ones would be taken apart lane by lane.
template <int Widest, class TCombine>
[[gnu::always_inline]] inline void CombineRows(const TBlock& block, bool transparent, TPixel key,
                                               TCombine combine) {
  // The common widths of patterns and cells.
  if (block.Width == 32) {
    CombineRowsOf<Widest, 32>(block, transparent, key, combine);
    return;
  }
  if (block.Width == 16) {
    CombineRowsOf<Widest, 16>(block, transparent, key, combine);
    return;
  }
  if constexpr (Widest >= 16) {
    if (block.Width >= 16) {
      CombineRowsOf<16>(block, transparent, key, combine);
      return;
    }
  }
  if (block.Width >= 8) {
    CombineRowsOf<8>(block, transparent, key, combine);
  } else if (block.Width >= 4) {
    CombineRowsOf<4>(block, transparent, key, combine);
  } else {
    CombineRowsOf<1>(block, transparent, key, combine);
  }
}

template <int Widest>
[[gnu::always_inline]] inline void CombineWith(const TBlock& block, TBlend blend, TPixel key) {
  if (blend.Alpha <= 0) return;
  const auto weight = static_cast<std::int16_t>(blend.Alpha >= OpaqueAlpha ? 256 : blend.Alpha);
  if (blend.Additive) {
    CombineRows<Widest>(block, blend.Transparent, key, [weight]<class T>(T under, T over) {
      return Brighten<sizeof(T) / sizeof(TPixel)>(under, over, weight);
    });
  } else if (blend.Alpha < OpaqueAlpha) {
    CombineRows<Widest>(block, blend.Transparent, key, [weight]<class T>(T under, T over) {
      return Mix<sizeof(T) / sizeof(TPixel)>(under, over, weight);
    });
  } else if (blend.Transparent) {
    CombineRows<Widest>(block, true, key, []<class T>(T /*under*/, T over) { return over; });
  } else {
    for (std::ptrdiff_t y = 0; y < block.Height; ++y) {
      std::memcpy(block.Dest + y * block.DestPitch, block.Source + y * block.SourcePitch,
                  block.Width * sizeof(TPixel));
    }
  }
}

[[gnu::target("avx2")]] void CombineWide(const TBlock& block, TBlend blend, TPixel key) {
  CombineWith<16>(block, blend, key);
}

void CombineNarrow(const TBlock& block, TBlend blend, TPixel key) {
  CombineWith<8>(block, blend, key);
}

// Chosen once, before main: 256-bit registers where the processor has them, 128-bit ones everywhere else.
const auto Combine = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") ? &CombineWide : &CombineNarrow;
}();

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

TRect TurnedExtent(const TRotation& rotation) {
  const double cosine = Cos256(rotation.Angle & 255);
  const double sine = Sin256(rotation.Angle & 255);
  const double dx = (0.5 - rotation.CenterX) * rotation.Width;
  const double dy = (0.5 - rotation.CenterY) * rotation.Height;
  const double x = rotation.X + dx * cosine - dy * sine;
  const double y = rotation.Y + dx * sine + dy * cosine;
  const double reachX = (std::abs(cosine) * rotation.Width + std::abs(sine) * rotation.Height) / 2;
  const double reachY = (std::abs(sine) * rotation.Width + std::abs(cosine) * rotation.Height) / 2;
  // Outward to whole pixels; the sine of a quarter turn is not quite 1, which must not add a column to an
  // edge that falls on a pixel boundary.
  constexpr double Slack = 1e-9;
  const auto down = [](double value) { return static_cast<int>(std::floor(value + Slack)); };
  const auto up = [](double value) { return static_cast<int>(std::ceil(value - Slack)); };
  return {down(x - reachX), down(y - reachY), up(x + reachX), up(y + reachY)};
}

TDirectDrawSurface::TDirectDrawSurface(const QImage& image) {
  const QImage converted = image.convertToFormat(QImage::Format_RGB16);
  SetSize(converted.width(), converted.height());
  for (int y = 0; y < FHeight; ++y) std::memcpy(Row(y), converted.scanLine(y), FWidth * sizeof(TPixel));
}

void TDirectDrawSurface::SetSize(int width, int height) {
  FWidth = std::max(width, 0);
  FHeight = std::max(height, 0);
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
  const TRect area = RectIntersection(rect, ClientRect());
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
  const TRect area =
      RectIntersection(RectIntersection(sourceRect, source.ClientRect()).Moved(dx, dy), ClientRect());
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
  const TRect area = RectIntersection(destRect, ClientRect());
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
  const TRect area = RectIntersection(TurnedBox(rotation, cosine, sine), ClientRect());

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

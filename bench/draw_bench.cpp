// Our two hand-written pixel loops against the libraries', on one 32 x 32 pattern and the same 16-bit target.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <memory>

#include "platform/graphics/image_list.h"

namespace tarnvik {
namespace {

constexpr int Size = 32;
constexpr int Half = 128;

// A shaded disc on black, which is the key colour.
TPictureCollectionItem Disc() {
  TDirectDrawSurface picture(Size, Size);
  for (int y = 0; y < Size; ++y) {
    for (int x = 0; x < Size; ++x) {
      if ((x - 16) * (x - 16) + (y - 16) * (y - 16) < 225)
        picture.Row(y)[x] = ColorToPixel(Rgb(x * 8, y * 8, 99));
    }
  }
  TPictureCollectionItem item("disc", Size, Size, true, 0);
  item.SetPicture(picture);
  return item;
}

template <class TDraw>
void Repeat(benchmark::State& state, TDraw draw) {
  int place = 0;
  for ([[maybe_unused]] auto round : state) {
    place = (place + 37) % 400;
    draw(place);
    benchmark::ClobberMemory();
  }
}

void Ours(benchmark::State& state, int alpha) {
  TDirectDrawSurface target(640, 480);
  const TPictureCollectionItem disc = Disc();
  Repeat(state, [&](int at) {
    if (alpha == OpaqueAlpha) {
      disc.Draw(target, at, at, 0);
    } else {
      disc.DrawAlpha(target, Bounds(at, at, Size, Size), 0, alpha);
    }
  });
}

void Sdl(benchmark::State& state, int alpha) {
  const auto wrap = [](TDirectDrawSurface& s) {
    return std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>(
        SDL_CreateRGBSurfaceWithFormatFrom(s.Row(0), s.Width(), s.Height(), 16, s.Width() * 2,
                                           SDL_PIXELFORMAT_RGB565),
        SDL_FreeSurface);
  };
  TDirectDrawSurface target(640, 480);
  TDirectDrawSurface disc = Disc().Surface();
  const auto to = wrap(target);
  const auto from = wrap(disc);
  SDL_SetColorKey(from.get(), SDL_TRUE, 0);
  SDL_SetSurfaceBlendMode(from.get(), alpha == OpaqueAlpha ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetSurfaceAlphaMod(from.get(), static_cast<Uint8>(alpha));
  Repeat(state, [&](int at) {
    SDL_Rect place{at, at, Size, Size};
    SDL_BlitSurface(from.get(), nullptr, to.get(), &place);
  });
}

void Painter(benchmark::State& state, int alpha) {
  TDirectDrawSurface target(640, 480);
  QImage disc = Disc().Surface().Image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < Size; ++y) {
    for (int x = 0; x < Size; ++x) {
      if (disc.pixel(x, y) == qRgb(0, 0, 0)) disc.setPixel(x, y, 0);
    }
  }
  QImage image = target.Image();
  QPainter painter(&image);
  painter.setOpacity(alpha / 255.0);
  Repeat(state, [&](int at) { painter.drawImage(at, at, disc); });
}

BENCHMARK_CAPTURE(Ours, , OpaqueAlpha)->Name("KeyedOurs");
BENCHMARK_CAPTURE(Sdl, , OpaqueAlpha)->Name("KeyedSdl");
BENCHMARK_CAPTURE(Painter, , OpaqueAlpha)->Name("KeyedQt");
BENCHMARK_CAPTURE(Ours, , Half)->Name("BlendedOurs");
BENCHMARK_CAPTURE(Sdl, , Half)->Name("BlendedSdl");
BENCHMARK_CAPTURE(Painter, , Half)->Name("BlendedQt");

}  // namespace
}  // namespace tarnvik

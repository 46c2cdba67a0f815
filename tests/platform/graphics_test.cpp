#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <functional>

#include "base/random.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/picture.h"

namespace tarnvik {
namespace {

constexpr TPixel Red = 0xF800, Green = 0x07E0, Blue = 0x001F, White = 0xFFFF, Key = 0xF81F;

// One pattern: red and green above, blue and the key colour below.
TPictureCollectionItem Quarters() {
  TDirectDrawSurface picture(2, 2);
  picture.Row(0)[0] = Red;
  picture.Row(0)[1] = Green;
  picture.Row(1)[0] = Blue;
  picture.Row(1)[1] = Key;
  TPictureCollectionItem item("quarters", 0, 0, true, Rgb(248, 0, 248));
  item.SetPicture(picture);
  return item;
}

std::array<TPixel, 4> Corners(const TDirectDrawSurface& s) {
  return {s.Pixel(0, 0), s.Pixel(s.Width() - 1, 0), s.Pixel(0, s.Height() - 1),
          s.Pixel(s.Width() - 1, s.Height() - 1)};
}

TEST(Surface, DrawsKeyedBlendedAddedStretchedAndTurned) {
  const TPictureCollectionItem item = Quarters();
  const auto drawn = [](int size, TPixel ground, auto draw) {
    TDirectDrawSurface surface(size, size);
    surface.Fill(ground);
    draw(surface);
    return Corners(surface);
  };
  using TCorners = std::array<TPixel, 4>;
  EXPECT_EQ(drawn(2, White, [&](auto& s) { item.Draw(s, 0, 0, 0); }), (TCorners{Red, Green, Blue, White}));
  EXPECT_EQ(drawn(2, White, [&](auto& s) { item.Draw(s, -1, 0, 0); }),
            (TCorners{Green, White, White, White}));
  EXPECT_EQ(drawn(2, White, [&](auto& s) { item.Draw(s, 0, 0, 1); }), (TCorners{White, White, White, White}));
  EXPECT_EQ(drawn(8, 0,
                  [&](auto& s) {
                    item.DrawAlpha(s, {0, 0, 8, 8}, 0, 128);
                  }),
            (TCorners{0x8000, 0x0400, 0x0010, 0}));
  EXPECT_EQ(drawn(2, Red,
                  [&](auto& s) {
                    item.DrawAdd(s, {0, 0, 2, 2}, 0, 255);
                  }),
            (TCorners{Red, Red | Green, Red | Blue, Red}));
  EXPECT_EQ(drawn(8, White,
                  [&](auto& s) {
                    item.DrawRotate(s, {4, 4, 8, 8, 0.5, 0.5, 64}, 0);
                  }),
            (TCorners{Blue, Red, White, Green}));
}

TEST(Surface, ADrawAcrossAnEdgeIsThePartOfTheWholeDraw) {
  const TPictureCollectionItem item = Quarters();
  TRandom random(1);
  for (int round = 0; round < 400; ++round) {
    const TRect rect{Bounds(random(50) - 25, random(50) - 25, random(40), random(40))};
    const int angle = random(256);
    const auto draw = [&](TDirectDrawSurface& surface, int shift) {
      const TRect r = rect.Moved(shift, shift);
      item.Draw(surface, r.Left, r.Top, 0);
      item.DrawAlpha(surface, r, 0, 100);
      item.DrawRotateAdd(surface, {r.Left, r.Top, r.Width(), r.Height(), 0.5, 0.5, angle}, 0, 200);
    };
    TDirectDrawSurface small(15, 15), large(215, 215), window(15, 15);
    draw(small, 0);
    draw(large, 100);
    window.Draw(0, 0, Bounds(100, 100, 15, 15), large, false);
    ASSERT_TRUE(small == window) << round;
  }
}

// The extent is what a sprite repaints around a turned picture: a pixel outside it would stay behind as a
// trail, so it must hold every pixel set, at every angle, size and pivot, and be no more than a pixel wider.
TEST(Surface, ATurnedExtentHoldsEveryPixelTheTurnSets) {
  TDirectDrawSurface white(1, 1);
  white.Fill(White);
  struct TCase {
    int Width, Height;
    double CenterX, CenterY;
  };
  for (const TCase& c : {TCase{32, 32, 0.5, 0.5}, TCase{19, 16, 0.5, 0.5}, TCase{7, 30, 0.2, 0.9}}) {
    for (int angle = 0; angle < 256; ++angle) {
      const TRotation rotation{50, 50, c.Width, c.Height, c.CenterX, c.CenterY, angle};
      TDirectDrawSurface surface(100, 100);
      surface.DrawRotate(rotation, white.ClientRect(), white, {.Transparent = false});
      TRect set{100, 100, 0, 0};
      for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
          if (surface.Pixel(x, y) != 0) set = RectUnion(set, Bounds(x, y, 1, 1));
        }
      }
      const TRect extent = TurnedExtent(rotation);
      ASSERT_TRUE(RectInside(set, extent)) << c.Width << " x " << c.Height << ", angle " << angle;
      ASSERT_TRUE(RectInside(extent, {set.Left - 1, set.Top - 1, set.Right + 1, set.Bottom + 1}))
          << c.Width << " x " << c.Height << ", angle " << angle;
    }
  }
}

// The row loops take whole registers of pixels and finish a row with a register moved back over its end, so
// every width is checked against the same draws done pixel by pixel.
TEST(Surface, EveryWidthCombinesLikeSinglePixels) {
  const auto channels = [](TPixel p) { return std::array<int, 3>{p >> 11, p >> 5 & 63, p & 31}; };
  const auto pack = [](std::array<int, 3> c) { return static_cast<TPixel>(c[0] << 11 | c[1] << 5 | c[2]); };
  const auto weighted = [](int channel, int weight) {
    return static_cast<std::int16_t>(channel * weight + 128) >> 8;
  };
  struct TCase {
    const char* Name;
    TBlend Blend;
    std::function<TPixel(TPixel under, TPixel over)> Pixel;
  };
  const TCase cases[] = {{"keyed", {true, OpaqueAlpha, false}, [](TPixel, TPixel over) { return over; }},
                         {"opaque", {false, OpaqueAlpha, false}, [](TPixel, TPixel over) { return over; }},
                         {"blended",
                          {true, 77, false},
                          [&](TPixel under, TPixel over) {
                            auto a = channels(under);
                            const auto b = channels(over);
                            for (int i = 0; i < 3; ++i) a[i] += weighted(b[i] - a[i], 77);
                            return pack(a);
                          }},
                         {"added", {true, 200, true}, [&](TPixel under, TPixel over) {
                            auto a = channels(under);
                            const auto b = channels(over);
                            for (int i = 0; i < 3; ++i)
                              a[i] = std::min(i == 1 ? 63 : 31, a[i] + weighted(b[i], 200));
                            return pack(a);
                          }}};
  TRandom random(5);
  const auto noise = [&](int width, int height) {
    TDirectDrawSurface surface(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x)
        surface.Row(y)[x] = random(3) == 0 ? Key : static_cast<TPixel>(random(65536));
    }
    surface.TransparentColor = Key;
    return surface;
  };
  for (const TCase& c : cases) {
    for (int width = 1; width <= 40; ++width) {
      const TDirectDrawSurface source = noise(width, 3);
      TDirectDrawSurface dest = noise(45, 5);
      TDirectDrawSurface expected = dest;
      for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < width; ++x) {
          const TPixel over = source.Pixel(x, y);
          TPixel& under = expected.Row(y + 1)[x + 2];
          if (!c.Blend.Transparent || over != Key) under = c.Pixel(under, over);
        }
      }
      dest.StretchDraw(Bounds(2, 1, width, 3), source.ClientRect(), source, c.Blend);
      ASSERT_TRUE(dest == expected) << c.Name << ", " << width << " pixels wide";
    }
  }
}

TEST(Canvas, OutlinesWithTheNotMergePenAndKeepsTextInsideItsExtent) {
  TDirectDrawSurface surface(100, 40);
  TCanvas(surface).Rectangle({100, 40, 0, 0}, {Rgb(255, 0, 0), 1, TPenStyle::Solid, TPenMode::NotMerge});
  for (const TPixel corner : Corners(surface)) EXPECT_EQ(corner, Green | Blue);
  EXPECT_EQ(surface.Pixel(1, 1), 0);

  const TDirectDrawSurface blank(100, 40);
  surface.Fill(0);
  TCanvas canvas(surface);
  canvas.SetFont("No such font", 10);
  canvas.TextOut(5, 5, "单机 jfy", Rgb(255, 255, 255));
  EXPECT_FALSE(surface == blank);
  const TPoint extent = canvas.TextExtent("单机 jfy");
  surface.FillRect(Bounds(5, 5, extent.X, extent.Y), 0);
  EXPECT_TRUE(surface == blank);
}

TBytes Encoded(const char* format) {
  QImage image(33, 17, QImage::Format_RGB32);
  image.fill(Qt::white);
  QBuffer buffer;
  image.save(&buffer, format);
  return {buffer.data().begin(), buffer.data().end()};
}

TEST(Picture, DecodesWholePicturesAndRefusesDamagedOnes) {
  for (const auto& [format, decode] : {std::pair{"bmp", &DecodeBitmap}, {"jpg", &DecodeJpeg}}) {
    SCOPED_TRACE(format);
    const TBytes bytes = Encoded(format);
    const TDirectDrawSurface picture = decode(bytes);
    EXPECT_EQ(picture.ClientRect(), (TRect{0, 0, 33, 17}));
    EXPECT_EQ(picture.Pixel(32, 16), White);
    for (const std::size_t size : {std::size_t{0}, std::size_t{20}, bytes.size() - 12}) {
      EXPECT_THROW(decode(TByteSpan(bytes).first(size)), EInvalidGraphic) << size;
    }
  }
}

TEST(Picture, RefusesAnAbsurdSize) {
  TBytes jpeg = Encoded("jpg");
  const std::array<std::uint8_t, 2> frameMarker{0xFF, 0xC0};
  std::fill_n(std::search(jpeg.begin(), jpeg.end(), frameMarker.begin(), frameMarker.end()) + 5, 4, 0xF0);
  EXPECT_THROW(DecodeJpeg(jpeg), EInvalidGraphic);
  TBytes bitmap = Encoded("bmp");
  bitmap[19] = bitmap[23] = 0x3F;
  EXPECT_THROW(DecodeBitmap(bitmap), EInvalidGraphic);
}

}  // namespace
}  // namespace tarnvik

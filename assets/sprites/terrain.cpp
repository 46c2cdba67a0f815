// The map chips and the shadows of the walls. Any variant or frame of a chip may lie beside any other,
// so the members of a group differ only away from their edges.
#include <array>
#include <cmath>

#include "easel.h"
#include "sheets.h"

namespace tarnvik::art {
namespace {

constexpr int Half = CellSize / 2;
constexpr int GroupSize = 4;

double Wave(double pixels) {
  return std::sin(pixels * FullTurn / CellSize);
}

TBitmap Ice(int frame) {
  TBitmap chip = Plot(CellSize, [](int x, int y) {
    const int streak = (x + y) % CellSize;
    const double sheen = (streak == 6 || streak == 7 || streak == 10) && Noise(x, y, 1) < 0.75 ? 0.2 : 0;
    return Lit({150, 192, 214}, 0.06 * Wave(x + y - 3) + 0.05 * Noise(x / 2, y / 2) + sheen);
  });
  constexpr std::array<std::array<int, 2>, GroupSize> glints{{{4, 3}, {12, 10}, {9, 5}, {5, 12}}};
  const auto [x, y] = glints.at(static_cast<std::size_t>(frame));
  for (int i = -1; i <= 1; ++i) {
    const TRgb glint = i == 0 ? Sunlight : TRgb{204, 230, 242};
    chip.Set(x + i, y, glint);
    chip.Set(x, y + i, glint);
  }
  return chip;
}

TBitmap Water(int frame) {
  constexpr TRgb deep{28, 78, 132};
  TBitmap chip =
      Plot(CellSize, [&](int x, int y) { return Mix(deep, Sea, 0.2 + 0.16 * Wave(2 * y + 3 * Wave(x))); });
  // Two crests, half a cycle apart, swell and sink as they drift to the right.
  for (int crest = 0; crest < 2; ++crest) {
    const int age = (frame + 2 * crest) % GroupSize;
    const int length = age == 0 || age == 3 ? 4 : 6;
    const double foam = age == 1 ? 0.75 : 0.4;
    for (int i = 0; i < length; ++i) {
      const bool end = i == 0 || i == length - 1;
      const int x = 1 + 6 * crest + age + i;
      const int y = 3 + Half * crest + (end ? 1 : 0);
      chip.Set(x, y, Mix(Sea, Frost, end ? foam / 3 : foam));
      chip.Set(x, y + 1, Lit(deep, -0.15));
    }
  }
  return chip;
}

TBitmap Trees(int variant) {
  TEasel easel(CellSize);
  easel.Flat(Box(-8, -8, 8, 8, 4), {22, 54, 40});
  const TVec top{Noise(variant, 1) * 1.6 - 1, Noise(variant, 2) * 1.6 - 1};
  const TRgb needles = Mix({42, 122, 72}, {78, 138, 60}, Noise(variant, 7));
  const double turns = variant * 0.09;
  easel.Solid(Star({}, 9, 9.2, 6.4, turns), Lit(needles, -0.25), 3, 0);
  easel.Solid(Star(top * 0.6, 7, 6.4, 4, turns + 0.07), needles, 3, 1.2);
  easel.Solid(Star(top, 5, 3.5, 2, turns), Mix(needles, Lime, 0.28), 2, 0.8);
  return easel.Picture();
}

TBitmap BurntTrees(int variant) {
  constexpr TRgb charcoal{88, 70, 60};
  constexpr int boughs = 5;
  TEasel easel(CellSize);
  for (int i = 0; i < boughs; ++i) {
    const double turns = (i + 0.6 * Noise(variant, i)) / boughs;
    const TVec fork = Polar(turns, 4);
    easel.Solid(
        Line({}, Polar(turns, 6 + 2 * Noise(i, variant, 3)), 1.5) | Line(fork, Polar(turns + 0.08, 7), 1),
        charcoal, 0.9, 0);
  }
  easel.Solid(Disc({}, 2.6), Lit(charcoal, -0.3), 1.5, 0.5);
  easel.Flat(Disc({-0.5, -0.5}, 1.2), Lit(charcoal, 0.35));
  const TBitmap tree = easel.Picture();
  TBitmap chip = Plot(CellSize, [variant](int x, int y) -> TPixel {
    const double speck = Noise(x, y, variant);
    if (Length({x - 7.5, y - 7.5}) + 5 * speck > 9.5) {
      return std::nullopt;
    }
    return speck < 0.025 ? Rust : Lit({46, 44, 46}, 0.2 * speck - 0.14);
  });
  chip.Paste(tree.Tinted(Ink, 0.9), 1, 1);
  chip.Paste(tree, 0, 0);
  return chip;
}

// Which quarters of its cell a piece of wall fills.
enum TQuarter : unsigned { TopLeft = 1, TopRight = 2, BottomLeft = 4, BottomRight = 8, Whole = 15 };

TRgb BrickPixel(int x, int y, int variant) {
  const int course = y / 4;
  const int along = (x + course % 2 * 4) % CellSize;
  if (y % 4 == 3 || along % Half == Half - 1) {
    return {70, 46, 42};
  }
  const bool crossesEdge = course % 2 == 1 && along < Half;
  const TRgb clay =
      Mix({150, 66, 46}, {196, 108, 66}, Noise(course, along / Half, crossesEdge ? GroupSize : variant));
  const double relief = y % 4 == 0 ? 0.17 : -0.09 * (y % 4 - 1);
  return Lit(clay, relief + (along % Half == 0 ? 0.08 : 0) + 0.1 * (Noise(x, y, variant) - 0.5));
}

TBitmap Brick(unsigned quarters, int variant) {
  const auto standing = [quarters](int x, int y) {
    const int quarter = (x < Half ? 0 : 1) + (y < Half ? 0 : 2);
    return (quarters >> quarter & 1U) != 0;
  };
  return Plot(CellSize, [&](int x, int y) -> TPixel {
    if (!standing(x, y)) {
      return std::nullopt;
    }
    const bool broken =
        !standing(x - 1, y) || !standing(x + 1, y) || !standing(x, y - 1) || !standing(x, y + 1);
    if (broken && Noise(x, y, variant + 5) < 0.3) {
      return std::nullopt;
    }
    return Lit(BrickPixel(x, y, variant), broken ? -0.35 : 0);
  });
}

TBitmap SteelPlate(int damage, int variant) {
  TEasel easel(CellSize);
  const TRgb metal = Lit(Mix({146, 164, 184}, Rust, 0.11 * damage), -0.1 * damage);
  easel.Flat(Box(-8, -8, 8, 8), Lit(Slate, -0.5));
  easel.Solid(Box(-8, -8, 7.4, 7.4), metal, 1.3, 0);
  easel.Shade(Line({-3.0 + variant, 1}, {1, -3.0 + variant}, 1.6), 0.18);
  for (int corner = 0; corner < 4 - damage; ++corner) {
    const TVec rivet{corner % 2 == 0 ? -4.5 : 3.5, corner < 2 ? -4.5 : 3.5};
    easel.Flat(Disc(rivet + TVec{1, 1}, 0.8), Lit(metal, -0.6));
    easel.Flat(Disc(rivet, 0.7), Lit(metal, 0.75));
  }
  if (damage == 0) {
    return easel.Picture();
  }
  const TVec hit = Polar(variant / 4.0 + 0.1, 1.4);
  const int cracks = 1 + 2 * damage;
  for (int i = 0; i < cracks; ++i) {
    const double turns = (i + 0.7 * Noise(i, variant)) / cracks;
    const TVec bend = hit + Polar(turns, 2.0 + damage);
    easel.Shade(Line(hit, bend, 1) | Line(bend, hit + Polar(turns + 0.05, 2.5 + 2 * damage), 0.8), -0.7);
  }
  const TShape hole = Star(hit, 6, 0.9 + 1.35 * damage, 0.5 + damage, variant * 0.05);
  easel.Shade(Moved(hole, {0.9, 0.9}), 0.4);
  easel.Flat(hole, Lit(Iron, -0.22 * damage));
  return easel.Picture();
}

// A block of granite cut to a point.
TBitmap HardWall(int variant) {
  return Plot(CellSize, [variant](int x, int y) {
    constexpr int last = CellSize - 1;
    constexpr TRgb granite{176, 166, 140};
    if (x == last || y == last) {
      return Lit(granite, -0.78);
    }
    const int rim = std::min({x, y, last - 1 - x, last - 1 - y});
    double light = 0.1;
    if (rim < 4) {
      const bool upper = y <= x;
      const double lit = upper ? 0.45 : 0.24;
      const double shaded = upper ? -0.3 : -0.48;
      light = x + y < last - 1 ? lit : shaded;
    }
    return Lit(granite, light - 0.17 * Noise(x, y, variant));
  });
}

// Black stone in a brass frame, around a core that glows and dims.
TBitmap Indestructible(int frame) {
  constexpr std::array<double, GroupSize> pulse{0.15, 0.55, 1, 0.55};
  const double glow = pulse.at(static_cast<std::size_t>(frame));
  TEasel easel(CellSize);
  easel.Solid(Box(-8, -8, 8, 8), {44, 42, 66}, 1.4, 0);
  easel.Solid(Box(-8, -8, 8, 8) - Star({}, 4, 12.4, 8.8), Lit(Brass, -0.12), 1, 0.6);
  easel.Flat(Star({}, 4, 6, 4.2), Mix(Ink, Violet, 0.15 + 0.4 * glow));
  easel.Solid(Star({}, 4, 4, 2.8), Mix(Violet, {232, 196, 255}, glow * 0.8), 2.5, 0);
  return easel.Picture();
}

// Bit n of a shadow code says that the quarter cell with this top-left corner is walled.
constexpr std::array<std::array<int, 2>, 8> Casters{
    {{-Half, -Half}, {-Half, 0}, {0, -Half}, {-Half, Half}, {Half, -Half}, {0, 0}, {0, Half}, {Half, 0}}};

bool Walled(int code, int x, int y) {
  for (std::size_t bit = 0; bit < Casters.size(); ++bit) {
    const auto [left, top] = Casters.at(bit);
    if ((code >> bit & 1) != 0 && x >= left && x < left + Half && y >= top && y < top + Half) {
      return true;
    }
  }
  return false;
}

TBitmap Shadow(int code) {
  return Plot(CellSize, [code](int x, int y) -> TPixel {
    constexpr int length = 5;
    if (Walled(code, x, y)) {
      return std::nullopt;
    }
    for (int back = 1; back <= length; ++back) {
      if (Walled(code, x - back, y - back)) {
        return Ink;
      }
    }
    return std::nullopt;
  });
}

// The editor knows only eight shadows and cannot blend them; a chequer lets the ground show through.
TBitmap EditorShadow(int index) {
  constexpr std::array<int, 8> codes{1, 10, 11, 20, 21, 31, 16, 4};
  const TBitmap solid = Shadow(codes.at(static_cast<std::size_t>(index)));
  return Plot(CellSize, [&](int x, int y) { return (x + y) % 2 == 0 ? solid.At(x, y) : std::nullopt; });
}

TBitmap Chip(int code) {
  constexpr std::array<unsigned, 4> halves{TopLeft | TopRight, TopRight | BottomRight,
                                           BottomLeft | BottomRight, TopLeft | BottomLeft};
  constexpr std::array<unsigned, 4> quarters{TopLeft, TopRight, BottomRight, BottomLeft};
  const int variant = code % GroupSize;
  switch (code - variant) {
    case 0:
      return Ice(variant);
    case 4:
      return Water(variant);
    case 8:
      return Trees(variant);
    case 12:
      return BurntTrees(variant);
    case 16:
    case 20:
      return EditorShadow(code - 16);
    case 24:
      return Brick(Whole, variant);
    case 28:
    case 32:
      return Brick(halves.at(static_cast<std::size_t>((code - 28) / 2)), variant);
    case 36:
      return Brick(quarters.at(static_cast<std::size_t>(variant)), variant);
    case 56:
      return HardWall(variant);
    case 60:
      return Indestructible(variant);
    default:
      return SteelPlate((code - 40) / GroupSize, variant);
  }
}

}  // namespace

TBitmap TerrainSheet() {
  return Sheet(CellSize, 16, 4, Chip);
}

TBitmap ShadowSheet() {
  return Sheet(CellSize, 16, 16, Shadow);
}

}  // namespace tarnvik::art

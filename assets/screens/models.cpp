#include "models.h"

#include "noise.h"
#include "paint.h"

#include <utility>

namespace tarnvik::art {
namespace {

constexpr QRgb Iron = 0x363b42;
constexpr QRgb Timber = 0x59422f;
constexpr QRgb Stone = 0x8b8d92;
constexpr QRgb Lamp = Luminous | 0xffcf78;

QRgb Shaded(QRgb color, double share) {
  return Mix(color, Ink, share).rgb();
}

// Stretches a side view, given in X and Y, between two depths.
void Extrude(const TModel& m, const std::vector<TVector>& profile, double from, double to, QRgb color) {
  std::vector<TVector> near;
  std::vector<TVector> far;
  for (const TVector& corner : profile) {
    near.push_back({corner.X, corner.Y, from});
    far.push_back({corner.X, corner.Y, to});
  }
  m.Loft(near, far, color);
}

void RunningGear(const TModel& m, QRgb paint, double side) {
  const std::vector<TVector> belt{{-1.9, 0},   {1.8, 0},     {2.5, 0.5},   {2.55, 0.8},
                                  {2.3, 1.02}, {-2.3, 1.02}, {-2.5, 0.78}, {-2.45, 0.45}};
  Extrude(m, belt, side * 0.9, side * 1.55, 0x24272c);
  for (std::size_t i = 0; i < belt.size(); ++i) {
    const TVector run = belt[(i + 1) % belt.size()] - belt[i];
    const int links = static_cast<int>(std::hypot(run.X, run.Y) / 0.2);
    for (int link = 0; link < links; ++link) {
      const TVector at = belt[i] + run * (1.0 * link / links);
      m.Rod(at + TVector{0, 0, side * 0.88}, at + TVector{0, 0, side * 1.62}, 0.075, 0.075, 0x5c6066, 4);
    }
  }
  for (int wheel = -3; wheel <= 3; ++wheel) {
    const bool end = std::abs(wheel) == 3;
    const TVector hub{wheel * 0.71, end ? 0.68 : 0.42, side * 1.5};
    m.Rod(hub, hub + TVector{0, 0, side * 0.1}, end ? 0.27 : 0.34, end ? 0.24 : 0.3, Shaded(paint, 0.4), 12);
    m.Rod(hub, hub + TVector{0, 0, side * 0.2}, 0.16, 0.08, Iron);
  }
  for (int plate = -2; plate <= 2; ++plate) {
    m.Block({plate * 0.94, 0.9, side * 1.3}, {0.9, 0.3, 0.82}, Shaded(paint, 0.12), 1, 0.9);
  }
  m.Block({-1.5, 1.2, side * 1.36}, {1, 0.3, 0.42}, Shaded(paint, 0.35));
  m.Rod({1.9, 1.36, side * 1.25}, {2.15, 1.36, side * 1.25}, 0.1, 0.16, Iron);
  m.Rod({2.15, 1.36, side * 1.25}, {2.17, 1.36, side * 1.25}, 0.12, 0.12, Lamp);
  m.Rod({-2.3, 1.5, side * 0.1}, {-2.3, 1.5, side * 0.95}, 0.26, 0.26, 0x5a6048, 10);
}

void Turret(const TModel& m, QRgb paint, double lift) {
  const auto ring = [](double y, double s) {
    return std::vector<TVector>{{1.3 * s, y, -0.45 * s},  {1.3 * s, y, 0.45 * s},   {0.6 * s, y, 1.05 * s},
                                {-0.8 * s, y, 1.05 * s},  {-1.45 * s, y, 0.65 * s}, {-1.45 * s, y, -0.65 * s},
                                {-0.8 * s, y, -1.05 * s}, {0.6 * s, y, -1.05 * s}};
  };
  m.Loft(ring(0, 0.8), ring(0.2, 1), Shaded(paint, 0.4));
  m.Loft(ring(0.2, 1), ring(0.42, 0.94), paint);
  m.Loft(ring(0.42, 0.94), ring(0.56, 0.9), Snow);
  m.Loft(ring(0.56, 0.9), ring(0.88, 0.74), paint);
  m.Rod({-0.35, 0.88, -0.2}, {-0.35, 1.08, -0.2}, 0.4, 0.36, Shaded(paint, 0.3), 10);
  m.Rod({-0.35, 1.08, -0.2}, {-0.35, 1.16, -0.2}, 0.33, 0.2, paint, 10);
  m.Block({0.45, 0.88, 0.3}, {0.3, 0.16, 0.26}, Iron);
  m.Rod({-0.95, 0.8, 0.4}, {-1.15, 2.5, 0.4}, 0.025, 0.012, Iron, 4);
  const auto barrel = [lift](double share) { return TVector{1 + 3.1 * share, 0.48 + lift * share, 0}; };
  m.Rod(barrel(0), barrel(0.2), 0.38, 0.24, Shaded(paint, 0.3));
  m.Rod(barrel(0), barrel(1), 0.15, 0.11, 0x77808a, 10);
  m.Rod(barrel(0.48), barrel(0.64), 0.185, 0.185, paint, 10);
  m.Rod(barrel(0.88), barrel(1), 0.19, 0.19, Iron, 10);
  m.Rod(barrel(1), barrel(1.003), 0.11, 0.11, 0);
}

// The players' swallow-tailed flag, a gold star on teal. `place` maps a point of the cloth, both
// ways in 0..1, into the model.
template <typename TPlace>
void Pennant(const TModel& m, TPlace place) {
  constexpr int Columns = 120;
  constexpr int Rows = 80;
  const auto reach = [](double v) { return 0.76 + 0.48 * std::abs(v - 0.5); };
  const auto at = [&](int column, int row) {
    const double v = 1.0 * row / Rows;
    return place(reach(v) * column / Columns, v);
  };
  for (int row = 0; row < Rows; ++row) {
    const double v = (row + 0.5) / Rows;
    for (int column = 0; column < Columns; ++column) {
      const double u = reach(v) * (column + 0.5) / Columns;
      const bool star = std::pow(1.8 * std::abs(u - 0.36), 0.6) + std::pow(std::abs(v - 0.5), 0.6) < 0.56;
      const bool hem = std::abs(v - 0.5) > 0.44 || column > Columns - 7;
      const QRgb color = star ? 0xffd048 : (hem ? Snow : 0x1c8c8c);
      m.Triangle(at(column, row), at(column + 1, row), at(column, row + 1), color);
      m.Triangle(at(column + 1, row), at(column + 1, row + 1), at(column, row + 1), color);
    }
  }
}

void Tower(const TModel& m, TVector foot, double radius, double height) {
  const auto up = [&](double y) { return foot + TVector{0, y, 0}; };
  m.Rod(up(-3), up(height), radius * 1.2, radius, Stone);
  m.Rod(up(height - 1), up(height + 1), radius * 1.2, radius * 1.25, Stone);
  m.Rod(up(height + 1), up(height + 1 + radius * 2.2), radius * 1.35, 0, 0x7c2f38);
  for (const double share : {0.5, 0.75}) {
    m.Block(up(height * share) - TVector{0, 0, radius * 1.05}, {0.5, 1.2, 0.3}, Lamp);
  }
}

}  // namespace

void Tank(const TModel& m, QRgb paint, double aim, double lift) {
  Extrude(m, {{-2.1, 0.4}, {2, 0.4}, {2.5, 0.95}, {1.3, 1.55}, {-2, 1.55}, {-2.4, 1}}, -1.08, 1.08, paint);
  m.Block({1.35, 1.4, 0.45}, {0.5, 0.22, 0.55}, Shaded(paint, 0.35), 0.7, 0.8);
  RunningGear(m, paint, -1);
  RunningGear(m, paint, 1);
  Turret(m.Part({-0.1, 1.55, 0}, aim), paint, lift);
}

void Flag(const TModel& m) {
  m.Block({0, -0.2, 0}, {1.8, 0.6, 1.8}, Stone, 0.9, 0.9);
  m.Block({0, 0.4, 0}, {1, 0.4, 1}, Stone, 0.8, 0.8);
  m.Rod({}, {0, 7.2, 0}, 0.09, 0.06, Snow);
  m.Rod({0, 7.2, 0}, {0, 7.7, 0}, 0.14, 0, Brass);
  Pennant(m, [](double u, double v) {
    const double wave = std::sin(u * 9 + v * 1.5) * std::sqrt(u);
    return TVector{3.6 * u, 7 - 1.9 * v - 0.3 * u + 0.16 * wave, 0.3 * wave};
  });
}

void FallenFlag(const TModel& m) {
  m.Block({0, -0.2, 0}, {1.8, 0.6, 1.8}, Stone, 0.9, 0.9);
  m.Rod({}, {0.1, 2.2, 0}, 0.09, 0.08, Snow);
  m.Rod({0.1, 2.2, 0}, {4.4, 0.1, -0.6}, 0.08, 0.06, Snow);
  Pennant(m, [](double u, double v) {
    const double fold = 0.1 * std::sin(v * 11 + u * 5);
    return TVector{2 + 2 * v - 0.5 * u, std::max(0.2, 1.3 - v - 2.4 * u) + fold, -0.4 - 2.6 * u};
  });
}

void Pine(const TModel& m, QRgb needles, bool snowy) {
  m.Rod({0, -0.5, 0}, {0, 1.2, 0}, 0.2, 0.15, Timber, 5);
  for (int tier = 0; tier < 5; ++tier) {
    const TModel branches = m.Part({0, 0.8 + tier * 0.88, 0}, tier * 25);
    const double radius = 1.55 - 0.26 * tier;
    branches.Rod({}, {0, 1.7, 0}, radius, 0, Shaded(needles, 0.24 - 0.06 * tier), 7);
    if (snowy) {
      // Turned against the branches, the snow shows between them in ragged tongues.
      branches.Part({}, 26).Rod({0, 0.12, 0}, {0, 1.85, 0}, radius * 0.92, 0, Snow, 7);
    }
  }
}

void DeadTree(const TModel& m) {
  constexpr QRgb Bark = 0x39322c;
  m.Rod({0, -1, 0}, {0.25, 5.6, 0}, 0.28, 0.03, Bark, 5);
  for (int i = 0; i < 6; ++i) {
    const TModel bough = m.Part({0.1, 1.7 + 0.55 * i, 0}, i * 137, 1 - 0.11 * i);
    bough.Rod({}, {1.2, 0.6, 0}, 0.11, 0.06, Bark, 4);
    bough.Rod({1.2, 0.6, 0}, {1.6, 1.7, 0.2}, 0.06, 0.01, Bark, 4);
  }
}

void Rock(const TModel& m, QRgb color, int seed) {
  const auto ring = [seed](int level, double y, double radius) {
    std::vector<TVector> corners;
    for (int i = 0; i < 6; ++i) {
      const TLot lot{i + 6 * level, seed};
      const double reach = radius * lot(0, 0.75, 1.2);
      corners.push_back({reach * std::cos(i * 1.05), y + lot(1, -0.12, 0.12), reach * std::sin(i * 1.05)});
    }
    return corners;
  };
  m.Loft(ring(0, -0.3, 1), ring(1, 0.45, 0.95), color);
  m.Loft(ring(1, 0.45, 0.95), ring(2, 0.9, 0.5), color);
}

void Tuft(const TModel& m, QRgb color, int seed) {
  for (int i = 0; i < 7; ++i) {
    const TLot lot{i, seed};
    const double x = lot(0, -0.3, 0.3);
    const double z = lot(1, -0.3, 0.3);
    m.Triangle({x - 0.06, -0.1, z + 0.04}, {x + 0.06, -0.1, z - 0.04}, {x * 2 + 0.1, lot(2, 0.5, 1), z * 2},
               color);
  }
}

void BrickWall(const TModel& m, int length, int seed) {
  for (int column = 0; column < length; ++column) {
    const int courses = 1 + static_cast<int>(6 * Noise(column * 0.6, 0, seed));
    for (int course = 0; course < courses; ++course) {
      m.Block({column * 0.8 + course % 2 * 0.3, course * 0.36 - 0.05, 0}, {0.75, 0.33, 0.6},
              Shaded(0xb0603e, 0.35 * Hash(column, course, seed)), 0.96, 0.94);
    }
  }
}

void Barrier(const TModel& m) {
  for (int i = 0; i < 3; ++i) {
    m.Part({}, i * 120).Rod({-0.75, -0.1, 0.08}, {0.65, 1.2, 0.08}, 0.11, 0.11, 0x665a55, 4);
  }
}

void Crate(const TModel& m) {
  m.Block({}, {1.1, 1.1, 1.1}, 0xa07c4c);
  for (const double offset : {-0.35, 0.35}) {
    m.Block({offset, 0, 0}, {0.12, 1.13, 1.16}, Timber);
  }
}

void House(const TModel& m, QRgb walls) {
  Extrude(m, {{-2, -2}, {2, -2}, {2, 2.6}, {0, 4.4}, {-2, 2.6}}, -3, 3, walls);
  for (const double side : {-1.0, 1.0}) {
    Extrude(m, {{0, 4.4}, {side * 2.4, 2.3}, {side * 2.4, 2.6}, {0, 4.75}}, -3.3, 3.3, 0x4a5560);
    m.Block({side, 1.1, 0}, {0.7, 0.9, 6.1}, Lamp);
    m.Block({0, 1.1, side * 1.4}, {4.1, 0.9, 0.7}, Lamp);
  }
  m.Block({0.7, 3.5, 1}, {0.6, 1.8, 0.6}, Stone);
}

void Lighthouse(const TModel& m) {
  Rock(m.Part({0, -1, 0}, 0, 4.5), 0x666a70, 4);
  for (int band = 0; band < 5; ++band) {
    m.Rod({0, 2 + 2.6 * band, 0}, {0, 4.6 + 2.6 * band, 0}, 2 - 0.16 * band, 1.84 - 0.16 * band,
          band % 2 == 0 ? Snow : Rust, 12);
  }
  m.Rod({0, 15, 0}, {0, 15.4, 0}, 1.8, 1.8, Iron);
  m.Rod({0, 15.4, 0}, {0, 16.8, 0}, 0.9, 0.9, Lamp);
  m.Rod({0, 16.8, 0}, {0, 18.2, 0}, 1.4, 0, Rust);
}

void Crane(const TModel& m) {
  for (const double side : {-1.0, 1.0}) {
    for (int storey = 0; storey < 5; ++storey) {
      const double half = 2.2 - 0.25 * storey;
      const TVector foot{side * half, storey * 2.6, 0};
      m.Rod(foot, {side * (half - 0.25), foot.Y + 2.6, 0}, 0.24, 0.24, Rust, 4);
      m.Rod(foot, {-side * (half - 0.25), foot.Y + 2.6, 0}, 0.12, 0.12, Rust, 4);
    }
  }
  m.Block({-0.6, 13, 0}, {4.4, 2.2, 2.4}, Brass);
  m.Block({0.8, 13.9, 0}, {1, 0.8, 2.5}, Lamp);
  m.Rod({1, 14, 0}, {11, 20, 0}, 0.45, 0.2, Rust, 4);
  m.Rod({-1, 15, 0}, {-1, 19, 0}, 0.3, 0.15, Rust, 4);
  m.Rod({-1, 19, 0}, {11, 20, 0}, 0.06, 0.06, Iron, 4);
  m.Rod({11, 20, 0}, {11, 13, 0}, 0.06, 0.06, Iron, 4);
  Crate(m.Part({11, 11.4, 0}, 20, 1.5));
}

void Ship(const TModel& m) {
  m.Loft({{-10, -1, -2}, {7, -1, -2}, {10, -1, 0}, {7, -1, 2}, {-10, -1, 2}},
         {{-11, 2, -2.6}, {8, 2.3, -2.6}, {13, 3, 0}, {8, 2.3, 2.6}, {-11, 2, 2.6}}, 0x3c4854);
  m.Block({-6.5, 2, 0}, {5, 3.6, 4}, Snow, 0.9);
  m.Block({-6.5, 4.3, 0}, {3.6, 0.5, 4.1}, Lamp);
  m.Rod({-7.3, 5, 0}, {-7.6, 8, 0}, 0.8, 0.7, Rust);
  m.Rod({7, 2, 0}, {7, 9, 0}, 0.15, 0.08, Iron, 4);
  m.Block({-1, 2, 0}, {4, 2, 3.6}, Teal);
  m.Block({3.4, 2, 0}, {4, 2, 3.6}, Rust);
}

void Factory(const TModel& m) {
  for (int bay = -2; bay <= 1; ++bay) {
    const double x = bay * 5.0;
    Extrude(m, {{x, -2}, {x + 5, -2}, {x + 5, 6}, {x, 8.6}}, -4, 4, 0x7a4c3c);
    for (int pane = 0; pane < 3; ++pane) {
      m.Block({x + 1.2 + 1.3 * pane, 2, 0}, {0.8, 2.6, 8.2}, Luminous | 0xff9838);
    }
  }
  for (const auto& [x, height] : {std::pair{-6.0, 20.0}, {0.0, 24.0}, {6.0, 18.0}}) {
    m.Rod({x, 0, 5}, {x, height, 5}, 1.4, 0.85, 0x6a4a42, 10);
    m.Rod({x, height - 3, 5}, {x, height - 2, 5}, 1.05, 1.02, Snow, 10);
  }
  m.Rod({14, -2, 0}, {14, 7, 0}, 3.2, 3.2, Steel, 12);
  m.Rod({14, 7, 0}, {14, 8.6, 0}, 3.2, 0.6, Steel, 12);
}

void Castle(const TModel& m) {
  m.Block({0, -3, 0}, {64, 11, 4}, Stone);
  for (int merlon = -15; merlon <= 15; ++merlon) {
    m.Block({merlon * 2.0, 8, -1.6}, {1.1, 1.1, 0.8}, Stone);
  }
  Extrude(m, {{-2, -1}, {2, -1}, {2, 4}, {1.2, 5.4}, {-1.2, 5.4}, {-2, 4}}, -2.2, 0, 0x241c1c);
  m.Block({0, 0, 10}, {18, 17, 10}, Stone, 0.94, 0.94);
  m.Block({0, 17, 10}, {18, 5, 10}, 0x7c2f38, 0.7, 0);
  for (const double side : {-1.0, 1.0}) {
    Tower(m, {side * 6, 0, -2}, 2, 10);
    Tower(m, {side * 19, 0, 6}, 3, 20);
    Tower(m, {side * 32, 0, -1}, 3.4, 14);
  }
}

}  // namespace tarnvik::art

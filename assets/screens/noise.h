// Repeatable randomness for textures and for scattering things: every build paints the same.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tarnvik::art {

// All the noises lie in 0..1.
inline double Hash(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x2c9277b5U +
                    static_cast<std::uint32_t>(y) * 0x5f356495U +
                    static_cast<std::uint32_t>(seed) * 0x3b9aca07U;
  h = (h ^ (h >> 15U)) * 0x6d4a91c3U;
  h = (h ^ (h >> 13U)) * 0x4f1bbcddU;
  return (h ^ (h >> 16U)) / 4294967296.0;
}

// Rises smoothly from 0 at `from` to 1 at `to`.
inline double Ramp(double from, double to, double value) {
  const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

inline double Noise(double x, double y, int seed) {
  const int left = static_cast<int>(std::floor(x));
  const int top = static_cast<int>(std::floor(y));
  const double across = Ramp(0, 1, x - left);
  const auto row = [&](int at) {
    return Hash(left, at, seed) * (1 - across) + Hash(left + 1, at, seed) * across;
  };
  const double down = Ramp(0, 1, y - top);
  return row(top) * (1 - down) + row(top + 1) * down;
}

inline double Fractal(double x, double y, int seed) {
  return 0.52 * Noise(x, y, seed) + 0.27 * Noise(1.7 * x + 1.1 * y, 1.7 * y - 1.1 * x, seed + 1) +
         0.14 * Noise(4.1 * x, 4.1 * y, seed + 2) + 0.07 * Noise(8.3 * x, 8.3 * y, seed + 3);
}

// The numbers of one scattered thing. Each is asked for by its slot, so the order in which a
// compiler evaluates arguments cannot change the picture.
struct TLot {
  int Index;
  int Seed;

  double operator()(int slot, double low, double high) const {
    return low + (high - low) * Hash(Index, slot, Seed);
  }
};

}  // namespace tarnvik::art

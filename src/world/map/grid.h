// One value for each cell of the map. Thrown tanks can leave the map, so every access is checked.
#pragma once

#include <array>
#include <cstddef>

#include "stage/chips.h"

namespace tarnvik {

// Cells outside the map read as `Outside` and ignore writes.
template <typename T, T Outside = T{}>
class TGrid {
 public:
  static constexpr bool Contains(int x, int y) { return x >= 0 && x < MapWidth && y >= 0 && y < MapHeight; }

  T Get(int x, int y) const { return Contains(x, y) ? FCells[Index(x, y)] : Outside; }

  void Set(int x, int y, T value) {
    if (Contains(x, y)) {
      FCells[Index(x, y)] = value;
    }
  }

  void Clear() { FCells.fill(T{}); }

 private:
  static constexpr std::size_t Index(int x, int y) {
    return static_cast<std::size_t>(x) * MapHeight + static_cast<std::size_t>(y);
  }

  std::array<T, std::size_t{MapWidth} * MapHeight> FCells{};
};

}  // namespace tarnvik

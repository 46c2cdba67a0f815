// The four directions of travel and the tables of neighbouring cells. Y grows downward.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/rect.h"

namespace tarnvik {

enum class TDirection : std::uint8_t { Up, Right, Down, Left };
inline constexpr int DirectionCount = 4;

inline constexpr std::array<TPoint, DirectionCount> Directions{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

// Clockwise from up.
inline constexpr std::array<TPoint, 8> Neighbours8{
    {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

// The blocks two cells away from a tank, clockwise from up.
inline constexpr std::array<TPoint, 12> MineSpots{{{0, -2},
                                                   {1, -2},
                                                   {2, -1},
                                                   {2, 0},
                                                   {2, 1},
                                                   {1, 2},
                                                   {0, 2},
                                                   {-1, 2},
                                                   {-2, 1},
                                                   {-2, 0},
                                                   {-2, -1},
                                                   {-1, -2}}};

// Any number of quarter turns clockwise from up.
constexpr TDirection ToDirection(int quarterTurns) {
  return static_cast<TDirection>(quarterTurns & 3);
}

constexpr TPoint DirectionStep(TDirection direction) {
  return Directions.at(static_cast<std::size_t>(direction));
}

}  // namespace tarnvik

// The cost fields that lead the computer's smart tanks from every cell to the flag.
#pragma once

#include <cstdint>

#include "world/map/grid.h"

namespace tarnvik {

class TWorld;

enum class TRouteMode : std::uint8_t { Normal, Amphibious, AntiSkid };
inline constexpr int RouteModeCount = 3;

// The cost of the border, of cells outside the map and of crossing one indestructible wall.
inline constexpr int RouteImpassable = 100000;

using TRouteMap = TGrid<int, RouteImpassable>;

// Rebuilds the world's route map of that mode from its walls, its ground and its standing tanks.
void BuildRouteMap(TWorld& world, TRouteMode mode);

}  // namespace tarnvik

// Whether a game is played on one machine, or this one hosts or joins it. Fixed for the life of a game.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarnvik {

enum TGameMode : std::uint8_t { gmLocal, gmHost, gmClient };

inline constexpr std::string_view ModeName[] = {"单机", "联网主机", "联网客户机"};

inline constexpr int LocalPlayerCount = 2;
inline constexpr int ScreenWidth = 640;
inline constexpr int ScreenHeight = 480;

}  // namespace tarnvik

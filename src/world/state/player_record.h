// What the game knows about one side: the computer's (0) or a player's (1 and up).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "world/state/carry_over.h"

namespace tarnvik {

class TDXInput;
class TTankSprite;

inline constexpr std::size_t MaxNameLength = 15;

// One counter for each kind of computer tank; stage records carry eight more than there are kinds.
using TKindCounts = std::array<std::uint16_t, 32>;

// The session's identifier of the network player who steers a slot; none for a local or free slot.
using TRemotePlayer = std::optional<std::uint32_t>;

// The part of a player that a saved game holds.
struct TPlayerInfo {
  int Score = 0;
  int Lives = 0;        // with the tank in play; for the computer, the tanks still to come
  std::string Name;     // GBK bytes
  bool Joined = false;  // has taken part in this game
  bool Played = false;  // had a tank in this stage
  int LifeStep = 0;     // the next extra-life threshold
  TCarryOver CarryOver;

  bool operator==(const TPlayerInfo&) const = default;
};

struct TPlayerRecord : TPlayerInfo {
  TKindCounts Kills{};
  TTankSprite* Tank = nullptr;
  TDXInput* Input = nullptr;
  TRemotePlayer RemotePlayer;
  int JoinDelay = 0;
  int Hits = 0;
  int Combo = 0;
  int HitsTimer = 0;  // steps until the run of hits ends
  int ComboTimer = 0;
  int BestHits = 0;
  int BestCombo = 0;
};

}  // namespace tarnvik

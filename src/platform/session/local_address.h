// The address under which other machines can reach this one, for players who set up a game by hand.
#pragma once

#include <optional>
#include <string>

namespace tarnvik {

// The first IPv4 address that this machine's own name resolves to, dotted, passing over loopback addresses
// (many systems map their own name to one); failing that, the first of an interface that is up. Nothing
// when there is none.
std::optional<std::string> LocalHostAddress();

}  // namespace tarnvik

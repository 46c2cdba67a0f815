// The names under which the option dialog shows the players' keys.
#pragma once

#include <string>

namespace tarnvik {

inline constexpr int KeyNameCount = 224;

// The name of a virtual-key code; "(None)" for the codes from KeyNameCount up, which have none.
const std::string& KeyName(int code);

}  // namespace tarnvik

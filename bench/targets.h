// The speed targets. Each is a ratio between benchmarks of one run, so that it holds on any machine.
#pragma once

#include <array>
#include <string_view>

namespace tarnvik {

enum class TBound { AtLeast, AtMost };

struct TSpeedTarget {
  std::string_view Title;
  std::array<std::string_view, 2> Numerators;  // benchmark names; the faster one counts
  std::string_view Denominator;
  TBound Bound;
  double Ratio;
};

inline constexpr std::array SpeedTargets{
    TSpeedTarget{"keyed draw: best library / ours", {"KeyedSdl", "KeyedQt"}, "KeyedOurs", TBound::AtLeast, 3},
    TSpeedTarget{
        "blended draw: best library / ours", {"BlendedSdl", "BlendedQt"}, "BlendedOurs", TBound::AtLeast, 6},
    TSpeedTarget{
        "heavy battle step and frame / surface copy", {"HeavyBattle"}, "SurfaceCopy", TBound::AtMost, 50},
    TSpeedTarget{"frame by dirty parts / whole frame", {"DirtyFrame"}, "FullFrame", TBound::AtMost, 0.5},
    TSpeedTarget{"host send / heavy battle step and frame", {"HostSend"}, "HeavyBattle", TBound::AtMost, 1},
};

}  // namespace tarnvik

// All that a running game asks of its window. Tests and benchmarks put their own in its place.
#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>

#include "base/rect.h"
#include "game/storage/options.h"

namespace tarnvik {

class TGameShell {
 public:
  virtual ~TGameShell() = default;

  // Shows these parts of the surface.
  virtual void Flip(std::span<const TRect> rects) = 0;
  virtual int FrameRate() const = 0;
  virtual void Sleep(std::chrono::milliseconds time) = 0;
  virtual std::uint64_t NewSeed() = 0;
  virtual void ShowError(const std::exception_ptr& error) = 0;
  // The name for a new high score, in GBK.
  virtual std::string AskName(int player, const std::string& current) = 0;
  // The option dialog, filled with `current`; nothing when it was cancelled.
  virtual std::optional<TOptionData> EditOptions(const TOptionData& /*current*/) { return std::nullopt; }
  // The clock's pace: at most 100 calls a second, or as many as it can give.
  virtual void SetTimeMode(bool /*max100Fps*/) {}
};

}  // namespace tarnvik

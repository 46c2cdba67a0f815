// The random generator. It is spelt out here so that a seed gives the same game with every standard library.
#pragma once

#include <chrono>
#include <cstdint>

namespace tarnvik {

class TRandom {
 public:
  explicit TRandom(std::uint64_t seed = 0) : FState(seed) {}

  void Seed(std::uint64_t seed) { FState = seed; }
  void Randomize() { Seed(std::chrono::system_clock::now().time_since_epoch().count()); }

  // Uniform in 0 .. range - 1. A range below 1 gives 0, and counts as a draw all the same.
  int operator()(int range) {
    const std::uint64_t draw = Next();
    return range > 0 ? static_cast<int>((draw * static_cast<std::uint64_t>(range)) >> 32) : 0;
  }

  // Uniform in 0 <= result < 1.
  double operator()() { return Next() / 4294967296.0; }

  friend bool operator==(const TRandom&, const TRandom&) = default;

 private:
  std::uint32_t Next() {
    std::uint64_t mixed = FState += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>(mixed >> 32);
  }

  std::uint64_t FState;
};

}  // namespace tarnvik

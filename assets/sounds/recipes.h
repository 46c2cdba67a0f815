// How each sound of the game is made.
#pragma once

#include "sounds/synth.h"

#include <span>

namespace tarnvik {

struct TRecipe {
  const char* File;  // relative to the assets folder
  double Length;
  double Level;  // see TSynth::Master
  void (*Play)(TSynth&);
};

std::span<const TRecipe> Recipes();

}  // namespace tarnvik

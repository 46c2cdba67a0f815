// bake_sounds <assets folder>: writes every sound of the game as a wave file.
#include "platform/files/files.h"
#include "sounds/recipes.h"

#include <iostream>

int main(int argc, char** argv) {
  using namespace tarnvik;
  if (argc != 2) {
    std::cerr << "usage: bake_sounds <assets folder>\n";
    return 1;
  }
  for (const TRecipe& recipe : Recipes()) {
    TSynth synth(recipe.Length);
    recipe.Play(synth);
    const auto output = std::filesystem::path(argv[1]) / recipe.File;
    if (!ReplaceFile(output, synth.Master(recipe.Level))) {
      std::cerr << "cannot write " << output.string() << '\n';
      return 1;
    }
  }
  return 0;
}

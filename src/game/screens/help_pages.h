// The two full-screen help pictures. They borrow the stage's background surface while the game stands still.
#pragma once

#include <string>

#include "base/color.h"

namespace tarnvik {

class TGame;

class THelpPages {
 public:
  explicit THelpPages(TGame& game) : FGame(game) {}

  bool Showing() const { return FHelpPage > 0; }
  // The first page, the second, then back to the game.
  void NextHelpPage();
  // Presents a page that was just turned to.
  void DrawPending();
  // The stage's background, also while a help page stands in for it.
  const std::string& StageBackground() const;
  // A new background for the stage. While a page is up it waits, so that closing the pages shows it.
  void SetStageBackground(const std::string& name, TColor color);

 private:
  TGame& FGame;
  int FHelpPage = 0;
  bool FShowPicture = false;
  std::string FSavedBackground;
};

}  // namespace tarnvik

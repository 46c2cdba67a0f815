#include "game/screens/help_pages.h"

#include "game/game.h"

namespace tarnvik {

void THelpPages::NextHelpPage() {
  constexpr std::array Pages{"CookieHelp.jpg", "ScreenHelp.jpg"};
  if (FHelpPage == 0) FSavedBackground = FGame.Pictures.BackgroundName();
  FShowPicture = FHelpPage < std::ssize(Pages);
  if (FShowPicture) {
    FGame.Pictures.SetBackground(Pages[FHelpPage++]);
  } else {
    FGame.Pictures.SetBackground(FSavedBackground);
    FGame.World.GroundMap.RequestFullRedraw();
    FHelpPage = 0;
  }
  // A client has no clock of its own to show the page by, and its host may be standing still.
  if (FGame.Mode == gmClient) FGame.Link().RedrawNow();
}

void THelpPages::DrawPending() {
  TDirectDrawSurface* surface = FGame.World.Engine.Surface();
  if (!FShowPicture || !surface) return;
  const TRect screen = surface->ClientRect();
  surface->Draw(0, 0, screen, FGame.Pictures.BackgroundSurface(), false);
  FGame.Shell.Flip({&screen, 1});
  FShowPicture = false;
}

const std::string& THelpPages::StageBackground() const {
  return Showing() ? FSavedBackground : FGame.Pictures.BackgroundName();
}

void THelpPages::SetStageBackground(const std::string& name, TColor color) {
  if (!Showing()) return FGame.Pictures.SetBackground(name, color);
  FSavedBackground = name;
  FGame.Pictures.SetBackground(FGame.Pictures.BackgroundName(), color);
}

}  // namespace tarnvik

// Sets the help pages. A tool of its own, so that a changed sprite does not repaint every landscape.
#include "grounds.h"
#include "help_pages.h"
#include "output.h"
#include "scenes.h"

int main(int argc, char** argv) {
  using namespace tarnvik::art;
  return RunTool(argc, argv, [](const TAssetFolder& assets) {
    const THelpSheets sheets{assets.Sheet("Cookie"), assets.Sheet("Back"), assets.Sheet("Tank"),
                             assets.Sheet("Flag"),   assets.Sheet("Text"), assets.Sheet("Text2")};
    const QImage backdrop = NightScene();
    assets.Save("play/Map/CookieHelp.jpg", ItemHelp(backdrop, sheets));
    assets.Save("play/Map/ScreenHelp.jpg", ScreenHelp(backdrop, MeadowGround(), sheets));
  });
}

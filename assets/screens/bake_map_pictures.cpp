// Paints the pictures of the player's Map folder, all but the help pages.
#include "grounds.h"
#include "output.h"
#include "scenes.h"
#include "screens.h"

#include <array>

namespace {

using namespace tarnvik::art;

struct TTheme {
  const char* Name;
  QImage (*Ground)();
  QImage (*Scene)();
};

constexpr std::array<TTheme, 8> Themes{{
    {"Meadow", MeadowGround, MeadowScene},
    {"Forest", ForestGround, ForestScene},
    {"Harbour", HarbourGround, HarbourScene},
    {"Desert", DesertGround, DesertScene},
    {"Tundra", TundraGround, TundraScene},
    {"Marsh", MarshGround, MarshScene},
    {"Foundry", FoundryGround, FoundryScene},
    {"Citadel", CitadelGround, CitadelScene},
}};

}  // namespace

int main(int argc, char** argv) {
  return RunTool(argc, argv, [](const TAssetFolder& assets) {
    for (const TTheme& theme : Themes) {
      const QString stem = QString("play/Map/") + theme.Name;
      assets.Save(stem + ".jpg", theme.Ground());
      assets.Save(stem + "In.jpg", StageInPicture(theme.Scene()));
    }
    assets.Save("play/Map/Title.jpg", TitlePicture());
    assets.Save("play/Map/Hiscore.jpg", HiscorePicture());
    assets.Save("play/Map/StageWin.BMP", ResultPicture(VictoryScene()));
    assets.Save("play/Map/StageLose.BMP", ResultPicture(DefeatScene()));
  });
}

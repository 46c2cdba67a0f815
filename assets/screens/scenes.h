// The landscapes behind the game's screens, without any lettering.
#pragma once

#include "render.h"

namespace tarnvik::art {

QImage MeadowScene();
QImage ForestScene();
QImage HarbourScene();
QImage DesertScene();
QImage TundraScene();
QImage MarshScene();
QImage FoundryScene();
QImage CitadelScene();

// Both players at the edges of the picture, guarding the sound at dusk.
QImage TitleScene();
QImage StartScene(const TCamera& camera);
// One tank under a lighthouse, for a narrow or a small picture.
QImage BeaconScene(const TCamera& camera);
QImage NightScene();
QImage VictoryScene();
QImage DefeatScene();

}  // namespace tarnvik::art

// The battlefields' grounds, seen from above. They stay flat and mid-dark: nothing on them may be
// taken for a wall, for water or for ice, and tanks and shots must stand out.
#pragma once

#include <QImage>

namespace tarnvik::art {

QImage MeadowGround();
QImage ForestGround();
QImage HarbourGround();
QImage DesertGround();
QImage TundraGround();
QImage MarshGround();
QImage FoundryGround();
QImage CitadelGround();

}  // namespace tarnvik::art

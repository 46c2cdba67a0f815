// The three font sheets, in which pattern n is character code n, and the panel of the stage tally.
#pragma once

#include "pixels.h"

namespace tarnvik::art {

QImage SmallFont();
QImage MediumFont(const TSprites& sprites);  // with the symbols of the head-up display
QImage LargeFont();                          // with the rank digits of the high-score table

QImage TallyPanel(const TSprites& sprites);

}  // namespace tarnvik::art

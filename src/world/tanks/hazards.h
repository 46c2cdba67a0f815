// What mines and fires do to a tank that drives into them.
#pragma once

namespace tarnvik {

class TFireSprite;
class TMineSprite;
class TTankSprite;

void TouchMine(TTankSprite& tank, TMineSprite& mine);
void TouchFire(TTankSprite& tank, const TFireSprite& fire);

}  // namespace tarnvik

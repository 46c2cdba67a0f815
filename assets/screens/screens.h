// The finished screens: a landscape with its lettering, kept calm wherever the game writes over it.
#pragma once

#include <QImage>

namespace tarnvik::art {

inline constexpr int MenuEntryCount = 4;

QImage StartBackdrop();
QImage StartScreen(QImage backdrop);
// The piece of the start screen that covers one menu entry, with that entry lit.
QImage StartHighlight(QImage backdrop, int entry);

QImage WizardPicture();
QImage EditorSplash();

QImage TitlePicture();
QImage HiscorePicture();
QImage StageInPicture(QImage scene);
QImage ResultPicture(QImage scene);

}  // namespace tarnvik::art

// Paints the game's built-in pictures.
#include "icons.h"
#include "output.h"
#include "screens.h"

int main(int argc, char** argv) {
  using namespace tarnvik::art;
  return RunTool(argc, argv, [](const TAssetFolder& assets) {
    const QImage backdrop = StartBackdrop();
    assets.Save("ui/start.jpg", StartScreen(backdrop));
    for (int entry = 0; entry < MenuEntryCount; ++entry) {
      assets.Save(QString("ui/start%1.jpg").arg(entry + 1), StartHighlight(backdrop, entry));
    }
    assets.Save("ui/wizard.png", WizardPicture());
    assets.Save("ui/icon.png", GameIcon());
    assets.Save("ui/load.png", LoadGlyph());
    assets.Save("ui/ok.png", OkGlyph());
    assets.Save("ui/cancel.png", CancelGlyph());
    assets.Save("ui/reset.png", ResetGlyph());
    assets.Save("ui/send.png", SendGlyph());
    assets.Save("ui/history.png", HistoryGlyph());
  });
}

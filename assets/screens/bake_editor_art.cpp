// Paints the editor's built-in pictures.
#include "icons.h"
#include "output.h"
#include "screens.h"

int main(int argc, char** argv) {
  using namespace tarnvik::art;
  return RunTool(argc, argv, [](const TAssetFolder& assets) {
    assets.Save("editor/splash.png", EditorSplash());
    assets.Save("editor/icon.png", EditorIcon());
    assets.Save("editor/select.png", SelectIcon());
    assets.Save("editor/fill.png", FillIcon());
    assets.Save("editor/pencil.png", PencilIcon());
    assets.Save("editor/box.png", BoxIcon());
    assets.Save("editor/undo.png", UndoIcon());
    assets.Save("editor/redo.png", RedoIcon());
    assets.Save("editor/layers.png", LayersIcon());
    assets.Save("editor/grid.png", GridIcon());
    const QImage chips = assets.Sheet("Back");
    for (int brush = 0; brush < BrushCount; ++brush) {
      assets.Save(QString("editor/brush%1.png").arg(brush), BrushIcon(brush, chips));
    }
  });
}

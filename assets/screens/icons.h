// Window icons, button glyphs and the editor's palette icons.
#pragma once

#include <QImage>

namespace tarnvik::art {

QImage GameIcon();
QImage EditorIcon();

QImage SelectIcon();
QImage FillIcon();
QImage PencilIcon();
QImage BoxIcon();
QImage UndoIcon();
QImage RedoIcon();
QImage LayersIcon();
QImage GridIcon();
QImage EraserIcon();

QImage LoadGlyph();
QImage OkGlyph();
QImage CancelGlyph();
QImage ResetGlyph();
QImage SendGlyph();
QImage HistoryGlyph();

}  // namespace tarnvik::art

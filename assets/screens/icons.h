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

inline constexpr int BrushCount = 20;
// Brush 0 is the eraser; the others show their first chip, cut from the map sheet.
QImage BrushIcon(int brush, const QImage& chips);

QImage LoadGlyph();
QImage OkGlyph();
QImage CancelGlyph();
QImage ResetGlyph();
QImage SendGlyph();
QImage HistoryGlyph();

}  // namespace tarnvik::art

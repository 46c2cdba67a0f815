#include "icons.h"

#include "paint.h"
#include "sheets.h"

#include <array>

namespace tarnvik::art {
namespace {

// Every icon is designed on a 16 x 16 grid, whatever its size.
template <typename TDraw>
QImage Icon(int size, TDraw draw) {
  QImage image = Blank({size, size});
  TBrushwork p(image);
  p.scale(size / 16.0, size / 16.0);
  draw(p);
  p.end();
  return image;
}

QPainterPath Box(double x, double y, double width, double height, double cut = 0) {
  return Chamfered({x, y, width, height}, cut);
}

QPainterPath Disc(QPointF centre, double radius) {
  QPainterPath path;
  path.addEllipse(centre, radius, radius);
  return path;
}

void OutlinedLine(TBrushwork& p, const QPainterPath& line, QRgb color) {
  p.strokePath(line, Stroke(Ink, 3.8));
  p.strokePath(line, Stroke(color, 2));
}

void DrawBadge(TBrushwork& p) {
  p.Shape(Box(0.6, 0.6, 14.8, 14.8, 2.4), Fade(0, 16, 0xfbe6a8, 0xa8742a), 0.4);
  p.fillPath(Box(1.3, 1.3, 13.4, 13.4, 2), Fade(0, 16, 0x46647c, 0x1a2633));
}

void DrawTank(TBrushwork& p) {
  for (const double x : {3.2, 10.4}) {
    p.Shape(Box(x, 4.8, 2.4, 8.6, 0.6), QColor(0x3a4048), 0.35);
    for (int link = 0; link < 6; ++link) {
      p.fillRect(QRectF(x + 0.2, 5.4 + 1.35 * link, 2, 0.55), QColor(Steel));
    }
  }
  p.Shape(Box(5.1, 5.5, 5.8, 7.3, 0.8), Fade(5, 13, Amber, 0xa8621c), 0.35);
  p.Shape(Box(7.35, 2.6, 1.3, 6), QColor(0xd8dee0), 0.35);
  p.Shape(Box(7, 2.1, 2, 1.2), QColor(Snow), 0.35);
  p.Shape(Box(6, 7.2, 4, 4.2, 1.1), Fade(7, 11.5, 0xffe09a, Amber), 0.35);
  p.Shape(Disc({8, 9.5}, 0.75), QColor(Rust), 0.25);
}

void DrawPencil(TBrushwork& p) {
  p.Shape(Polygon({{1.5, 14.5}, {2.6, 10.4}, {11.5, 1.5}, {14.5, 4.5}, {5.6, 13.4}}), QColor(0xf3e2bd), 0.8);
  p.fillPath(Polygon({{2.8, 10.2}, {9.6, 3.4}, {12.6, 6.4}, {5.8, 13.2}}), QColor(Amber));
  p.fillPath(Polygon({{10, 3}, {11.5, 1.5}, {14.5, 4.5}, {13, 6}}), QColor(Rust));
  p.fillPath(Polygon({{1.5, 14.5}, {2, 12.4}, {3.6, 14}}), QColor(Ink));
}

void DrawEraser(TBrushwork& p) {
  p.Shape(Polygon({{1.5, 10}, {9.5, 2}, {14.5, 7}, {7.5, 14}, {5.5, 14}}), QColor(Snow), 0.9);
  p.fillPath(Polygon({{5, 6.5}, {9.5, 2}, {14.5, 7}, {10, 11.5}}), QColor(0xd9604a));
}

}  // namespace

QImage GameIcon() {
  return Icon(64, [](TBrushwork& p) {
    DrawBadge(p);
    DrawTank(p);
  });
}

QImage EditorIcon() {
  return Icon(64, [](TBrushwork& p) {
    DrawBadge(p);
    constexpr std::array<QRgb, 9> cells{Moss, Moss, 0x3f86b8, Rust, Moss, 0x3f86b8, Rust, Rust, Steel};
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        p.Shape(Box(3 + 3.5 * column, 3 + 3.5 * row, 3, 3),
                QColor(cells[static_cast<std::size_t>(row * 3 + column)]), 0.25);
      }
    }
    p.translate(5, 0.6);
    p.scale(0.66, 0.66);
    DrawPencil(p);
  });
}

QImage SelectIcon() {
  return Icon(16, [](TBrushwork& p) {
    p.strokePath(Box(1.5, 1.5, 11, 10), QPen(QColor(Snow), 1));
    QPen dashes(QColor(Ink), 1, Qt::SolidLine, Qt::FlatCap);
    dashes.setDashPattern({2, 1});
    p.strokePath(Box(1.5, 1.5, 11, 10), dashes);
    p.Shape(Polygon({{8, 6}, {14.5, 11.6}, {10.8, 11.9}, {8, 14.6}}), QColor(Snow), 0.9);
  });
}

QImage FillIcon() {
  return Icon(16, [](TBrushwork& p) {
    p.Shape(Polygon({{1.5, 8.5}, {7, 3}, {12.5, 8.5}, {7, 14}}), QColor(Snow), 0.9);
    p.fillPath(Polygon({{1.5, 8.5}, {12.5, 8.5}, {7, 14}}), QColor(Teal));
    p.Shape(Polygon({{13.6, 10.4}, {15, 13.4}, {13.6, 14.8}, {12.2, 13.4}}), QColor(Teal), 0.6);
    p.setPen(Stroke(Ink, 1.2));
    p.drawLine(QLineF(4.4, 1, 8, 6));
  });
}

QImage PencilIcon() {
  return Icon(16, DrawPencil);
}

QImage BoxIcon() {
  return Icon(16, [](TBrushwork& p) {
    for (const QPointF at : {QPointF(2, 2), QPointF(9, 2), QPointF(2, 9), QPointF(9, 9)}) {
      p.fillRect(QRectF(at - QPointF(1, 1), QSizeF(8, 8)), QColor(Ink));
      p.fillRect(QRectF(at, QSizeF(6, 6)), Fade(at.y(), at.y() + 6, 0xffd98a, Amber));
    }
  });
}

QImage UndoIcon() {
  return Icon(16, [](TBrushwork& p) {
    QPainterPath arrow({1.4, 6.5});
    arrow.lineTo(7, 1.8);
    arrow.lineTo(7, 4.8);
    arrow.cubicTo(15, 4.8, 16, 11, 12, 14.5);
    arrow.cubicTo(12.6, 10, 11, 8.2, 7, 8.2);
    arrow.lineTo(7, 11.2);
    arrow.closeSubpath();
    p.Shape(arrow, Fade(2, 14, 0x8ee6dc, Teal), 0.9);
  });
}

QImage RedoIcon() {
  return UndoIcon().mirrored(true, false);
}

QImage LayersIcon() {
  return Icon(16, [](TBrushwork& p) {
    for (const QRgb color : {Moss, Steel, Amber}) {
      p.Shape(Polygon({{1.5, 11}, {8, 7.6}, {14.5, 11}, {8, 14.4}}), QColor(color), 0.7);
      p.translate(0, -3);
    }
  });
}

QImage GridIcon() {
  return Icon(16, [](TBrushwork& p) {
    p.fillRect(QRectF(1, 1, 13, 13), QColor(Snow));
    for (int at = 1; at <= 13; at += 4) {
      p.fillRect(QRectF(at, 1, 1, 13), QColor(Slate));
      p.fillRect(QRectF(1, at, 13, 1), QColor(Slate));
    }
  });
}

QImage BrushIcon(int brush, const QImage& chips) {
  constexpr std::array<int, BrushCount> firstChips{-1, 0,  4,  8,  12, 24, 28, 30, 32, 34,
                                                   36, 37, 38, 39, 40, 44, 48, 52, 56, 60};
  if (brush == 0) {
    return Icon(16, DrawEraser);
  }
  return Icon(16, [&](TBrushwork& p) {
    // A dark bed shows which part of the cell a broken brick covers.
    p.fillRect(QRectF(0, 0, 16, 16), QColor(0x39443c));
    p.drawImage(0, 0, Pattern(chips, {16, 16}, firstChips.at(static_cast<std::size_t>(brush))));
  });
}

QImage LoadGlyph() {
  return Icon(24, [](TBrushwork& p) {
    p.Shape(Polygon({{4, 2.4}, {14.4, 2.4}, {11.6, 5.8}, {14.4, 9.2}, {4, 9.2}}), Fade(2, 9, Teal, 0x1c8c8c),
            0.6);
    p.fillPath(
        Polygon({{7.8, 3.2}, {8.6, 5}, {10.4, 5.8}, {8.6, 6.6}, {7.8, 8.4}, {7, 6.6}, {5.2, 5.8}, {7, 5}}),
        QColor(0xffd048));
    p.Shape(Box(2.6, 1.2, 1.3, 13.6), QColor(Snow), 0.6);
  });
}

QImage OkGlyph() {
  return Icon(16, [](TBrushwork& p) {
    QPainterPath tick({2.8, 8.6});
    tick.lineTo(6.4, 12.4);
    tick.lineTo(13.2, 3.6);
    OutlinedLine(p, tick, 0x8cc85a);
  });
}

QImage CancelGlyph() {
  return Icon(16, [](TBrushwork& p) {
    QPainterPath cross({3.5, 3.5});
    cross.lineTo(12.5, 12.5);
    cross.moveTo(12.5, 3.5);
    cross.lineTo(3.5, 12.5);
    OutlinedLine(p, cross, 0xe0684a);
  });
}

QImage ResetGlyph() {
  return Icon(16, [](TBrushwork& p) {
    const QRectF ring(3, 3.4, 10.4, 10.4);
    QPainterPath turn;
    turn.arcMoveTo(ring, 130);
    turn.arcTo(ring, 130, -290);
    OutlinedLine(p, turn, Amber);
    p.Shape(Polygon({{1.8, 1.8}, {7, 7}, {1.8, 7}}), QColor(Amber), 0.8);
  });
}

QImage SendGlyph() {
  return Icon(16, [](TBrushwork& p) {
    p.Shape(Box(2, 4, 12, 9), QColor(Snow));
    p.Shape(Polygon({{2, 4}, {14, 4}, {8, 9.4}}), QColor(Brass), 0.7);
  });
}

QImage HistoryGlyph() {
  return Icon(16, [](TBrushwork& p) {
    p.Shape(Disc({8, 8}, 6.4), QColor(Brass), 0.9);
    p.fillPath(Disc({8, 8}, 5), QColor(Snow));
    p.setPen(Stroke(Ink, 1.3));
    p.drawLine(QLineF(8, 8, 8, 4.4));
    p.drawLine(QLineF(8, 8, 10.6, 9.6));
  });
}

}  // namespace tarnvik::art

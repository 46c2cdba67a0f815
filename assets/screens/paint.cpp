#include "paint.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tarnvik::art {
namespace {

QFont Face(int pixels) {
  QFont font("WenQuanYi Micro Hei");
  font.setPixelSize(pixels);
  font.setStyleStrategy(QFont::NoSubpixelAntialias);
  font.setHintingPreference(QFont::PreferVerticalHinting);
  return font;
}

// The letters are ten units high.
QPainterPath LogoOutline() {
  const std::array letters{
      Polygon({{0, 0}, {8, 0}, {8, 2.3}, {5.3, 2.3}, {5.3, 10}, {2.7, 10}, {2.7, 2.3}, {0, 2.3}}),
      Polygon({{0, 10},
               {0, 2.4},
               {2.4, 0},
               {5.6, 0},
               {8, 2.4},
               {8, 10},
               {5.5, 10},
               {5.5, 7.4},
               {2.5, 7.4},
               {2.5, 10}}) -
          Polygon({{2.5, 5.3}, {2.5, 3.2}, {3.4, 2.3}, {4.6, 2.3}, {5.5, 3.2}, {5.5, 5.3}}),
      Polygon({{0, 0},
               {6.2, 0},
               {8, 1.8},
               {8, 4.8},
               {6.6, 6.2},
               {8.3, 10},
               {5.5, 10},
               {4, 6.7},
               {2.5, 6.7},
               {2.5, 10},
               {0, 10}}) -
          Polygon({{2.5, 2.2}, {5, 2.2}, {5.5, 2.7}, {5.5, 4.1}, {5, 4.6}, {2.5, 4.6}}),
      Polygon({{0, 0},
               {2.5, 0},
               {5.7, 5.4},
               {5.7, 0},
               {8.2, 0},
               {8.2, 10},
               {5.7, 10},
               {2.5, 4.6},
               {2.5, 10},
               {0, 10}}),
      Polygon({{0, 0}, {2.7, 0}, {4.4, 6.6}, {6.1, 0}, {8.8, 0}, {5.8, 10}, {3, 10}}),
      Polygon({{0, 0}, {2.6, 0}, {2.6, 10}, {0, 10}}),
      Polygon({{0, 0},
               {2.5, 0},
               {2.5, 3.8},
               {5.3, 0},
               {8.3, 0},
               {4.6, 4.9},
               {8.5, 10},
               {5.4, 10},
               {2.5, 6.1},
               {2.5, 10},
               {0, 10}}),
  };
  constexpr std::array advances{8.5, 9.2, 9.3, 9.1, 9.7, 3.9, 0.0};
  QPainterPath word;
  double x = 0;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    word.addPath(letters[i].translated(x, 0));
    x += advances[i];
  }
  return word;
}

}  // namespace

QColor Tint(QRgb color, int alpha) {
  return {qRed(color), qGreen(color), qBlue(color), alpha};
}

QColor Mix(const QColor& from, const QColor& to, double share) {
  const auto channel = [t = std::clamp(share, 0.0, 1.0)](int a, int b) {
    return static_cast<int>(std::lround(a + (b - a) * t));
  };
  return {channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue())};
}

QLinearGradient Fade(double top, double bottom, const QColor& from, const QColor& to) {
  QLinearGradient gradient(0, top, 0, bottom);
  gradient.setColorAt(0, from);
  gradient.setColorAt(1, to);
  return gradient;
}

QPen Stroke(const QColor& color, double width) {
  return {color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
  QPainterPath path;
  path.addPolygon(QList<QPointF>(points));
  path.closeSubpath();
  return path;
}

QPainterPath Chamfered(const QRectF& box, double cut) {
  const double l = box.left();
  const double t = box.top();
  const double r = box.right();
  const double b = box.bottom();
  return Polygon({{l + cut, t},
                  {r - cut, t},
                  {r, t + cut},
                  {r, b - cut},
                  {r - cut, b},
                  {l + cut, b},
                  {l, b - cut},
                  {l, t + cut}});
}

QImage Blank(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

TBrushwork::TBrushwork(QImage& image) : QPainter(&image) {
  setRenderHints(Antialiasing | TextAntialiasing | SmoothPixmapTransform);
}

void TBrushwork::Shape(const QPainterPath& path, const QBrush& fill, double outline) {
  strokePath(path, Stroke(Ink, 2 * outline));
  fillPath(path, fill);
}

void TBrushwork::Glow(QPointF centre, QSizeF radius, const QColor& color) {
  QRadialGradient gradient(0, 0, 1);
  gradient.setColorAt(0, color);
  gradient.setColorAt(0.4, Tint(color.rgb(), color.alpha() * 6 / 10));
  gradient.setColorAt(0.75, Tint(color.rgb(), color.alpha() / 7));
  gradient.setColorAt(1, Tint(color.rgb(), 0));
  save();
  translate(centre);
  scale(radius.width(), radius.height());
  fillRect(QRectF(-1, -1, 2, 2), gradient);
  restore();
}

void TBrushwork::Label(const QRectF& box, const QString& text, int pixels, const QColor& color,
                       Qt::Alignment alignment) {
  setFont(Face(pixels));
  setPen(color);
  drawText(box, static_cast<int>(alignment) | Qt::TextDontClip, text);
}

void TBrushwork::Heading(QPointF centre, const QString& text, int pixels, const QColor& color,
                         double spacing) {
  QFont font = Face(pixels);
  font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  path.addText(0, 0, font, text);
  path.translate(centre - path.boundingRect().center());
  const double weight = pixels / 26.0;
  const QBrush fill =
      Fade(centre.y() - pixels / 2.0, centre.y() + pixels / 2.0, Mix(color, Qt::white, 0.5), color);
  strokePath(path.translated(1, 1.5), Stroke(Tint(Ink, 130), weight + 3));
  strokePath(path, Stroke(Ink, weight + 2.5));
  strokePath(path, QPen(fill, weight));
  fillPath(path, fill);
}

void TBrushwork::Logo(QPointF centre, double height) {
  QPainterPath word = QTransform::fromScale(height / 10, height / 10).map(LogoOutline());
  word.translate(centre - word.boundingRect().center());
  const double depth = height / 11;
  constexpr int Layers = 8;
  for (int i = Layers; i >= 0; --i) {
    strokePath(word.translated(QPointF(0.7, 1) * depth * i / Layers), Stroke(Ink, depth + 1));
  }
  for (int i = Layers; i > 0; --i) {
    fillPath(word.translated(QPointF(0.7, 1) * depth * i / Layers), Mix(Rust, Ink, 0.2 + 0.06 * i));
  }
  QLinearGradient metal = Fade(centre.y() - height / 2, centre.y() + height / 2, 0xfffbe8, 0xf0b850);
  metal.setColorAt(0.5, 0xf4d27c);
  metal.setColorAt(0.54, 0xc9852c);
  fillPath(word, metal);
  strokePath(word, Stroke(Tint(0xfff6d8, 170), height / 60));
}

}  // namespace tarnvik::art

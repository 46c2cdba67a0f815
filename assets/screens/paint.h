// The palette and the small drawing vocabulary that all the painted pictures share.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <initializer_list>

namespace tarnvik::art {

inline constexpr QRgb Ink = 0x10161d;
inline constexpr QRgb Slate = 0x2a3744;
inline constexpr QRgb Steel = 0x7d8e9c;
inline constexpr QRgb Snow = 0xeef2f0;
inline constexpr QRgb Brass = 0xe6bd62;
inline constexpr QRgb Rust = 0xb5502e;
inline constexpr QRgb Moss = 0x6f9a48;
inline constexpr QRgb Amber = 0xe8a030;
inline constexpr QRgb Teal = 0x2fb0a8;

inline constexpr QSize ScreenSize{640, 480};

QColor Tint(QRgb color, int alpha);
QColor Mix(const QColor& from, const QColor& to, double share);
QLinearGradient Fade(double top, double bottom, const QColor& from, const QColor& to);
QPen Stroke(const QColor& color, double width);
QPainterPath Polygon(std::initializer_list<QPointF> points);
// A rectangle with its corners cut off, the shape of every plate and panel.
QPainterPath Chamfered(const QRectF& box, double cut);

QImage Blank(QSize size);

// A painter with smooth edges.
class TBrushwork : public QPainter {
 public:
  explicit TBrushwork(QImage& image);

  void Shape(const QPainterPath& path, const QBrush& fill, double outline = 1);
  void Glow(QPointF centre, QSizeF radius, const QColor& color);
  // Running text, hinted so that it stays sharp at small sizes.
  void Label(const QRectF& box, const QString& text, int pixels, const QColor& color,
             Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
  // Heavy outlined lettering for headings and menu entries.
  void Heading(QPointF centre, const QString& text, int pixels, const QColor& color, double spacing = 0);
  // The product's name in its own letterforms.
  void Logo(QPointF centre, double height);
};

}  // namespace tarnvik::art

#include "platform/graphics/canvas.h"

#include <QFontMetrics>

namespace tarnvik {
namespace {

QColor ToQColor(TColor color) {
  return {RedOf(color), GreenOf(color), BlueOf(color)};
}

QString ToQString(std::string_view text) {
  return QString::fromUtf8(QByteArrayView(text));
}

Qt::PenStyle ToQtStyle(TPenStyle style) {
  switch (style) {
    case TPenStyle::Dash:
      return Qt::DashLine;
    case TPenStyle::Dot:
      return Qt::DotLine;
    case TPenStyle::DashDot:
      return Qt::DashDotLine;
    case TPenStyle::DashDotDot:
      return Qt::DashDotDotLine;
    case TPenStyle::Solid:
      break;
  }
  return Qt::SolidLine;
}

}  // namespace

TCanvas::TCanvas(TDirectDrawSurface& surface) : FImage(surface.Image()), FPainter(&FImage) {}

void TCanvas::SetFont(std::string_view name, int points) {
  // The surface has one size on every display, so points count at a fixed 96 dots an inch.
  QFont font(QStringList{ToQString(name), "WenQuanYi Micro Hei"});
  font.setPixelSize(points * 96 / 72);
  font.setStyleStrategy(QFont::NoSubpixelAntialias);
  FPainter.setFont(font);
}

TPoint TCanvas::TextExtent(std::string_view text) const {
  const QFontMetrics metrics = FPainter.fontMetrics();
  return {metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

void TCanvas::TextOut(int x, int y, std::string_view text, TColor color) {
  Use({color});
  // Callers repaint the extent to erase a text, so no overhanging glyph may reach beyond it.
  const TPoint extent = TextExtent(text);
  FPainter.setClipRect(x, y, extent.X, extent.Y);
  FPainter.drawText(x, y + FPainter.fontMetrics().ascent(), ToQString(text));
  FPainter.setClipping(false);
}

void TCanvas::Line(TPoint from, TPoint to, const TPen& pen) {
  Use(pen);
  FPainter.drawLine(from.X, from.Y, to.X, to.Y);
}

void TCanvas::Rectangle(const TRect& rect, const TPen& pen) {
  Use(pen);
  const int width = std::abs(rect.Width());
  const int height = std::abs(rect.Height());
  if (width == 0 || height == 0) return;
  FPainter.drawRect(std::min(rect.Left, rect.Right), std::min(rect.Top, rect.Bottom), width - 1, height - 1);
}

void TCanvas::Use(const TPen& pen) {
  FPainter.setCompositionMode(pen.Mode == TPenMode::NotMerge ? QPainter::RasterOp_NotSourceAndNotDestination
                                                             : QPainter::CompositionMode_SourceOver);
  FPainter.setPen(QPen(ToQColor(pen.Color), pen.Width, ToQtStyle(pen.Style), Qt::FlatCap, Qt::MiterJoin));
}

}  // namespace tarnvik

// Text, lines and outlines on a surface. The surface is released when the canvas is destroyed.
#pragma once

#include <QImage>
#include <QPainter>
#include <string_view>

#include "platform/graphics/surface.h"

namespace tarnvik {

enum class TPenStyle { Solid, Dash, Dot, DashDot, DashDotDot };

// NotMerge makes a pixel not (screen or pen), which shows on any ground.
enum class TPenMode { Copy, NotMerge };

struct TPen {
  TColor Color = 0;
  int Width = 1;
  TPenStyle Style = TPenStyle::Solid;
  TPenMode Mode = TPenMode::Copy;
};

// Texts are UTF-8, drawn without a background from their top-left corner.
class TCanvas {
 public:
  explicit TCanvas(TDirectDrawSurface& surface);

  void SetFont(std::string_view name, int points);
  TPoint TextExtent(std::string_view text) const;
  void TextOut(int x, int y, std::string_view text, TColor color);

  void Line(TPoint from, TPoint to, const TPen& pen);
  // The corners may come in any order; the right and bottom edges lie just inside the rectangle.
  void Rectangle(const TRect& rect, const TPen& pen);

 private:
  void Use(const TPen& pen);

  QImage FImage;
  QPainter FPainter;
};

}  // namespace tarnvik

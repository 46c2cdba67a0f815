// Stacks shapes into a lit, square sprite. Models are drawn facing up around (0, 0); the easel turns
// them before it lights them, so the light comes from the upper left whichever way they face.
#pragma once

#include "bitmap.h"
#include "shape.h"

namespace tarnvik::art {

struct TPose {
  TVec Offset{};
  double Turns = 0;
  double Scale = 1;
};

class TEasel {
 public:
  explicit TEasel(int size, TPose pose = {});

  // Applies to whatever is drawn next.
  void SetPose(TPose pose);
  // A raised part: its edge slopes over `bevel` pixels and it casts a shadow `height` pixels long.
  void Solid(const TShape& shape, TRgb color, double bevel = 1.2, double height = 1);
  // Paint or light: no relief and no shadow.
  void Flat(const TShape& shape, TRgb color);
  // Colours by position on the model.
  void Flat(const TShape& shape, const std::function<TRgb(TVec)>& color);
  // Lightens or darkens what is already there.
  void Shade(const TShape& shape, double amount);

  [[nodiscard]] TBitmap Picture() const;

 private:
  [[nodiscard]] TVec ToModel(TVec point) const;
  [[nodiscard]] double Distance(const TShape& shape, TVec point) const;
  [[nodiscard]] double Relief(const TShape& shape, TVec point, double slope) const;
  void VisitNear(const TShape& shape, double reach, const std::function<void(TVec, TPixel&)>& visit);

  int FSize;
  TPose FPose;
  TVec FUp;
  TBitmap FSamples;
};

}  // namespace tarnvik::art

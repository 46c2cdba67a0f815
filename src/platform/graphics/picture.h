// Decoding of BMP and JPEG pictures into surfaces.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "base/bytes.h"
#include "platform/graphics/surface.h"

class QImage;

namespace tarnvik {

// The picture is damaged or absurdly large.
class EInvalidGraphic : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

TDirectDrawSurface DecodeBitmap(TByteSpan bytes);
TDirectDrawSurface DecodeJpeg(TByteSpan bytes);
// In full colour, for the windows around the game, which are not drawn on a surface.
QImage DecodeJpegImage(TByteSpan bytes);

// Reads a file or a resource (":/...") by its extension, ".BMP", ".JPG" or ".JPEG" in any case. Nothing for a
// missing file or another extension; throws EInvalidGraphic when it cannot be decoded.
std::optional<TDirectDrawSurface> LoadPicture(const std::filesystem::path& file);

}  // namespace tarnvik

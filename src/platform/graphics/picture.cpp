#include "platform/graphics/picture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <csetjmp>
#include <cstdio>

// After <cstdio>, which it needs and does not include.
#include <jpeglib.h>
// After <jpeglib.h>, whose settings it reads.
#include <jerror.h>

namespace tarnvik {
namespace {

// Far beyond any picture of use on a 640 x 480 screen, and small enough to keep a forged header harmless.
constexpr std::int64_t MaxPixels = std::int64_t{6000} * 6000;
constexpr std::int64_t MaxFileSize = MaxPixels * 4 + 4096;

void CheckSize(std::int64_t width, std::int64_t height) {
  if (width * height > MaxPixels) throw EInvalidGraphic("The picture is too large");
}

// The library reports an error by calling a function that must not return, and exceptions may not cross C
// code: that function jumps back into Guarded, which throws.
class TJpegDecoder {
 public:
  TJpegDecoder() {
    FInfo.err = jpeg_std_error(&FErrors);
    FInfo.client_data = this;
    FErrors.error_exit = Fail;
    FErrors.emit_message = [](j_common_ptr info, int) {
      // Other warnings are about oddities that do no harm; these mean that pixels were made up.
      const int code = info->err->msg_code;
      if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER || code == JWRN_HUFF_BAD_CODE) Fail(info);
    };
  }
  ~TJpegDecoder() { jpeg_destroy_decompress(&FInfo); }
  TJpegDecoder(const TJpegDecoder&) = delete;
  TJpegDecoder& operator=(const TJpegDecoder&) = delete;

  QImage Decode(TByteSpan bytes) {
    Guarded([&] {
      jpeg_create_decompress(&FInfo);
      jpeg_mem_src(&FInfo, bytes.data(), bytes.size());
      jpeg_read_header(&FInfo, TRUE);
    });
    CheckSize(FInfo.image_width, FInfo.image_height);
    QImage image(static_cast<int>(FInfo.image_width), static_cast<int>(FInfo.image_height),
                 QImage::Format_RGB888);
    if (image.isNull()) throw EInvalidGraphic("The picture is too large");
    FInfo.out_color_space = JCS_RGB;
    Guarded([&] {
      jpeg_start_decompress(&FInfo);
      while (FInfo.output_scanline < FInfo.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(FInfo.output_scanline));
        jpeg_read_scanlines(&FInfo, &row, 1);
      }
    });
    return image;
  }

 private:
  [[noreturn]] static void Fail(j_common_ptr info) {
    std::longjmp(static_cast<TJpegDecoder*>(info->client_data)->FEscape, 1);
  }

  // `calls` may hold nothing that has a destructor.
  template <class TCalls>
  void Guarded(TCalls calls) {
    if (setjmp(FEscape) == 0) {
      calls();
      return;
    }
    char message[JMSG_LENGTH_MAX];
    FErrors.format_message(reinterpret_cast<j_common_ptr>(&FInfo), message);
    throw EInvalidGraphic(std::string("JPEG error: ") + message);
  }

  jpeg_decompress_struct FInfo{};
  jpeg_error_mgr FErrors{};
  std::jmp_buf FEscape{};
};

// Qt pads a bitmap that ends early instead of refusing it.
bool LacksRows(TByteSpan bytes, QSize size) {
  constexpr std::size_t HeadersSize = 54;
  constexpr std::uint32_t InfoHeaderSize = 40;
  constexpr std::uint32_t Uncompressed = 0;
  constexpr std::uint32_t BitFields = 3;
  if (bytes.size() < HeadersSize) return false;
  TByteReader header(bytes);
  header.Skip(10);
  const std::int64_t pixelsOffset = header.U32();
  if (header.U32() < InfoHeaderSize) return false;
  header.Skip(10);
  const std::int64_t bitsPerPixel = header.U16();
  const std::uint32_t compression = header.U32();
  if (compression != Uncompressed && compression != BitFields) return false;
  const std::int64_t pitch = (size.width() * bitsPerPixel + 31) / 32 * 4;
  return pixelsOffset + pitch * size.height() > std::ssize(bytes);
}

}  // namespace

TDirectDrawSurface DecodeBitmap(TByteSpan bytes) {
  QByteArray data = QByteArray::fromRawData(AsText(bytes).data(), std::ssize(bytes));
  QBuffer buffer(&data);
  QImageReader reader(&buffer, "bmp");
  reader.setAutoDetectImageFormat(false);
  const QSize size = reader.size();
  CheckSize(size.width(), size.height());
  const QImage image = size.isEmpty() || LacksRows(bytes, size) ? QImage() : reader.read();
  if (image.isNull()) throw EInvalidGraphic("Bitmap image is not valid");
  return TDirectDrawSurface(image);
}

TDirectDrawSurface DecodeJpeg(TByteSpan bytes) {
  return TDirectDrawSurface(DecodeJpegImage(bytes));
}

QImage DecodeJpegImage(TByteSpan bytes) {
  return TJpegDecoder().Decode(bytes);
}

std::optional<TDirectDrawSurface> LoadPicture(const std::filesystem::path& file) {
  const QFileInfo info(file);
  const QString extension = info.suffix().toUpper();
  const bool bitmap = extension == "BMP";
  if (!info.isFile() || !(bitmap || extension == "JPG" || extension == "JPEG")) return std::nullopt;
  try {
    if (info.size() > MaxFileSize) throw EInvalidGraphic("The picture is too large");
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly)) throw EInvalidGraphic("The picture cannot be read");
    const QByteArray data = source.readAll();
    const TByteSpan bytes = AsBytes({data.constData(), static_cast<std::size_t>(data.size())});
    return bitmap ? DecodeBitmap(bytes) : DecodeJpeg(bytes);
  } catch (const EInvalidGraphic& error) {
    throw EInvalidGraphic(file.filename().string() + ": " + error.what());
  }
}

}  // namespace tarnvik

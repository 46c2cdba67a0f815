#include "letters.h"

#include <QVector2D>
#include <algorithm>
#include <cmath>
#include <vector>

#include "pixels.h"

namespace tarnvik::art {
namespace {

struct TLetter {
  char Code;
  std::string_view Strokes;
};

// A stroke is a run of grid points, each a column digit and a row digit; blanks part the strokes. Capitals
// reach from row 0 to the baseline in row 6, small letters start in row 2, tails end in row 8.
// clang-format off
constexpr auto Letters = std::to_array<TLetter>({
    {'!', "2024 26"}, {'"', "1012 3032"}, {'#', "1016 3036 0242 0444"}, {'$', "4111021333443505 2027"},
    {'%', "0010110100 4105 3545463635"}, {'&', "46121120310405162644"}, {'\'', "2022"}, {'(', "30121436"},
    {')', "10323416"}, {'*', "2125 0244 0442"}, {'+', "2125 0343"}, {',', "252617"},
    {'-', "0343"}, {'.', "26"}, {'/', "4006"},
    {'0', "100105163645413010"}, {'1', "112026 1636"}, {'2', "0110304142050646"},
    {'3', "01103041423323 334445361605"}, {'4', "3630030444"}, {'5', "400003334445361605"},
    {'6', "30100105163645443303"}, {'7', "0040412426"}, {'8', "130201103041423313 1304051636454433"},
    {'9', "16364541301001021343"},
    {':', "22 25"}, {';', "22 252617"}, {'<', "411345"}, {'=', "0242 0444"}, {'>', "013305"},
    {'?', "01103041422324 26"}, {'@', "4616050110304144242242"},
    {'A', "060110304146 0444"}, {'B', "0333424130000636454433"}, {'C', "4130100105163645"},
    {'D', "00304145360600"}, {'E', "40000646 0333"}, {'F', "400006 0333"}, {'G', "41301001051636454323"},
    {'H', "0006 4046 0343"}, {'I', "1030 2026 1636"}, {'J', "204045361605"}, {'K', "0006 401303 1346"},
    {'L', "000646"}, {'M', "0600234046"}, {'N', "0600 0145 4046"}, {'O', "100204163644423010"},
    {'P', "06003041423303"}, {'Q', "100204163644423010 2447"}, {'R', "06003041423303 2346"},
    {'S', "413010010213334445361605"}, {'T', "0040 2026"}, {'U', "000516364540"}, {'V', "0003264340"},
    {'W', "0006234640"}, {'X', "00014546 40410506"}, {'Y', "0001234140 2326"}, {'Z', "004041050646"},
    {'[', "30101737"}, {'\\', "0046"}, {']', "10303717"}, {'^', "022042"}, {'_', "0747"}, {'`', "1021"},
    {'a', "1232434616051444"}, {'b', "00063645433202"}, {'c', "421203051646"}, {'d', "40461605031242"},
    {'e', "044443321203051646"}, {'f', "40201116 0232"}, {'g', "461605031242473818"}, {'h', "0006 02324346"},
    {'i', "20 122226 1636"}, {'j', "30 2232372808"}, {'k', "0006 421404 2446"}, {'l', "1020253646"},
    {'m', "0602324346 2226"}, {'n', "0602324346"}, {'o', "120305163645433212"}, {'p', "08023243453606"},
    {'q', "48421203051646"}, {'r', "0206 042242"}, {'s', "4212031434453606"}, {'t', "10152646 0242"},
    {'u', "0205164642"}, {'v', "0203264342"}, {'w', "02051625364542 2325"}, {'x', "0246 4206"},
    {'y', "02051646 42473818"}, {'z', "02420646"},
    {'{', "4030212213242637 3747"}, {'|', "2027"}, {'}', "0010212233242617 1707"}, {'~', "0312233443"},
});
// clang-format on

struct TSegment {
  QVector2D From;
  QVector2D To;
};

std::vector<TSegment> SegmentsOf(const TFace& face, std::string_view strokes) {
  const auto point = [&](std::size_t at) {
    return QVector2D(QPointF(face.Columns.at(strokes.at(at) - '0'), face.Rows.at(strokes.at(at + 1) - '0')));
  };
  std::vector<TSegment> segments;
  for (std::size_t at = 0; at < strokes.size(); at += 2) {
    if (strokes[at] == ' ') ++at;
    const bool starts = at == 0 || strokes[at - 1] == ' ';
    segments.push_back({point(starts ? at : at - 2), point(at)});
  }
  return segments;
}

// Measured for a pen between round and square, which keeps the ends of strokes and the dots full.
double DistanceTo(const TSegment& segment, QVector2D point) {
  const QVector2D along = segment.To - segment.From;
  const float share =
      along.isNull() ? 0 : QVector2D::dotProduct(point - segment.From, along) / along.lengthSquared();
  const QVector2D offset = point - (segment.From + along * std::clamp(share, 0.0F, 1.0F));
  return std::sqrt(std::hypot(offset.x() * offset.x(), offset.y() * offset.y()));
}

}  // namespace

QImage Letter(const TFace& face, int code) {
  QImage cell = ClearImage(face.Cell);
  const auto* letter =
      std::find_if(Letters.begin(), Letters.end(), [code](const TLetter& l) { return l.Code == code; });
  if (letter == Letters.end()) return cell;

  const std::vector<TSegment> segments = SegmentsOf(face, letter->Strokes);
  for (int y = 0; y < cell.height(); ++y) {
    const QRgb paint = Blend(face.Top, face.Bottom, y / face.Rows[6]);
    for (int x = 0; x < cell.width(); ++x) {
      double outside = face.Cell.height();
      for (const TSegment& segment : segments) {
        outside =
            std::min(outside, DistanceTo(segment, QVector2D(QPointF(x + 0.5, y + 0.5))) - face.Stroke / 2);
      }
      // A colour key has no soft edges, so the letter is smoothed against its own outline.
      if (outside <= face.Outline) cell.setPixel(x, y, Blend(Outline, paint, 0.55 - 1.4 * outside));
    }
  }
  return cell;
}

QImage Lettering(const TFace& face, std::string_view text) {
  QImage line = ClearImage({face.Cell.width() * static_cast<int>(text.size()), face.Cell.height()});
  int x = 0;
  for (const char code : text) {
    Paste(line, {x, 0}, Letter(face, code));
    x += face.Cell.width();
  }
  return line;
}

}  // namespace tarnvik::art

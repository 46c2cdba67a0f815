#include "editor/document/text_map.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "base/format.h"
#include "base/text.h"
#include "editor/document/read_number.h"
#include "editor/document/stage_document.h"

namespace karto {

using namespace tarnvik;

namespace {

constexpr std::string_view HeaderStart = "[STAGE";
constexpr std::string_view EndMark = "[END]";
constexpr std::size_t CellTextWidth = 3;      // two digits and a blank
constexpr std::size_t ShortestColorText = 7;  // "$BBGGRR"

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& character : upper) {
    if (character >= 'a' && character <= 'z') character = static_cast<char>(character - 'a' + 'A');
  }
  return upper;
}

// Keys match without regard to case, and the first line with a key wins.
class TValues {
 public:
  explicit TValues(std::string_view text) {
    while (!text.empty()) {
      const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
      text.remove_prefix(std::min(line.size() + 1, text.size()));
      if (const auto equals = line.find('='); equals != std::string_view::npos) {
        FValues.emplace(UpperCase(line.substr(0, equals)), line.substr(equals + 1));
      }
    }
  }

  std::string_view Text(std::string_view key) const {
    const auto found = FValues.find(UpperCase(key));
    return found == FValues.end() ? std::string_view() : found->second;
  }
  // A text that fits is taken byte for byte, even where it is no GBK, so that a stored name comes back.
  std::string ShortText(std::string_view key) const {
    const std::string_view text = Text(key);
    return text.size() <= StageTextLength ? std::string(text) : CutGbk(text, StageTextLength);
  }
  int Number(std::string_view key) const { return ReadNumber(Text(key)).Value; }

 private:
  std::map<std::string, std::string_view> FValues;
};

std::string RowText(const TBackgroundSprite& layer, int row) {
  std::string text;
  for (int column = 0; column < FieldWidth; ++column) {
    text += Format("%02X ", (layer.GetChip(column + 1, row + 1) + 1) & 0xFF);
  }
  return text;
}

void ReadRow(TBackgroundSprite& layer, int row, std::string_view text) {
  for (int column = 0; column < FieldWidth; ++column) {
    const std::size_t start = column * CellTextWidth;
    const int code =
        text.size() >= start + 2 ? ReadNumber("$" + std::string(text.substr(start, 2))).Value : 0;
    layer.SetChip(column + 1, row + 1, code - 1);
  }
}

// A number that fits the stored byte is that byte; any other only says on or off.
std::uint8_t TileByte(int number) {
  if (number >= 0 && number <= UINT8_MAX) return static_cast<std::uint8_t>(number);
  return number > 0 ? 1 : 0;
}

void ReadEnemyCounts(TEnemyCounts& counts, std::string_view text) {
  // With a separator behind every number, none of them can be negative.
  const std::string list = std::string(text) + ',';
  std::string_view rest = list;
  for (int kind = 0; kind < EditedEnemyKinds; ++kind) {
    const TNumber count = ReadNumber(rest);
    counts[kind] = static_cast<std::uint16_t>(count.Value);
    rest.remove_prefix(std::min(count.Length + 1, rest.size()));
  }
}

void ReadOptions(TStageOptions& options, const TValues& values) {
  options.StageCaption = values.ShortText("Caption");
  options.BGBitmap = values.ShortText("BG_Bitmap");
  options.BGColor = values.Text("BG_Color").size() < ShortestColorText
                        ? DefaultStageColor
                        : static_cast<TColor>(values.Number("BG_Color"));
  options.BGHTile = TileByte(values.Number("BG_H_Tile"));
  options.BGVTile = TileByte(values.Number("BG_V_Tile"));
  ReadEnemyCounts(options.EnemyCount, values.Text("EnemyCount"));
  options.MaxCount = static_cast<std::uint16_t>(values.Number("MaxCount"));
  options.SIBitmap = values.ShortText("SI_Bitmap");
}

}  // namespace

std::string SaveToText(const TStageDocument& document) {
  const TStageOptions& options = document.Options;
  std::string counts;
  for (int kind = 0; kind < EditedEnemyKinds; ++kind) {
    counts += Format(kind == 0 ? "%d" : ",%d", options.EnemyCount[kind]);
  }

  std::string text;
  const auto addLine = [&text](const std::string& line) { text += line + "\r\n"; };
  addLine(Format("[Stage%2.2d]", document.StageNum));
  addLine("Caption=" + options.StageCaption);
  addLine("BG_Bitmap=" + options.BGBitmap);
  addLine(Format("BG_Color=$%06X", options.BGColor));
  addLine(Format("BG_H_Tile=%d", int{options.BGHTile}));
  addLine(Format("BG_V_Tile=%d", int{options.BGVTile}));
  addLine("EnemyCount=" + counts);
  addLine(Format("MaxCount=%d", options.MaxCount));
  addLine("SI_Bitmap=" + options.SIBitmap);
  for (int row = 0; row < FieldHeight; ++row) {
    addLine(Format("BG%2.2d=", row) + RowText(document.Layers.BGLayer, row));
    addLine(Format("FG%2.2d=", row) + RowText(document.Layers.FGLayer, row));
  }
  addLine("[End]");
  return text;
}

bool LoadFromText(TStageDocument& document, std::string_view text) {
  document.SaveHistory();
  const std::size_t header = UpperCase(text).find(HeaderStart);
  const std::size_t headerEnd = text.find(']', header);
  if (headerEnd == std::string_view::npos) {
    document.Undo();
    return false;
  }
  const std::size_t numberStart = header + HeaderStart.size();
  const int number = ReadNumber(text.substr(numberStart, headerEnd - numberStart)).Value;

  std::string body(text.substr(headerEnd + 1));
  // The last mark, since a caption may well contain the same word.
  if (const auto end = UpperCase(body).rfind(EndMark); end != std::string::npos)
    body.erase(end, EndMark.size());

  const TValues values(body);
  ReadOptions(document.Options, values);
  for (int row = 0; row < FieldHeight; ++row) {
    ReadRow(document.Layers.BGLayer, row, values.Text(Format("BG%2.2d", row)));
    ReadRow(document.Layers.FGLayer, row, values.Text(Format("FG%2.2d", row)));
  }
  document.StageNum = std::clamp(number, 0, MaxStageNum);
  return true;
}

}  // namespace karto

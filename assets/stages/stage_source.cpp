#include "stages/stage_source.h"

#include "base/format.h"
#include "base/random.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <sstream>

namespace tarnvik {
namespace {

struct TSymbol {
  char Letter;
  int Ground = ChipNone;
  int Wall = ChipNone;
};

constexpr TSymbol Symbols[] = {
    {'.'},
    {'_', ChipIce},
    {'~', ChipWater},
    {'T', ChipNone, ChipTrees},
    {'t', ChipNone, ChipBurntTrees},
    {'F', ChipIce, ChipTrees},
    {'M', ChipWater, ChipTrees},
    {'#', ChipNone, ChipBrick},
    {'^', ChipNone, ChipHalfBrickTop},
    {'>', ChipNone, ChipHalfBrickRight},
    {'v', ChipNone, ChipHalfBrickBottom},
    {'<', ChipNone, ChipHalfBrickLeft},
    {'1', ChipNone, ChipQuarterBrickTopLeft},
    {'2', ChipNone, ChipQuarterBrickTopRight},
    {'3', ChipNone, ChipQuarterBrickBottomRight},
    {'4', ChipNone, ChipQuarterBrickBottomLeft},
    {'S', ChipNone, ChipSteel},
    {'s', ChipNone, ChipSteel + ChipGroupSize},
    {'z', ChipNone, ChipSteel + 2 * ChipGroupSize},
    {'x', ChipNone, ChipSteel + 3 * ChipGroupSize},
    {'H', ChipNone, ChipHardWall},
    {'@', ChipNone, ChipIndestructible},
};

constexpr std::array<std::string_view, 6> Families = {"normal",   "rapid",     "fire",
                                                      "piercing", "explosive", "mine"};
constexpr std::size_t KindsPerFamily = EnemyKindCount / Families.size();

struct TArea {
  int Column, Row, Width, Height;

  constexpr bool Holds(int column, int row) const {
    return column >= Column && column < Column + Width && row >= Row && row < Row + Height;
  }
};

// The game wipes these, so anything drawn there would show in the editor and never in play.
constexpr TArea ClearedAreas[] = {
    {0, 0, 2, 2}, {38, 0, 2, 2}, {16, 27, 2, 3}, {22, 27, 2, 3}, {19, 28, 2, 2}};
constexpr TArea Base = {18, 27, 4, 3};

// Animation frames run along the diagonals, as when the editor fills an area; still variants are scattered.
int PickVariant(int chip, int column, int row) {
  if (IsQuarterBrick(chip)) {
    return chip;
  }
  if (IsIce(chip) || IsWater(chip) || IsIndestructible(chip)) {
    return ChipVariant(chip, column + row);
  }
  TRandom scatter(column * FieldHeight + row);
  return ChipVariant(chip, scatter(IsHalfBrick(chip) ? 2 : ChipGroupSize));
}

std::string Trim(const std::string& text) {
  constexpr const char* Blanks = " \t\r";
  const std::size_t first = text.find_first_not_of(Blanks);
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

class TParser {
 public:
  TParser(const std::string& fileName, const std::string& text) : FFileName(fileName), FInput(text) {}

  TStageData Parse() {
    while (NextLine("the line \"map\"") != "map") {
      ReadSetting();
    }
    Require(!FStage.Caption.empty(), "the stage has no caption");
    Require(FStage.MaxCount > 0, "the stage has no at_once");
    Require(FStage.EnemyCount != TEnemyCounts{}, "the stage has no enemies");
    for (int row = 0; row < FieldHeight; ++row) {
      const std::string& line = NextLine(Format("map row %d of %d", row + 1, FieldHeight));
      Require(line.size() == FieldWidth, Format("the row has %d cells, not %d", line.size(), FieldWidth));
      for (int column = 0; column < FieldWidth; ++column) {
        ReadCell(line[column], column, row);
      }
    }
    Require(!Advance(), "text after the last map row");
    return FStage;
  }

 private:
  void Require(bool condition, const std::string& complaint) const {
    if (!condition) {
      throw std::runtime_error(Format("%s:%d: error: %s", FFileName, FLineNumber, complaint));
    }
  }

  bool Advance() {
    while (std::getline(FInput, FLine)) {
      ++FLineNumber;
      FLine = Trim(FLine);
      if (!FLine.empty() && FLine.front() != ';') {
        return true;
      }
    }
    return false;
  }

  const std::string& NextLine(const std::string& expected) {
    Require(Advance(), "the file ends before " + expected);
    return FLine;
  }

  void ReadSetting() {
    const std::size_t equals = FLine.find('=');
    Require(equals != std::string::npos, "expected \"key = value\" or \"map\"");
    const std::string key = Trim(FLine.substr(0, equals));
    const std::string value = Trim(FLine.substr(equals + 1));
    Require(FKeys.insert(key).second, key + " is set twice");

    if (key == "caption") {
      FStage.Caption = Text(value);
    } else if (key == "ground") {
      FStage.BG_Bitmap = Text(value);
    } else if (key == "intro") {
      FStage.SI_Bitmap = Text(value);
    } else if (key == "color") {
      Require(value.size() == 6, "a colour is written RRGGBB");
      const int rgb = Number(value, 0, 0xFFFFFF, 16);
      FStage.BG_Color = Rgb(rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF);
    } else if (key == "at_once") {
      FStage.MaxCount = Number(value, 4, 20);
    } else if (key == "hidden") {
      for (const int player : Numbers(value, 1, 2)) {
        FStage.HiddenCookies |= 1 << (player - 1);
      }
    } else {
      ReadEnemies(key, value);
    }
  }

  void ReadEnemies(const std::string& key, const std::string& value) {
    const auto family = std::ranges::find(Families, key);
    Require(family != Families.end(), "unknown key " + key);
    const std::vector<int> counts = Numbers(value, 0, MaxEnemiesOfKind);
    Require(counts.size() == KindsPerFamily, Format("expected %d counts", KindsPerFamily));
    std::ranges::copy(counts, &FStage.EnemyCount[(family - Families.begin()) * KindsPerFamily]);
  }

  void ReadCell(char letter, int column, int row) {
    const std::string place = Format("column %d", column + 1);
    const TSymbol* symbol = std::ranges::find(Symbols, letter, &TSymbol::Letter);
    Require(symbol != std::end(Symbols), Format("unknown symbol '%c' in %s", letter, place));
    if (std::ranges::any_of(ClearedAreas, [&](const TArea& area) { return area.Holds(column, row); })) {
      Require(letter == '.', place + " must be open ground");
    } else if (Base.Holds(column, row)) {
      Require(IsFullWall(symbol->Wall), place + " leaves a gap in the wall round the flag");
    }
    FStage.BGMap[column][row] = PickVariant(symbol->Ground, column, row);
    FStage.FGMap[column][row] = PickVariant(symbol->Wall, column, row);
  }

  // The game's fonts have no other glyphs.
  std::string Text(const std::string& value) const {
    Require(value.size() <= StageTextLength, Format("longer than %d characters", StageTextLength));
    Require(std::ranges::all_of(value, [](char c) { return c >= ' ' && c <= '~'; }), "not plain ASCII");
    return value;
  }

  int Number(const std::string& word, int low, int high, int base = 10) const {
    int number = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number, base);
    Require(error == std::errc{} && stop == end, Format("\"%s\" is not a number", word));
    Require(number >= low && number <= high, Format("%s is outside %d to %d", word, low, high));
    return number;
  }

  std::vector<int> Numbers(const std::string& value, int low, int high) const {
    std::vector<int> numbers;
    std::istringstream words(value);
    for (std::string word; words >> word;) {
      numbers.push_back(Number(word, low, high));
    }
    return numbers;
  }

  std::string FFileName;
  std::istringstream FInput;
  std::string FLine;
  int FLineNumber = 0;
  std::set<std::string> FKeys;
  TStageData FStage;
};

}  // namespace

TStageData ParseStageSource(const std::string& fileName, const std::string& text) {
  return TParser(fileName, text).Parse();
}

}  // namespace tarnvik

#include "world/state/hiscore_table.h"

#include <optional>
#include <tuple>
#include <utility>

#include "base/bytes.h"
#include "base/text.h"
#include "platform/files/files.h"
#include "world/state/player_record.h"

namespace tarnvik {

namespace {

constexpr std::size_t RecordSize = 32;
constexpr int DefaultScoreStep = 5000;

std::optional<THiscoreRecord> ReadRecord(TByteReader& file) {
  if (file.Remaining() < RecordSize) return std::nullopt;
  const TByteSpan bytes = file.Bytes(RecordSize);
  TByteReader reader(bytes);
  THiscoreRecord record;
  record.Name = reader.ShortString(MaxNameLength);
  record.Score = reader.I32();
  record.Reserved = reader.I32();
  record.Date = reader.F64();
  const std::size_t nameLength = bytes.front();
  if (nameLength > MaxNameLength || record.Score < 0 || !IsValidDateTime(record.Date)) return std::nullopt;
  return record;
}

void WriteRecord(TByteWriter& writer, const THiscoreRecord& record) {
  writer.ShortString(record.Name, MaxNameLength);
  writer.I32(record.Score);
  writer.I32(record.Reserved);
  writer.F64(record.Date);
}

}  // namespace

THiscoreTable::THiscoreTable(std::filesystem::path file) : FFile(std::move(file)) {
  LoadHiscores();
}

void THiscoreTable::LoadHiscores() {
  const TBytes bytes = FFile.empty() ? TBytes{} : ReadFile(FFile).value_or(TBytes{});
  TByteReader reader(bytes);
  const TDateTime now = Now();
  for (int place = 0; place < HiscoreCount; ++place) {
    const THiscoreRecord fallback{
        .Name = "---", .Score = (HiscoreCount - place) * DefaultScoreStep, .Date = now};
    FRecords[place] = ReadRecord(reader).value_or(fallback);
  }
}

void THiscoreTable::SaveHiscores() const {
  if (FFile.empty()) return;
  TByteWriter writer;
  for (int place = 0; place < HiscoreCount; ++place) WriteRecord(writer, FRecords[place]);
  // In a read-only folder the game goes on with the table in memory.
  std::ignore = ReplaceFile(FFile, writer.Data());
}

int THiscoreTable::InsertHiscore(std::string_view name, int score) {
  int place = HiscoreCount;
  for (; place > 0 && score > FRecords[place - 1].Score; --place) FRecords[place] = FRecords[place - 1];
  THiscoreRecord& record = FRecords[place];
  record.Name = CutGbk(name, MaxNameLength);
  record.Score = score;
  record.Date = Now();
  SaveHiscores();
  return place;
}

bool THiscoreTable::Qualifies(int score) const {
  return score > FRecords[HiscoreCount - 1].Score;
}

THiscoreRecord THiscoreTable::GetHiscore(int place) const {
  return place >= 0 && place <= HiscoreCount ? FRecords[place] : THiscoreRecord{};
}

}  // namespace tarnvik

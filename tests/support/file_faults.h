// Ways for a write to go wrong that a test can bring about for real: a disk that runs out of room, and a
// program killed while it writes.
#pragma once

#include <QTemporaryDir>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tarnvik {

// A folder on a small memory disk of its own. Mounting needs root; a test checks Mounted() and skips without.
class TSmallDisk {
 public:
  explicit TSmallDisk(std::size_t bytes);
  ~TSmallDisk();
  TSmallDisk(const TSmallDisk&) = delete;
  TSmallDisk& operator=(const TSmallDisk&) = delete;

  bool Mounted() const { return FMounted; }
  const std::filesystem::path& Folder() const { return FFolder; }
  // Takes every free byte with a ballast file, so that the next write of any size runs out of room.
  void Fill() const;
  // Every file below the folder, ballast included, relative to it and sorted: what a failed write must not
  // add.
  std::vector<std::string> Files() const;

 private:
  QTemporaryDir FParent;
  std::filesystem::path FFolder;
  bool FMounted = false;
};

struct TKillCount {
  int Kills = 0;
  int InsideWrites = 0;  // kills that came between the start and the end of one round of writes
};

// Forks a child that calls write(0), write(1), ... until it is killed, and kills it `kills` times at random
// moments after its first whole round; check() runs after each kill and looks at the files the child left.
TKillCount KillWhileWriting(int kills, const std::function<void(int round)>& write,
                            const std::function<void()>& check);

}  // namespace tarnvik

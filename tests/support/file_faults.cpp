#include "support/file_faults.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

namespace tarnvik {

namespace fs = std::filesystem;

TSmallDisk::TSmallDisk(std::size_t bytes) : FFolder(FParent.filePath("disk").toStdString()) {
  fs::create_directory(FFolder);
  const std::string options = "size=" + std::to_string(bytes);
  FMounted = ::mount("none", FFolder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

TSmallDisk::~TSmallDisk() {
  if (FMounted) ::umount2(FFolder.c_str(), MNT_DETACH);
}

void TSmallDisk::Fill() const {
  const int ballast = ::open((FFolder / "ballast").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  ASSERT_GE(ballast, 0);
  const std::array<char, 4096> block{};
  for (std::size_t size = block.size(); size > 0; size /= 2) {
    while (::write(ballast, block.data(), size) > 0) {
    }
  }
  ::close(ballast);
}

std::vector<std::string> TSmallDisk::Files() const {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(FFolder)) {
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), FFolder).string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

namespace {

constexpr char RoundBegins = 'b';
constexpr char RoundEnds = 'e';

[[noreturn]] void WriteUntilKilled(int marks, const std::function<void(int round)>& write) {
  try {
    for (int round = 0;; ++round) {
      if (::write(marks, &RoundBegins, 1) != 1) break;
      write(round);
      if (::write(marks, &RoundEnds, 1) != 1) break;
    }
  } catch (...) {
  }
  ::_exit(1);
}

// Reads marks until `wanted` comes or the child is gone; gives the last mark read, or 0 for none.
char ReadMarks(int marks, char wanted) {
  char last = 0;
  char mark = 0;
  while (::read(marks, &mark, 1) == 1) {
    last = mark;
    if (mark == wanted) break;
  }
  return last;
}

}  // namespace

TKillCount KillWhileWriting(int kills, const std::function<void(int round)>& write,
                            const std::function<void()>& check) {
  std::mt19937 random(kills);
  TKillCount count;
  for (int kill = 0; kill < kills; ++kill) {
    std::array<int, 2> marks{};
    if (::pipe(marks.data()) != 0) {
      ADD_FAILURE() << "no pipe";
      return count;
    }
    const auto started = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(marks[0]);
      WriteUntilKilled(marks[1], write);
    }
    if (child < 0) {
      ADD_FAILURE() << "no child";
      return count;
    }
    ::close(marks[1]);
    const bool wrote = ReadMarks(marks[0], RoundEnds) == RoundEnds;
    // The first round, forking included, sets the scale of the moments: up to two rounds later.
    const auto round = std::chrono::steady_clock::now() - started;
    std::uniform_int_distribution<std::int64_t> moment(0, 2 * round.count());
    std::this_thread::sleep_for(decltype(round)(moment(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    const char last = ReadMarks(marks[0], 0);
    ::close(marks[0]);
    if (!wrote || !WIFSIGNALED(status)) {
      ADD_FAILURE() << "the writer stopped by itself";
      return count;
    }
    ++count.Kills;
    if (last == RoundBegins) ++count.InsideWrites;
    check();
  }
  return count;
}

}  // namespace tarnvik

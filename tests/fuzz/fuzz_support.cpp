#include "fuzz_support.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

// Fontconfig keeps its caches until the process ends.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Pictures, fonts and widgets need an application, but never a display or a sound card.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("SDL_AUDIODRIVER", "dummy");
  static const std::unique_ptr<QApplication> application = std::make_unique<QApplication>(*argc, *argv);
  tarnvik::fuzz::ScratchFolder();
  return 0;
}

namespace tarnvik::fuzz {

const std::filesystem::path& ScratchFolder() {
  static const QTemporaryDir folder;
  static const std::filesystem::path path = folder.path().toStdString();
  return path;
}

std::filesystem::path WriteScratchFile(std::string_view name, TInput bytes) {
  const std::filesystem::path path = ScratchFolder() / name;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return path;
}

void ClearScratchFolder() {
  for (const auto& entry : std::filesystem::directory_iterator(ScratchFolder()))
    std::filesystem::remove_all(entry.path());
}

void Fail(const char* what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
  std::abort();
}

}  // namespace tarnvik::fuzz

#include "platform/files/files.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace tarnvik {

namespace fs = std::filesystem;

namespace {

QString NameOf(const fs::path& path) {
  return QFile::decodeName(path.c_str());
}

fs::path WithForwardSlashes(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

// Sorted, so that of two names differing only in case the same one is always found.
std::vector<fs::path> NamesIn(const fs::path& folder) {
  std::vector<fs::path> names;
  std::error_code error;
  for (fs::directory_iterator entry(folder.empty() ? "." : folder, error);
       !error && entry != fs::directory_iterator(); entry.increment(error)) {
    names.push_back(entry->path().filename());
  }
  std::sort(names.begin(), names.end());
  return names;
}

fs::path SpellingIn(const fs::path& folder, const fs::path& name) {
  if (Exists(folder / name)) {
    return name;
  }
  const QString wanted = NameOf(name);
  for (const fs::path& candidate : NamesIn(folder)) {
    if (NameOf(candidate).compare(wanted, Qt::CaseInsensitive) == 0) {
      return candidate;
    }
  }
  return name;
}

std::optional<QByteArray> ReadAll(const fs::path& path, std::size_t maxSize) {
  // Opening a pipe or a device could block for ever.
  if (!FileExists(path)) {
    return std::nullopt;
  }
  QFile file(NameOf(ResolvePath(path)));
  if (!file.open(QIODevice::ReadOnly) || static_cast<std::size_t>(file.size()) > maxSize) {
    return std::nullopt;
  }
  QByteArray bytes = file.read(file.size());
  if (file.error() != QFileDevice::NoError) {
    return std::nullopt;
  }
  return bytes;
}

// QSaveFile writes beside the file and renames over it, so a kill leaves the old file or the new one. It does
// not notice when flushing its own buffer or syncing fails on a full disk, so the writes go straight to the
// file and the sync is checked here, before the rename.
bool WriteWhole(const QString& name, std::string_view text) {
  QSaveFile file(name);
  const auto size = static_cast<qint64>(text.size());
  return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(text.data(), size) == size &&
         ::fsync(file.handle()) == 0 && file.commit();
}

}  // namespace

fs::path ResolvePath(const fs::path& path) {
  if (Exists(path)) {
    return path;
  }
  fs::path resolved;
  for (const fs::path& part : WithForwardSlashes(path.native())) {
    resolved /= SpellingIn(resolved, part);
  }
  return resolved;
}

std::optional<fs::path> FindInFolder(const fs::path& folder, std::string_view name) {
  const fs::path relative = WithForwardSlashes(std::string(name));
  const bool climbs = std::find(relative.begin(), relative.end(), "..") != relative.end();
  if (climbs || relative.is_absolute() || name.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  fs::path found = ResolvePath(ResolvePath(folder) / relative);
  if (!FileExists(found)) {
    return std::nullopt;
  }
  return found;
}

bool FileExists(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(ResolvePath(path), error);
}

std::optional<std::vector<std::uint8_t>> ReadFile(const fs::path& path, std::size_t maxSize) {
  const auto bytes = ReadAll(path, maxSize);
  if (!bytes) {
    return std::nullopt;
  }
  return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

std::optional<std::string> ReadTextFile(const fs::path& path, std::size_t maxSize) {
  const auto bytes = ReadAll(path, maxSize);
  if (!bytes) {
    return std::nullopt;
  }
  return bytes->toStdString();
}

bool ReplaceFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
  return ReplaceTextFile(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

bool ReplaceTextFile(const fs::path& path, std::string_view text) {
  return WriteWhole(NameOf(ResolvePath(path)), text);
}

bool ReplaceChosenFile(const fs::path& path, std::string_view text) {
  return WriteWhole(NameOf(path), text);
}

bool DeleteFile(const fs::path& path) {
  std::error_code error;
  return FileExists(path) && fs::remove(ResolvePath(path), error);
}

std::vector<std::string> ListFiles(const fs::path& folder, std::string_view extension) {
  const fs::path resolved = ResolvePath(folder);
  const QString ending = NameOf(extension);
  std::vector<std::string> files;
  for (const fs::path& name : NamesIn(resolved)) {
    if (NameOf(name).endsWith(ending, Qt::CaseInsensitive) && FileExists(resolved / name)) {
      files.push_back(name.string());
    }
  }
  return files;
}

std::vector<std::uint8_t> ReadResource(std::string_view name) {
  QFile file(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  if (!file.open(QIODevice::ReadOnly)) {
    throw std::runtime_error("Resource " + std::string(name) + " not found");
  }
  const QByteArray bytes = file.readAll();
  return {bytes.begin(), bytes.end()};
}

fs::path ProgramPath() {
  return QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
}

}  // namespace tarnvik

// Whole-file access. Every function takes paths in the style of the stored data ("Map\x"):
// either slash separates folders, and names match without regard to case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvik {

// No picture, wave or record file comes near this; it keeps a stray file from filling the memory.
inline constexpr std::size_t MaxFileSize = std::size_t{256} << 20;

// The path as it is spelt on disk. An exact match wins; parts that do not exist stay as given.
std::filesystem::path ResolvePath(const std::filesystem::path& path);

// The existing file `name` in or below `folder`. Names come from stage files and from other
// machines, so one that is absolute or climbs out of the folder finds nothing.
std::optional<std::filesystem::path> FindInFolder(const std::filesystem::path& folder, std::string_view name);

// True for regular files only.
bool FileExists(const std::filesystem::path& path);

// Nothing when the file is missing, unreadable or larger than `maxSize`.
std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& path,
                                                  std::size_t maxSize = MaxFileSize);
std::optional<std::string> ReadTextFile(const std::filesystem::path& path, std::size_t maxSize = MaxFileSize);

// Creates or replaces the file atomically: on failure the old one stays whole. Makes no folder.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
[[nodiscard]] bool ReplaceTextFile(const std::filesystem::path& path, std::string_view text);
// The same for a file that the user named in a file dialog: the path is taken as spelt, since a name that
// matched in another case could be a file the user never chose.
[[nodiscard]] bool ReplaceChosenFile(const std::filesystem::path& path, std::string_view text);

bool DeleteFile(const std::filesystem::path& path);

// The bare names, sorted, of the files in `folder` whose names end in `extension` (".sav").
std::vector<std::string> ListFiles(const std::filesystem::path& folder, std::string_view extension);

// A file built into the program (":/waves/Select.wav"). Throws std::runtime_error when missing.
std::vector<std::uint8_t> ReadResource(std::string_view name);

// The running program's own file.
std::filesystem::path ProgramPath();

}  // namespace tarnvik

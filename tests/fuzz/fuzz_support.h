// What every fuzz target shares: the entry points that libFuzzer calls (and that the corpus replay calls in
// the same way), a scratch folder for the files that an input becomes, and a check that counts as a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace tarnvik::fuzz {

using TInput = std::span<const std::uint8_t>;

// One folder for the whole run. Each input overwrites what the last one left there.
const std::filesystem::path& ScratchFolder();

// Writes `bytes` as `name` in the scratch folder, making the folders on the way, and returns its path.
std::filesystem::path WriteScratchFile(std::string_view name, TInput bytes);

// Removes whatever the last input left in the scratch folder.
void ClearScratchFolder();

// A broken promise of the code under test: the fuzzer keeps the input as a crash.
[[noreturn]] void Fail(const char* what, const char* file, int line);

}  // namespace tarnvik::fuzz

#define FUZZ_CHECK(condition) ((condition) ? void() : ::tarnvik::fuzz::Fail(#condition, __FILE__, __LINE__))

// Mixed sound output and the list of waves that play through it.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <span>

struct Mix_Chunk;

namespace tarnvik {

// Holds the sound device open. Without a device everything works, silently.
class TDXSound {
 public:
  TDXSound();
  ~TDXSound();
  TDXSound(const TDXSound&) = delete;
  TDXSound& operator=(const TDXSound&) = delete;

  bool Initialized() const { return FInitialized; }

 private:
  bool FInitialized = false;
};

class TWaveCollectionItem {
 public:
  explicit TWaveCollectionItem(const TDXSound& sound) : FSound(&sound) {}

  // False, leaving the item empty, when the wave is missing or damaged or there is no device.
  bool LoadFromMemory(std::span<const std::uint8_t> waveFile);
  bool LoadFromFile(const std::filesystem::path& path);

  bool Initialized() const { return FChunk != nullptr; }

  // Returns at once. The wave mixes with whatever is playing, itself included; an empty item
  // is silent.
  void Play() const;

 private:
  struct TFreeChunk {
    void operator()(Mix_Chunk* chunk) const;
  };

  const TDXSound* FSound;
  std::unique_ptr<Mix_Chunk, TFreeChunk> FChunk;
};

// `sound` must outlive the list.
class TDXWaveList {
 public:
  explicit TDXWaveList(const TDXSound& sound) : FSound(&sound) {}

  // Appends an empty item; references to items stay valid.
  TWaveCollectionItem& Add() { return FItems.emplace_back(*FSound); }

  int Count() const { return static_cast<int>(FItems.size()); }

  // An index outside the list, as another machine may send, is silent.
  void Play(int index) const;

 private:
  const TDXSound* FSound;
  std::deque<TWaveCollectionItem> FItems;
};

}  // namespace tarnvik

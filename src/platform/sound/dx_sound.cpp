#include "platform/sound/dx_sound.h"

#include "platform/files/files.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace tarnvik {

namespace {

constexpr int SampleRate = 44100;
constexpr int StereoChannels = 2;
constexpr int BufferFrames = 512;  // 12 ms: a shot is heard in the frame that shows it
constexpr int AnyChannel = -1;
constexpr int MaxVoices = 1024;  // out of reach in play; bounds what a hostile host can start

}  // namespace

TDXSound::TDXSound() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // or SDL would swallow Ctrl+C
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    return;
  }
  // With the format fixed, the mixer shares its one device among all who open it.
  FInitialized = Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, StereoChannels, BufferFrames, nullptr, 0) == 0;
  if (!FInitialized) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

TDXSound::~TDXSound() {
  if (FInitialized) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void TWaveCollectionItem::TFreeChunk::operator()(Mix_Chunk* chunk) const {
  Mix_FreeChunk(chunk);
}

bool TWaveCollectionItem::LoadFromMemory(std::span<const std::uint8_t> waveFile) {
  FChunk.reset();
  if (FSound->Initialized() && !waveFile.empty() && waveFile.size() <= MaxFileSize) {
    SDL_RWops* source = SDL_RWFromConstMem(waveFile.data(), static_cast<int>(waveFile.size()));
    FChunk.reset(Mix_LoadWAV_RW(source, SDL_TRUE));
  }
  return Initialized();
}

bool TWaveCollectionItem::LoadFromFile(const std::filesystem::path& path) {
  return LoadFromMemory(ReadFile(path).value_or(std::vector<std::uint8_t>{}));
}

void TWaveCollectionItem::Play() const {
  if (!Initialized()) {
    return;
  }
  const int channels = Mix_AllocateChannels(AnyChannel);
  if (Mix_Playing(AnyChannel) >= channels && channels < MaxVoices) {
    Mix_AllocateChannels(channels * 2);
  }
  Mix_PlayChannel(AnyChannel, FChunk.get(), 0);
}

void TDXWaveList::Play(int index) const {
  if (index >= 0 && index < Count()) {
    FItems[static_cast<std::size_t>(index)].Play();
  }
}

}  // namespace tarnvik

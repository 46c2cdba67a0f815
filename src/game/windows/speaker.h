// Plays the world's sounds: the built-in waves and the two from the folder "Wave".
#pragma once

#include "platform/sound/dx_sound.h"
#include "world/world.h"

namespace tarnvik {

class TSpeaker : public TSoundListener {
 public:
  TSpeaker();

  void SoundPlayed(TSound sound) override { DXWaveList.Play(static_cast<int>(sound)); }

 private:
  TDXSound DXSound;
  TDXWaveList DXWaveList{DXSound};
};

}  // namespace tarnvik

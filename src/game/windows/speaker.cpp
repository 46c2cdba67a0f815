#include "game/windows/speaker.h"

#include "base/format.h"
#include "platform/files/files.h"

namespace tarnvik {

TSpeaker::TSpeaker() {
  for (int index = 0; index < SoundCount; ++index) {
    TWaveCollectionItem& wave = DXWaveList.Add();
    if (index < BuiltInSoundCount) {
      wave.LoadFromMemory(ReadResource(Format(":/waves/%s.wav", SoundNames[index])));
    } else {
      wave.LoadFromFile(Format("Wave\\%s.wav", SoundNames[index]));
    }
  }
}

}  // namespace tarnvik

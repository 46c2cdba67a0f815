// A small synthesiser: a sound is a sum of tones and filtered noises, put in a room and mastered.
// Times are in seconds and pitches in hertz.
#pragma once

#include "base/bytes.h"
#include "base/random.h"

#include <vector>

namespace tarnvik {

struct TEnvelope {
  double At = 0;
  double Attack = 0.001;
  double Hold = 0;
  double Decay = 0.1;  // the time to fall by 60 dB
  double Gain = 1;
};

// A pitch that starts at From and closes in on To; Time is the time constant.
struct TGlide {
  double From;
  double To = From;
  double Time = 0.05;
};

class TSynth {
 public:
  static constexpr int SampleRate = 44100;

  explicit TSynth(double length);

  void Sine(const TEnvelope& envelope, const TGlide& pitch);
  // A horn-like tone, brighter the louder it is. Brightness is 0 to 1.
  void Brass(const TEnvelope& envelope, const TGlide& pitch, double brightness);
  void LowNoise(const TEnvelope& envelope, const TGlide& cutoff);
  void BandNoise(const TEnvelope& envelope, const TGlide& centre, double resonance);
  // Small ticks scattered over a time, thinning out: falling debris, or the crackle of a fire.
  void Crackle(double at, double span, int count, double centre, double gain);

  // These two work on everything added so far.
  void Saturate(double drive);
  void Room(double decay, double wet);

  // A 16-bit mono wave file whose loudest tenth of a second has this RMS level, in dB of full scale.
  TBytes Master(double level) const;

 private:
  template <class TVoice>
  void Add(const TEnvelope& envelope, const TGlide& pitch, TVoice voice);
  void Noise(const TEnvelope& envelope, const TGlide& pitch, double resonance, bool lowPass);

  std::vector<double> FSamples;
  TRandom FRandom;
};

}  // namespace tarnvik

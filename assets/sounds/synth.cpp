#include "sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarnvik {
namespace {

using TSamples = std::vector<double>;

constexpr double Rate = TSynth::SampleRate;
constexpr double Turn = 2 * std::numbers::pi;

std::size_t SampleCount(double seconds) {
  return static_cast<std::size_t>(seconds * Rate);
}

double Decayed(double time, double decay) {
  return std::pow(0.001, time / decay);
}

double Ease(double part) {
  return part >= 1 ? 1 : 0.5 - 0.5 * std::cos(part * std::numbers::pi);
}

// Rumble below hearing only eats headroom, and an offset would click when the sound ends.
void RemoveRumble(TSamples& samples) {
  constexpr double Cutoff = 45;
  double low = 0;
  for (double& sample : samples) {
    low += (sample - low) * Turn * Cutoff / Rate;
    sample -= low;
  }
}

void FadeEnds(TSamples& samples) {
  const double count = samples.size();
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] *= Ease(i / (0.001 * Rate)) * Ease((count - 1 - i) / (0.15 * count));
  }
}

double LoudestRms(const TSamples& samples) {
  const std::size_t window = SampleCount(0.1);
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double leaving = i >= window ? samples[i - window] : 0;
    energy += samples[i] * samples[i] - leaving * leaving;
    most = std::max(most, energy);
  }
  return std::sqrt(most / window);
}

TBytes WaveFile(const TSamples& samples, double gain) {
  const auto dataSize = static_cast<std::uint32_t>(2 * samples.size());
  TByteWriter file;
  file.Bytes(AsBytes("RIFF"));
  file.U32(36 + dataSize);
  file.Bytes(AsBytes("WAVEfmt "));
  file.U32(16);
  file.U16(1);  // PCM
  file.U16(1);  // channels
  file.U32(TSynth::SampleRate);
  file.U32(2 * TSynth::SampleRate);
  file.U16(2);   // bytes a frame
  file.U16(16);  // bits a sample
  file.Bytes(AsBytes("data"));
  file.U32(dataSize);
  for (const double sample : samples) {
    file.I16(static_cast<std::int16_t>(std::lrint(32767 * std::clamp(sample * gain, -1.0, 1.0))));
  }
  return file.Data();
}

}  // namespace

// Seeding by length gives each sound noise of its own, and the same on every build.
TSynth::TSynth(double length) : FSamples(SampleCount(length)), FRandom(FSamples.size()) {}

// The voice is called for each sample with the pitch in radians a sample and the envelope's level.
template <class TVoice>
void TSynth::Add(const TEnvelope& envelope, const TGlide& pitch, TVoice voice) {
  const double release = envelope.Attack + envelope.Hold;
  const std::size_t first = SampleCount(envelope.At);
  const std::size_t end = std::min(FSamples.size(), first + SampleCount(release + 1.5 * envelope.Decay));
  for (std::size_t i = first; i < end; ++i) {
    const double time = (i - first) / Rate;
    const double level =
        time < release ? Ease(time / envelope.Attack) : Decayed(time - release, envelope.Decay);
    const double hertz = pitch.To + (pitch.From - pitch.To) * std::exp(-time / pitch.Time);
    FSamples[i] += envelope.Gain * level * voice(Turn * hertz / Rate, level);
  }
}

void TSynth::Sine(const TEnvelope& envelope, const TGlide& pitch) {
  Add(envelope, pitch, [phase = 0.0](double step, double) mutable { return std::sin(phase += step); });
}

void TSynth::Brass(const TEnvelope& envelope, const TGlide& pitch, double brightness) {
  constexpr int Harmonics = 14;
  // Two players, slightly out of tune with each other.
  for (const double tuning : {0.998, 1.002}) {
    Add(envelope, pitch, [=, phase = 0.0](double step, double level) mutable {
      phase += step * tuning;
      double sum = 0;
      double weight = tuning < 1 ? 0.65 : 0.35;
      for (int harmonic = 1; harmonic <= Harmonics && harmonic * step < Turn / 2; ++harmonic) {
        sum += weight * std::sin(harmonic * phase);
        weight *= brightness * (0.5 + 0.5 * level);
      }
      return sum * std::sqrt(1 - brightness * brightness);
    });
  }
}

// A state-variable filter, which stays stable while its pitch is swept.
void TSynth::Noise(const TEnvelope& envelope, const TGlide& pitch, double resonance, bool lowPass) {
  Add(envelope, pitch, [&, bandState = 0.0, lowState = 0.0](double step, double) mutable {
    const double g = std::tan(step / 2);
    const double band = (bandState + g * (2 * FRandom() - 1 - lowState)) / (1 + g * (g + 1 / resonance));
    const double low = lowState + g * band;
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
    // Makes up for the power that the filter takes, so that Gain means the same at any pitch.
    return (lowPass ? low : band) / std::sqrt(g * resonance);
  });
}

void TSynth::LowNoise(const TEnvelope& envelope, const TGlide& cutoff) {
  Noise(envelope, cutoff, std::numbers::sqrt2 / 2, true);
}

void TSynth::BandNoise(const TEnvelope& envelope, const TGlide& centre, double resonance) {
  Noise(envelope, centre, resonance, false);
}

void TSynth::Crackle(double at, double span, int count, double centre, double gain) {
  for (int i = 0; i < count; ++i) {
    const double part = (i + FRandom()) / count;
    const double pitch = centre * (0.5 + FRandom());
    BandNoise({.At = at + span * part * part, .Decay = 0.035, .Gain = gain * (1 - 0.85 * part)}, {pitch}, 4);
  }
}

void TSynth::Saturate(double drive) {
  for (double& sample : FSamples) {
    sample = std::tanh(sample * drive);
  }
}

// Damped echoes whose delays share no factor, so that they blur instead of ringing.
void TSynth::Room(double decay, double wet) {
  constexpr std::size_t Delays[] = {887, 1051, 1277, 1493, 1777, 2129, 2539, 3061};
  const TSamples dry = FSamples;
  for (const std::size_t delay : Delays) {
    const double feedback = Decayed(delay / Rate, decay);
    TSamples echo(dry.size());
    for (std::size_t i = delay; i < dry.size(); ++i) {
      echo[i] = std::lerp(echo[i - 1], feedback * (dry[i - delay] + echo[i - delay]), 0.45);
      FSamples[i] += echo[i] * wet / std::size(Delays);
    }
  }
}

TBytes TSynth::Master(double level) const {
  TSamples samples = FSamples;
  RemoveRumble(samples);
  FadeEnds(samples);
  return WaveFile(samples, std::pow(10, level / 20) / LoudestRms(samples));
}

}  // namespace tarnvik

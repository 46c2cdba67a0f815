#include "sounds/recipes.h"

#include <cmath>
#include <initializer_list>

namespace tarnvik {
namespace {

// Every tune is in D, so that jingles which overlap still agree. The values are semitones from A4.
enum TNote {
  D2 = -31,
  A2 = -24,
  Bb2 = -23,
  C3 = -21,
  D3 = -19,
  F3 = -16,
  G3 = -14,
  A3 = -12,
  Bb3 = -11,
  C4 = -9,
  D4 = -7,
  E4 = -5,
  F4 = -4,
  Fs4 = -3,
  G4 = -2,
  A4 = 0,
  C5 = 3,
  D5 = 5,
  E5 = 7,
  Fs5 = 9,
  A5 = 12,
  B5 = 14,
  D6 = 17,
  E6 = 19,
  Fs6 = 21,
  A6 = 24
};

double Hertz(TNote note) {
  return 440 * std::exp2(static_cast<int>(note) / 12.0);
}

// Instruments

// A struck plate: partials that are no harmonics, the high ones dying first.
void Metal(TSynth& s, double at, double pitch, double decay, double gain) {
  for (const double ratio : {1.0, 1.59, 2.14, 2.65, 3.5, 4.23}) {
    s.Sine({.At = at, .Decay = decay / std::sqrt(ratio), .Gain = gain / ratio}, {pitch * ratio});
  }
}

void Chime(TSynth& s, double at, TNote note, double decay, double gain = 1) {
  for (const double ratio : {1.0, 2.0, 3.01, 4.2}) {
    s.Sine({.At = at, .Attack = 0.003, .Decay = decay / ratio, .Gain = gain / (ratio * ratio)},
           {Hertz(note) * ratio});
  }
}

void Horns(TSynth& s, double at, double hold, std::initializer_list<TNote> notes, double brightness,
           double gain = 1) {
  for (const TNote note : notes) {
    s.Brass({.At = at, .Attack = 0.03, .Hold = hold, .Decay = 0.15 + hold * 0.7, .Gain = gain},
            {Hertz(note) * 0.975, Hertz(note), 0.02}, brightness);
  }
}

void Snare(TSynth& s, double at, double gain) {
  s.BandNoise({.At = at, .Decay = 0.16, .Gain = gain}, {3200}, 0.9);
  s.Sine({.At = at, .Decay = 0.09, .Gain = gain}, {260, 185, 0.01});
}

void Kettledrum(TSynth& s, double at, TNote note, double gain) {
  s.Sine({.At = at, .Attack = 0.003, .Decay = 1, .Gain = gain}, {Hertz(note) * 1.3, Hertz(note), 0.02});
  s.Sine({.At = at, .Attack = 0.003, .Decay = 0.6, .Gain = gain / 2}, {Hertz(note) * 1.5});
  s.LowNoise({.At = at, .Decay = 0.12, .Gain = gain / 2}, {600});
}

// The crack, the body and the thump of a detonation; a larger size is longer and deeper.
void Blast(TSynth& s, double at, double size, double gain) {
  s.BandNoise({.At = at, .Decay = 0.06, .Gain = 0.6 * gain}, {2600, 1200, 0.02}, 0.8);
  s.LowNoise({.At = at, .Attack = 0.003, .Hold = 0.03 * size, .Decay = 0.8 * size, .Gain = gain},
             {2600, 320 / std::sqrt(size), 0.06 * size});
  s.Sine({.At = at, .Decay = 0.45 * size, .Gain = 0.7 * gain}, {170, 62 / std::cbrt(size), 0.04 * size});
}

// Weapons

void Cannon(TSynth& s) {
  s.BandNoise({.Decay = 0.05, .Gain = 0.7}, {2400, 1200, 0.015}, 1);
  s.LowNoise({.Decay = 0.24}, {2200, 450, 0.03});
  s.Sine({.Decay = 0.18}, {330, 95, 0.02});
  s.Saturate(1.4);
  Metal(s, 0.11, 820, 0.05, 0.04);  // the breech
  s.Room(0.3, 0.4);
}

void RapidGun(TSynth& s) {
  s.BandNoise({.Hold = 0.004, .Decay = 0.1}, {2600, 1100, 0.02}, 1.5);
  s.Sine({.Decay = 0.08, .Gain = 0.9}, {640, 210, 0.012});
  s.Saturate(1.6);
  s.Room(0.15, 0.3);
}

void FlameGun(TSynth& s) {
  s.BandNoise({.Attack = 0.05, .Hold = 0.06, .Decay = 0.45}, {350, 1500, 0.14}, 1.4);
  s.LowNoise({.Attack = 0.02, .Hold = 0.08, .Decay = 0.4, .Gain = 0.8}, {200, 380, 0.1});
  s.Crackle(0.08, 0.3, 10, 2800, 0.6);
}

void PiercingGun(TSynth& s) {
  Blast(s, 0, 0.35, 1);
  s.Saturate(1.8);
  s.BandNoise({.At = 0.01, .Attack = 0.02, .Decay = 0.6, .Gain = 0.7}, {3600, 900, 0.12}, 14);
  Metal(s, 0, 410, 0.45, 0.2);
  s.Room(0.45, 0.5);
}

void Mortar(TSynth& s) {
  s.Sine({.Attack = 0.003, .Decay = 0.28}, {110, 200, 0.035});
  s.BandNoise({.Decay = 0.25, .Gain = 0.9}, {280, 520, 0.05}, 7);  // the hollow of the tube
  s.LowNoise({.Decay = 0.06, .Gain = 0.6}, {1800, 600, 0.02});
  s.Saturate(1.3);
  s.BandNoise({.At = 0.04, .Attack = 0.06, .Decay = 0.35, .Gain = 0.1}, {900, 1700, 0.2}, 10);
  s.Room(0.35, 0.4);
}

void LayMine(TSynth& s) {
  s.Sine({.Decay = 0.12}, {210, 120, 0.02});
  Metal(s, 0, 340, 0.12, 0.5);
  for (const double at : {0.08, 0.115, 0.15}) {  // the fuse is wound up
    s.BandNoise({.At = at, .Decay = 0.03, .Gain = 0.6}, {1300 + 6000 * at}, 6);
  }
  Chime(s, 0.19, A5, 0.15, 0.25);
}

// Explosions

void TankBursts(TSynth& s) {
  Blast(s, 0, 0.9, 1);
  s.Saturate(1.7);
  s.Crackle(0.09, 0.5, 14, 1900, 0.3);
  s.Room(0.6, 0.6);
}

void TankTearsApart(TSynth& s) {
  Blast(s, 0, 0.5, 0.8);
  Blast(s, 0.1, 0.8, 0.9);
  s.Saturate(1.6);
  Metal(s, 0.02, 230, 0.5, 0.16);
  Metal(s, 0.36, 610, 0.2, 0.06);
  Metal(s, 0.5, 740, 0.15, 0.03);
  s.Room(0.6, 0.6);
}

void MineBooms(TSynth& s) {
  Blast(s, 0, 1.7, 1);
  s.Saturate(2.2);
  s.Crackle(0.25, 0.8, 26, 1100, 0.22);
  s.Room(1, 0.8);
}

void MineThrowsEarth(TSynth& s) {
  Metal(s, 0, 1250, 0.04, 0.4);  // the trigger
  Blast(s, 0.045, 1.2, 1);
  Blast(s, 0.22, 1.4, 0.4);
  s.Saturate(2);
  s.BandNoise({.At = 0.1, .Attack = 0.2, .Decay = 1.1, .Gain = 0.14}, {3000, 1200, 0.4}, 1);
  s.Room(0.9, 0.7);
}

// Hits

void HullHit(TSynth& s) {
  s.BandNoise({.Decay = 0.05}, {1700}, 1);
  s.Sine({.Decay = 0.1, .Gain = 0.7}, {240, 140, 0.015});
  Metal(s, 0, 470, 0.3, 0.7);
  s.Saturate(1.2);
  s.Room(0.25, 0.3);
}

void Ricochet(TSynth& s) {
  Metal(s, 0, 1180, 0.2, 0.6);
  s.Sine({.At = 0.01, .Attack = 0.015, .Decay = 0.4, .Gain = 0.3}, {2700, 1250, 0.1});
  s.BandNoise({.Attack = 0.015, .Decay = 0.35, .Gain = 0.5}, {2700, 1250, 0.1}, 18);
  s.Room(0.3, 0.4);
}

void ShotsMeet(TSynth& s) {
  s.BandNoise({.Decay = 0.08}, {1400, 800, 0.02}, 2);
  Metal(s, 0, 760, 0.09, 0.6);
  s.Saturate(1.8);
  s.Crackle(0.02, 0.08, 4, 2400, 0.3);
}

// Heard when a wall gives up a hidden bonus: rubble, then a glint.
void WallOpens(TSynth& s) {
  s.LowNoise({.Decay = 0.25}, {1100, 300, 0.05});
  s.Crackle(0, 0.25, 16, 950, 0.9);
  s.Saturate(1.2);
  Chime(s, 0.16, E6, 0.4, 0.3);
  Chime(s, 0.25, A6, 0.55, 0.28);
  s.Room(0.5, 0.5);
}

// Jingles

void BonusTaken(TSynth& s) {
  Chime(s, 0, D5, 0.25, 0.8);
  Chime(s, 0.055, A5, 0.3, 0.9);
  Chime(s, 0.11, Fs5, 0.3, 0.7);
  Chime(s, 0.165, E6, 0.45, 0.8);
  s.Room(0.4, 0.5);
}

void ExtraLife(TSynth& s) {
  double at = 0;
  for (const TNote note : {A4, D5, E5, A5, Fs5, B5}) {
    Chime(s, at, note, 0.45);
    at += 0.085;
  }
  Chime(s, at + 0.04, D6, 0.9);
  Chime(s, at + 0.04, Fs5, 0.9, 0.6);
  Horns(s, at + 0.04, 0.15, {D4, A4}, 0.55, 0.4);
  s.Room(0.7, 0.7);
}

void Reward(TSynth& s) {
  double at = 0;
  for (const TNote note : {D6, A5, E6, B5, Fs6, D6, A6, E6, Fs6, A6}) {  // a shower of coins
    Chime(s, at, note, 0.3, 0.4);
    Metal(s, at, 1.5 * Hertz(note), 0.06, 0.12);
    at += 0.055;
  }
  Horns(s, 0.42, 0.3, {D4, Fs4, A4, D5}, 0.68, 0.35);
  Chime(s, at, D6, 1, 0.5);
  s.Room(0.8, 0.7);
}

void Select(TSynth& s) {
  s.BandNoise({.Decay = 0.02, .Gain = 0.4}, {1800}, 3);
  Chime(s, 0, A4, 0.08, 0.7);
  Chime(s, 0.04, E5, 0.16);
}

void PlayerJoins(TSynth& s) {
  Snare(s, 0, 0.4);
  Snare(s, 0.06, 0.3);
  Horns(s, 0, 0.05, {A3}, 0.75);
  Horns(s, 0.13, 0.05, {E4}, 0.75);
  Horns(s, 0.26, 0.25, {D4, A4}, 0.78, 0.75);
  Kettledrum(s, 0.26, D3, 0.5);
  s.Room(0.6, 0.7);
}

// Both tunes reach their last chord while the result screen is still up.
void Victory(TSynth& s) {
  struct TStep {
    double At, Hold;
    TNote Note;
  };
  constexpr TStep Tune[] = {{0, 0.2, D4},    {0.3, 0.06, A4},  {0.45, 0.06, G4},
                            {0.6, 0.2, A4},  {0.9, 0.18, F4},  {1.2, 0.2, G4},
                            {1.5, 0.06, C5}, {1.65, 0.06, E5}, {1.8, 0.85, D5}};
  for (const TStep& step : Tune) {
    Horns(s, step.At, step.Hold, {step.Note}, 0.74);
    Snare(s, step.At, 0.22);
  }
  Horns(s, 0, 0.42, {D3, A3}, 0.6, 0.45);
  Horns(s, 0.6, 0.42, {Bb2, F3, D4}, 0.6, 0.4);
  Horns(s, 1.2, 0.42, {C3, G3, E4}, 0.62, 0.4);
  Horns(s, 1.8, 0.85, {D3, A3, Fs4, A4}, 0.68, 0.42);
  Kettledrum(s, 0, D3, 0.6);
  Kettledrum(s, 1.5, A2, 0.5);
  Kettledrum(s, 1.8, D2, 0.9);
  s.BandNoise({.At = 1.8, .Attack = 0.01, .Decay = 1.8, .Gain = 0.2}, {6500}, 1.2);  // a cymbal
  Chime(s, 1.8, D6, 1.5, 0.25);
  s.Room(1.1, 0.9);
}

void Defeat(TSynth& s) {
  Horns(s, 0, 0.4, {A4, F4, D3}, 0.5, 0.6);
  Horns(s, 0.6, 0.2, {F4, D4, Bb2}, 0.5, 0.6);
  Horns(s, 0.95, 0.15, {G4, Bb3}, 0.48, 0.6);
  Horns(s, 1.25, 0.35, {E4, C4, A2}, 0.48, 0.6);
  Horns(s, 1.85, 0.8, {D4, F3, D3}, 0.45, 0.6);
  Kettledrum(s, 0, D2, 0.7);
  Kettledrum(s, 1.85, D2, 0.9);
  Metal(s, 1.85, Hertz(D4), 2.2, 0.3);                                                   // a harbour bell
  s.BandNoise({.At = 1.2, .Attack = 1, .Decay = 2.2, .Gain = 0.1}, {900, 350, 1.2}, 3);  // wind
  s.Room(1.3, 1);
}

// What is heard most often is the quietest. All leave headroom, as any number may play at once.
constexpr TRecipe Table[] = {
    {"waves/S_Normal.wav", 0.3, -21, Cannon},
    {"waves/S_Rapid.wav", 0.15, -23, RapidGun},
    {"waves/S_Fire.wav", 0.52, -22, FlameGun},
    {"waves/S_Armor.wav", 0.55, -19, PiercingGun},
    {"waves/S_Explose.wav", 0.4, -19, Mortar},
    {"waves/S_Mine.wav", 0.33, -23, LayMine},
    {"waves/ExploseShort1.wav", 0.85, -17, TankBursts},
    {"waves/ExploseShort2.wav", 0.9, -17, TankTearsApart},
    {"waves/ExploseMine1.wav", 1.6, -17, MineBooms},
    {"waves/ExploseMine2.wav", 1.45, -17, MineThrowsEarth},
    {"waves/HitTank.wav", 0.32, -21, HullHit},
    {"waves/HitTank2.wav", 0.38, -23, Ricochet},
    {"waves/HitWall.wav", 0.16, -23, ShotsMeet},
    {"waves/HitWall2.wav", 0.75, -20, WallOpens},
    {"waves/GetCookie.wav", 0.6, -21, BonusTaken},
    {"waves/UpRest.wav", 1.35, -19, ExtraLife},
    {"waves/Reware.wav", 1.5, -19, Reward},
    {"waves/Select.wav", 0.2, -23, Select},
    {"waves/SignIn.wav", 1.05, -19, PlayerJoins},
    {"play/Wave/StageWin.wav", 3.7, -17, Victory},
    {"play/Wave/StageLose.wav", 3.8, -18, Defeat},
};

}  // namespace

std::span<const TRecipe> Recipes() {
  return Table;
}

}  // namespace tarnvik

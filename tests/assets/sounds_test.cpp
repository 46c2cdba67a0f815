#include "base/bytes.h"
#include "platform/files/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace tarnvik {
namespace {

using TSamples = std::vector<double>;
constexpr std::size_t Rate = 44100;

TSamples Samples(const TBytes& file) {
  TByteReader reader(file);
  EXPECT_EQ(AsText(reader.Bytes(4)), "RIFF");
  EXPECT_EQ(reader.U32(), file.size() - 8);
  EXPECT_EQ(AsText(reader.Bytes(8)), "WAVEfmt ");
  TByteReader format(reader.Bytes(reader.U32()));
  EXPECT_EQ(format.U32(), 0x00010001U) << "mono PCM";
  EXPECT_EQ(format.U32(), Rate);
  EXPECT_EQ(AsText(reader.Bytes(4)), "data");
  TSamples samples(reader.U32() / 2);
  std::ranges::generate(samples, [&] { return reader.I16() / 32768.0; });
  EXPECT_EQ(reader.Remaining(), 0U);
  return samples;
}

std::map<std::string, TSamples> AllSounds() {
  std::map<std::string, TSamples> sounds;
  for (const std::string name :
       {"S_Normal", "S_Rapid", "S_Fire", "S_Armor", "S_Explose", "S_Mine", "ExploseShort1", "ExploseShort2",
        "ExploseMine1", "ExploseMine2", "HitTank", "HitTank2", "HitWall", "HitWall2", "GetCookie", "UpRest",
        "Reware", "Select", "SignIn"}) {
    sounds[name] = Samples(ReadResource(":/waves/" + name + ".wav"));
  }
  for (const std::string name : {"StageWin", "StageLose"}) {
    sounds[name] = Samples(ReadFile(TARNVIK_ASSETS_DIR "/play/Wave/" + name + ".wav").value());
  }
  return sounds;
}

double Dot(std::span<const double> a, std::span<const double> b) {
  return std::inner_product(a.begin(), a.begin() + std::min(a.size(), b.size()), b.begin(), 0.0);
}

double Peak(std::span<const double> samples) {
  const auto [low, high] = std::ranges::minmax(samples);
  return std::max(-low, high);
}

double LoudestTenthInDecibels(std::span<const double> samples) {
  constexpr std::size_t Window = Rate / 10;
  double most = 0;
  for (std::size_t start = 0; start + Window <= samples.size(); start += Window / 10) {
    const auto part = samples.subspan(start, Window);
    most = std::max(most, Dot(part, part));
  }
  return 10 * std::log10(most / Window);
}

TEST(Sounds, AreLevelMatchedAndFreeOfClicksAndClipping) {
  for (const auto& [name, samples] : AllSounds()) {
    SCOPED_TRACE(name);
    ASSERT_GT(samples.size(), Rate / 10);
    EXPECT_LT(samples.size(), 4 * Rate);
    EXPECT_NEAR(LoudestTenthInDecibels(samples), -20, 3.2);
    EXPECT_LT(Peak(samples), 0.71);
    EXPECT_LT(Peak(std::span(samples).first(3)), 0.002);
    EXPECT_LT(Peak(std::span(samples).last(Rate / 200)), 0.002);
    EXPECT_NEAR(std::reduce(samples.begin(), samples.end()) / samples.size(), 0, 0.001);
  }
}

TEST(Sounds, NoTwoAreAlike) {
  const auto sounds = AllSounds();
  for (auto a = sounds.begin(); a != sounds.end(); ++a) {
    for (auto b = std::next(a); b != sounds.end(); ++b) {
      const double scale = std::sqrt(Dot(a->second, a->second) * Dot(b->second, b->second));
      EXPECT_LT(std::abs(Dot(a->second, b->second)) / scale, 0.6) << a->first << " and " << b->first;
    }
  }
}

}  // namespace
}  // namespace tarnvik

#include <gtest/gtest.h>

#include <QDataStream>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstring>

#include "platform/files/files.h"
#include "platform/sound/dx_sound.h"

namespace tarnvik {
namespace {

// One second of a constant level, so that a mix is simply the sum of the levels.
std::vector<std::uint8_t> SteadyWave(qint16 level) {
  constexpr quint32 Rate = 44100;
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  out.writeRawData("RIFF", 4);
  out << 36 + 2 * Rate;
  out.writeRawData("WAVEfmt ", 8);
  out << quint32{16} << quint16{1} << quint16{1} << Rate << 2 * Rate << quint16{2} << quint16{16};
  out.writeRawData("data", 4);
  out << 2 * Rate;
  for (quint32 i = 0; i < Rate; ++i) out << level;
  return {bytes.begin(), bytes.end()};
}

int LoudestSample(const std::filesystem::path& recording) {
  const std::string bytes = ReadTextFile(recording).value_or("");
  std::vector<std::int16_t> samples(bytes.size() / 2 + 1);
  std::memcpy(samples.data(), bytes.data(), bytes.size());
  return *std::max_element(samples.begin(), samples.end());
}

class Sound : public testing::Test {
 protected:
  void TearDown() override { qputenv("SDL_AUDIODRIVER", "dummy"); }

  QTemporaryDir Folder;
  std::filesystem::path Root = Folder.path().toStdString();
};

TEST_F(Sound, WavesMixWithEachOtherAndWithThemselves) {
  const std::filesystem::path recording = Root / "out.raw";
  qputenv("SDL_AUDIODRIVER", "disk");
  qputenv("SDL_DISKAUDIOFILE", recording.c_str());
  ASSERT_TRUE(ReplaceFile(Root / "Win.wav", SteadyWave(7000)));
  const TDXSound sound;
  TDXWaveList waves(sound);
  ASSERT_TRUE(waves.Add().LoadFromMemory(SteadyWave(100)));
  ASSERT_TRUE(waves.Add().LoadFromFile(Root / "WIN.WAV"));
  { const TDXSound secondWindow; }

  for (int i = 0; i < 40; ++i) waves.Play(0);
  waves.Play(1);

  EXPECT_TRUE(QTest::qWaitFor([&] { return LoudestSample(recording) >= 10900; }));
  EXPECT_NEAR(LoudestSample(recording), 40 * 100 + 7000, 50);
}

TEST_F(Sound, MissingAndDamagedWavesLeaveTheItemEmpty) {
  const TDXSound sound;
  TDXWaveList waves(sound);
  TWaveCollectionItem& item = waves.Add();
  const std::vector<std::uint8_t> wave = SteadyWave(100);
  ASSERT_TRUE(item.LoadFromMemory(wave));
  item.Play();
  EXPECT_FALSE(item.LoadFromMemory(std::span(wave).first(30)));
  EXPECT_FALSE(item.LoadFromFile(Root / "Missing.wav"));
  for (const int index : {-1, 0, 1}) waves.Play(index);
}

TEST_F(Sound, WithoutADeviceEverythingIsSilent) {
  qputenv("SDL_AUDIODRIVER", "none");
  const TDXSound sound;
  TDXWaveList waves(sound);
  EXPECT_FALSE(sound.Initialized());
  EXPECT_FALSE(waves.Add().LoadFromMemory(SteadyWave(100)));
  waves.Play(0);
}

}  // namespace
}  // namespace tarnvik

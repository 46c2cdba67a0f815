#include "game/storage/options.h"

#include <gtest/gtest.h>

#include "game/game_fixture.h"
#include "world/map/tiles.h"

#include <QTemporaryDir>
#include <functional>

#include "platform/files/files.h"
#include "platform/input/virtual_keys.h"

namespace tarnvik {
namespace {

using TKeys = std::array<int, InputStateCount>;

TKeys FirstKeys(const TDXInput& input) {
  TKeys keys{};
  for (std::size_t state = 0; state < InputStateCount; ++state)
    keys[state] = input.Keyboard.Assigns[state][0];
  return keys;
}

void ExpectDefaults(const TOptionData& options) {
  EXPECT_EQ(options.Credit, 10);
  EXPECT_EQ(options.Difficulty, 2);
  EXPECT_TRUE(options.DoDrawEx);
  EXPECT_FALSE(options.ShowFPS);
  EXPECT_FALSE(options.MoveMode);
  EXPECT_FALSE(options.AutoPause);
  EXPECT_TRUE(options.ShowMsg);
  EXPECT_EQ(options.GameSpeed, 0);
  EXPECT_EQ(options.ShadowAlpha, 160);
  EXPECT_EQ(options.NetworkSpeed, 5);
  EXPECT_EQ(options.PlayerNames, (std::array<std::string, 2>{}));
  EXPECT_EQ(FirstKeys(options.Input1), (TKeys{'W', 'S', 'A', 'D', 'U', 'I'}));
  EXPECT_EQ(FirstKeys(options.Input2),
            (TKeys{vk::Up, vk::Down, vk::Left, vk::Right, vk::NumPad4, vk::NumPad5}));
  for (const TDXInput* input : {&options.Input1, &options.Input2}) {
    EXPECT_TRUE(input->UseDirectInput);
    EXPECT_FALSE(input->Joystick.Enabled);
  }
  EXPECT_EQ(options.Input1.Joystick.ID, 1);
  EXPECT_EQ(options.Input2.Joystick.ID, 2);
}

class Options : public testing::Test {
 protected:
  TOptionData Read(std::string_view text) {
    EXPECT_TRUE(ReplaceTextFile(File, text));
    return LoadOptions(File);
  }

  QTemporaryDir Folder;
  std::filesystem::path File = Folder.filePath("Tank.ini").toStdString();
};

TEST_F(Options, TheFileBesideTheProgramIsNamedLikeIt) {
  EXPECT_EQ(SettingsFile().parent_path(), ProgramPath().parent_path());
  EXPECT_EQ(SettingsFile().stem(), ProgramPath().stem());
  EXPECT_EQ(SettingsFile().extension(), ".ini");
}

TEST_F(Options, TheWrittenFileHoldsEveryKeyInItsOrder) {
  TOptionData options;
  options.Credit = 30;
  options.Difficulty = 0;
  options.DoDrawEx = false;
  options.ShowFPS = true;
  options.MoveMode = true;
  options.GameSpeed = -1;
  options.ShadowAlpha = 48;  // 1.5 steps, stored as 2
  options.NetworkSpeed = 8;
  options.PlayerNames = {"Ada", "\xC0\xEE\xCB\xC4"};
  options.Input1.UseDirectInput = false;
  options.Input1.Keyboard.Assigns[4][0] = vk::Space;
  options.Input2.Joystick = {.Enabled = true, .ID = -3};
  SaveOptions(File, options);

  // The library that writes the file leaves two empty lines between sections.
  EXPECT_EQ(ReadTextFile(File).value_or(""),
            "[General]\n"
            "Difficulty=0\n"
            "Credit=30\n"
            "P1Name=Ada\n"
            "P2Name=\xC0\xEE\xCB\xC4\n"
            "\n\n"
            "[P1Control]\n"
            "UseDirectInput=0\n"
            "KB_UP=87\n"
            "KB_DOWN=83\n"
            "KB_LEFT=65\n"
            "KB_RIGHT=68\n"
            "KB_FIRE1=32\n"
            "KB_FIRE2=73\n"
            "JoystickEnabled=0\n"
            "JoystickID=1\n"
            "\n\n"
            "[P2Control]\n"
            "UseDirectInput=1\n"
            "KB_UP=38\n"
            "KB_DOWN=40\n"
            "KB_LEFT=37\n"
            "KB_RIGHT=39\n"
            "KB_FIRE1=100\n"
            "KB_FIRE2=101\n"
            "JoystickEnabled=1\n"
            "JoystickID=-3\n"
            "\n\n"
            "[Performance]\n"
            "ShowFPS=1\n"
            "MoveMode=1\n"
            "AutoPause=0\n"
            "ShowMsg=1\n"
            "GameSpeed=-1\n"
            "DoDrawEx=0\n"
            "ShadowAlpha=2\n"
            "NetworkSpeed=8\n");

  const TOptionData read = LoadOptions(File);
  EXPECT_EQ(read.PlayerNames, options.PlayerNames);
  EXPECT_EQ(read.ShadowAlpha, 64);
  EXPECT_EQ(read.Input2.Joystick.ID, -3);
  EXPECT_EQ(FirstKeys(read.Input1)[4], vk::Space);
}

TEST_F(Options, ValuesOutsideTheirRangeKeepTheDefault) {
  const struct {
    const char* Text;
    std::function<int(const TOptionData&)> Field;
    int Expected;
  } cases[] = {
      {"[General]\nCredit=4", &TOptionData::Credit, 10},
      {"[General]\nCredit=31", &TOptionData::Credit, 10},
      {"[General]\nCredit=30", &TOptionData::Credit, 30},
      {"[General]\nCredit=5", &TOptionData::Credit, 5},
      {"[General]\nDifficulty=5", &TOptionData::Difficulty, 2},
      {"[General]\nDifficulty=4", &TOptionData::Difficulty, 4},
      {"[Performance]\nGameSpeed=-1", &TOptionData::GameSpeed, -1},
      {"[Performance]\nGameSpeed=-2", &TOptionData::GameSpeed, 0},
      {"[Performance]\nGameSpeed=4", &TOptionData::GameSpeed, 0},
      {"[Performance]\nShadowAlpha=8", &TOptionData::ShadowAlpha, 256},
      {"[Performance]\nShadowAlpha=0", &TOptionData::ShadowAlpha, 0},
      {"[Performance]\nShadowAlpha=9", &TOptionData::ShadowAlpha, 160},
      {"[Performance]\nShadowAlpha=-1", &TOptionData::ShadowAlpha, 160},
      {"[Performance]\nNetworkSpeed=8", &TOptionData::NetworkSpeed, 8},
      {"[Performance]\nNetworkSpeed=9", &TOptionData::NetworkSpeed, 5},
      {"[Performance]\nShowFPS=abc", &TOptionData::ShowFPS, false},
      {"[Performance]\nShowFPS=2", &TOptionData::ShowFPS, true},
      {"[Performance]\nShowMsg=0", &TOptionData::ShowMsg, false},
      {"[Performance]\nShowMsg=", &TOptionData::ShowMsg, true},
      {"[performance]\r\nshowfps = 1\r\n", &TOptionData::ShowFPS, true},
      {"[General]\nCredit=99999999999999999999", &TOptionData::Credit, 10},
      {"[General]\nCredit=12abc", &TOptionData::Credit, 10},
      {"[P1Control]\nKB_UP=223", [](const auto& o) { return FirstKeys(o.Input1)[0]; }, 223},
      {"[P1Control]\nKB_UP=224", [](const auto& o) { return FirstKeys(o.Input1)[0]; }, 'W'},
      {"[P2Control]\nKB_FIRE2=-1", [](const auto& o) { return FirstKeys(o.Input2)[5]; }, vk::NumPad5},
      {"[P2Control]\nJoystickID=99", [](const auto& o) { return o.Input2.Joystick.ID; }, 99},
      {"[P2Control]\nUseDirectInput=0", [](const auto& o) { return int{o.Input2.UseDirectInput}; }, 0},
      // A key of one section is not read from another.
      {"[General]\nShowFPS=1", &TOptionData::ShowFPS, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Text);
    EXPECT_EQ(test.Field(Read(test.Text)), test.Expected);
  }
}

TEST_F(Options, NamesAreCutToFifteenBytesAndNeverInsideACharacter) {
  EXPECT_EQ(Read("[General]\nP1Name=ABCDEFGHIJKLMNOPQRST\n").PlayerNames[0], "ABCDEFGHIJKLMNO");
  // Eight two-byte characters: the one that would be cut in half is dropped.
  std::string seven;
  for (int i = 0; i < 7; ++i) seven += "\xB0\xA1";
  EXPECT_EQ(Read("[General]\nP2Name=" + seven + "\xB0\xA1\n").PlayerNames[1], seven);
}

TEST_F(Options, AMissingOrDamagedFileGivesTheDefaults) {
  std::string binary;
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>(i * 37 % 256);
  const struct {
    const char* Name;
    std::function<void()> Make;
  } cases[] = {
      {"missing", [] {}},
      {"empty", [&] { ASSERT_TRUE(ReplaceTextFile(File, "")); }},
      {"binary", [&] { ASSERT_TRUE(ReplaceTextFile(File, binary)); }},
      {"zeros", [&] { ASSERT_TRUE(ReplaceTextFile(File, std::string(1000, '\0'))); }},
      {"cut short", [&] { ASSERT_TRUE(ReplaceTextFile(File, "[General]\nCredit")); }},
      {"unclosed section", [&] { ASSERT_TRUE(ReplaceTextFile(File, "[General\nCredit=20\n")); }},
      {"a folder", [&] { std::filesystem::create_directory(File); }},
      {"huge",
       [&] { ASSERT_TRUE(ReplaceTextFile(File, "[General]\nCredit=20\n" + std::string(3 << 20, ';'))); }},
  };
  for (const auto& damage : cases) {
    SCOPED_TRACE(damage.Name);
    std::filesystem::remove_all(File);
    damage.Make();
    ExpectDefaults(LoadOptions(File));
  }
}

TEST_F(Options, SavingKeepsForeignKeysAndFailsAloud) {
  ASSERT_TRUE(ReplaceTextFile(File, "[Extra]\nColour=blue\n[General]\nCredit=20\n"));
  SaveOptions(File, TOptionData{});
  const std::string text = ReadTextFile(File).value();
  EXPECT_NE(text.find("[Extra]\nColour=blue\n"), std::string::npos);
  EXPECT_NE(text.find("Credit=10\n"), std::string::npos);

  // A pasted line break in a name must not start a key of its own.
  TOptionData sneaky;
  sneaky.PlayerNames[0] = "Eve\nCredit=5";
  SaveOptions(File, sneaky);
  EXPECT_EQ(LoadOptions(File).Credit, 10);

  const std::filesystem::path blocked = File / "Tank.ini";
  EXPECT_ANY_THROW(SaveOptions(blocked, TOptionData{}));
}

class GameSettings : public TGameFixture {};

TEST_F(GameSettings, TheSettingsGoIntoTheGameAndComeBackAsItRuns) {
  TOptionData options;
  options.DoDrawEx = false;
  options.ShadowAlpha = 64;
  options.PlayerNames = {"Ada", "A name longer than fifteen"};
  options.Difficulty = 4;
  options.Input2.Keyboard.Assigns[0][0] = 'Q';
  Restart(gmLocal, options);
  EXPECT_FALSE(State().Hud.HudAlpha());
  EXPECT_EQ(Game().World.GroundMap.GetLayerAlpha(GroundShadowLayer), 64);
  EXPECT_EQ(State().GetName(1), "Ada");
  EXPECT_EQ(State().GetName(2), "A name longer t");
  EXPECT_EQ(State().GetInput(2)->Keyboard.Assigns[0][0], 'Q');
  // The difficulty waits for the next new game.
  EXPECT_EQ(State().Level(), DefaultDifficulty);

  State().Hud.SetHudAlpha(true);
  State().SetName(1, "Bea");
  Game().Pictures.SetShadowAlpha(256);
  const TOptionData current = Game().CurrentOptions();
  EXPECT_TRUE(current.DoDrawEx);
  EXPECT_EQ(current.ShadowAlpha, 256);
  EXPECT_EQ(current.PlayerNames[0], "Bea");
  EXPECT_EQ(current.Difficulty, 4);
  EXPECT_EQ(current.Input2.Keyboard.Assigns[0][0], 'Q');

  SaveOptions(Path("Tank.ini"), current);
  EXPECT_EQ(LoadOptions(Path("Tank.ini")).ShadowAlpha, 256);
}

}  // namespace
}  // namespace tarnvik

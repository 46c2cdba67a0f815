#include <gmock/gmock.h>

#include <string>

#include "net/msg_client.h"
#include "net/msg_server.h"

namespace tarnvik {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

TBytes Bytes(TByteSpan span) {
  return {span.begin(), span.end()};
}

TBytes Concat(std::initializer_list<TBytes> parts) {
  TBytes all;
  for (const TBytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TBytes Text32(std::string_view text) {
  TBytes bytes(text.begin(), text.end());
  bytes.resize(32);
  return bytes;
}

TEST(Messages, FixedMessagesHaveTheirLayout) {
  TMsgServer server;
  server.Version = {1, 2, 2, 184};
  EXPECT_THAT(Bytes(server.GetMessage(mkVersion)), ElementsAre(1, 0, 1, 0, 2, 0, 2, 0, 184, 0));
  server.FrameTime = 0x1234;
  EXPECT_THAT(Bytes(server.GetMessage(mkFrame)), ElementsAre(3, 0, 0x34, 0x12));

  server.StageInName = "In01.jpg";
  TBytes stageIn = {4, 0, 0, 0, 0, 0, 0, 0, 8, 'I', 'n', '0', '1', '.', 'j', 'p', 'g'};
  stageIn.resize(72);
  EXPECT_EQ(Bytes(server.GetMessage(mkStageInPicture)), stageIn);

  server.BackgroundColor = 0x00332211;
  server.BackgroundTileX = true;
  server.BackgroundName = "Bk";
  TBytes background = {5, 0, 0x11, 0x22, 0x33, 0, 1, 0, 2, 'B', 'k'};
  background.resize(72);
  EXPECT_EQ(Bytes(server.GetMessage(mkBackground)), background);

  server.GroundGrid[GridIndex(1, 0)] = 7;
  server.WallGrid[GridIndex(0, 2)] = 9;
  server.FireGrid[GridIndex(39, 29)] = 5;
  const TBytes map = Bytes(server.GetMessage(mkMapData));
  ASSERT_EQ(map.size(), 3602U);
  EXPECT_EQ(map[0], 6);
  EXPECT_EQ(map[2 + 30], 7);
  EXPECT_EQ(map[1202 + 2], 9);
  EXPECT_EQ(map[3601], 5);

  // The reset also clears what the host believes the clients hold.
  EXPECT_THAT(Bytes(server.GetMessage(mkMapReset)), ElementsAre(13, 0, 0, 0));
  EXPECT_EQ(server.GroundGrid[GridIndex(1, 0)], 255);
  EXPECT_EQ(server.WallGrid[GridIndex(5, 5)], 255);
  EXPECT_EQ(server.FireGrid[GridIndex(39, 29)], 0);

  for (const int kind : {0, 11, 12, 14, 98, 255}) EXPECT_THAT(server.GetMessage(kind), IsEmpty()) << kind;
}

TEST(Messages, ListMessagesCarryWhatWasAddedSinceTheLastBuild) {
  TMsgServer server;
  for (const int kind : {mkPlayerInf, mkMapChanges, mkSprites, mkSounds, mkTextData, mkChat}) {
    EXPECT_THAT(server.GetMessage(kind), IsEmpty()) << kind;
  }
  server.Add_MapChange({1, 2, 255});
  server.Add_FireChange({3, 4, 5});
  server.Add_ExploseData({40, 41, 0xFE});
  server.Add_ExploseData({6, 7, 8});
  EXPECT_THAT(Bytes(server.GetMessage(mkMapChanges)),
              ElementsAre(7, 1, 1, 2, 1, 2, 255, 3, 4, 5, 40, 41, 0xFE, 6, 7, 8));
  EXPECT_THAT(server.GetMessage(mkMapChanges), IsEmpty());

  server.Add_SoundData(18);
  server.Add_SoundData(0x0102);
  EXPECT_THAT(Bytes(server.GetMessage(mkSounds)), ElementsAre(9, 2, 18, 0, 2, 1));

  server.Add_PlayerInf({-1, {false, true, true, false}});
  server.Add_PlayerInf({0x01020304, {true, false, false, true}});
  EXPECT_THAT(Bytes(server.GetMessage(mkPlayerInf)),
              ElementsAre(2, 2, 0xFF, 0xFF, 0xFF, 0xFF, 0, 1, 1, 0, 4, 3, 2, 1, 1, 0, 0, 1));

  server.ChatColor = 0x00FF8040;
  server.ChatText = "\xC4\xE3";  // GBK for a Chinese "you"
  EXPECT_THAT(Bytes(server.GetMessage(mkChat)), ElementsAre(99, 0, 0x40, 0x80, 0xFF, 0, 0xC4, 0xE3));
  EXPECT_EQ(server.GetMessage(mkChat).size(), 8U) << "the chat text is kept";
}

TEST(Messages, SpriteRecordsPackIntoSixOrTenBytes) {
  TMsgServer server;
  const TSpriteRecord plain{.X = -16, .Y = 0, .ImageNo = 17, .Frame = 5};
  const TSpriteRecord effects{.Long = true,
                              .X = 700,
                              .Y = -20,
                              .ImageNo = 20,
                              .Frame = 0x7FF,
                              .ScaleX16 = 32,
                              .ScaleY16 = 8,
                              .Angle = 64,
                              .Alpha = 128};
  server.Add_BGSprite(plain);
  server.Add_FGSprite(effects);
  const TBytes bytes = Bytes(server.GetMessage(mkSprites));
  // (16368 << 15) + 16384, then 17 << 11 + 5.
  const std::uint32_t shortWord = (16368U << 15) + 16384;
  const std::uint32_t longWord = (1U << 31) | (17084U << 15) | 16364U;
  EXPECT_THAT(bytes, ElementsAreArray(Concat({
                         {8, 1, 1, 0},
                         {static_cast<std::uint8_t>(shortWord), static_cast<std::uint8_t>(shortWord >> 8),
                          static_cast<std::uint8_t>(shortWord >> 16),
                          static_cast<std::uint8_t>(shortWord >> 24), 0x05, 0x88},
                         {static_cast<std::uint8_t>(longWord), static_cast<std::uint8_t>(longWord >> 8),
                          static_cast<std::uint8_t>(longWord >> 16),
                          static_cast<std::uint8_t>(longWord >> 24), 0xFF, 0xA7, 32, 8, 64, 128},
                     })));

  TMsgClient client;
  ASSERT_EQ(client.Receive(bytes), mkSprites);
  ASSERT_EQ(client.BGSprites().Count(), 1);
  ASSERT_EQ(client.FGSprites().Count(), 1);
  EXPECT_EQ(client.BGSprites()[0], plain);
  EXPECT_EQ(client.FGSprites()[0], effects);
}

TEST(Messages, EveryListRefusesItsTwoHundredAndFirstEntryByName) {
  struct TCase {
    const char* Message;
    void (*Add)(TMsgServer&);
  };
  const TCase cases[] = {
      {"Add_BGSprite overflow!", [](TMsgServer& s) { s.Add_BGSprite({}); }},
      {"Add_FGSprite overflow!", [](TMsgServer& s) { s.Add_FGSprite({}); }},
      {"Add_MapChange overflow!", [](TMsgServer& s) { s.Add_MapChange({}); }},
      {"Add_FireChange overflow!", [](TMsgServer& s) { s.Add_FireChange({}); }},
      {"Add_ExploseData overflow!", [](TMsgServer& s) { s.Add_ExploseData({}); }},
      {"Add_PlayerInf overflow!", [](TMsgServer& s) { s.Add_PlayerInf({}); }},
      {"Add_SoundData overflow!", [](TMsgServer& s) { s.Add_SoundData(1); }},
      {"Add_TextData overflow!", [](TMsgServer& s) { s.Get_TextIndex(std::to_string(s.TextCount())); }},
  };
  for (const TCase& c : cases) {
    TMsgServer server;
    for (int i = 0; i < 200; ++i) c.Add(server);
    try {
      c.Add(server);
      ADD_FAILURE() << c.Message << " not raised";
    } catch (const ENetListError& error) {
      EXPECT_STREQ(error.what(), c.Message);
    }
  }
  TMsgServer server;
  for (int i = 0; i < 200; ++i) server.Add_SoundData(1);
  EXPECT_THROW(server.Add_SoundData(2), ENetListError);
  EXPECT_EQ(server.GetMessage(mkSounds).size(), 2U + 400U) << "the list stays as it was";
}

TEST(Messages, TextsTravelOncePerSlot) {
  TMsgServer server;
  EXPECT_THROW(server.Get_TextIndex(""), ENetListError);
  const std::string longText(40, 'x');
  EXPECT_EQ(server.Get_TextIndex("SCORE"), 0);
  EXPECT_EQ(server.Get_TextIndex("SCORE"), 0);
  EXPECT_EQ(server.Get_TextIndex(longText), 1);
  EXPECT_EQ(server.Get_TextIndex(longText.substr(0, 32)), 1) << "only the first 32 characters count";
  EXPECT_EQ(server.TextSlot(0).RefCount, 2);
  EXPECT_EQ(server.TextCount(), 2);
  EXPECT_THAT(Bytes(server.GetMessage(mkTextData)),
              ElementsAreArray(Concat({{10, 2, 0, 0x20}, Text32("SCORE"), {1, 0xF8}, Text32(longText)})));
  // Ageing took the smallest count (0, from the free slots) off every slot: nothing changed.
  EXPECT_EQ(server.TextSlot(0).RefCount, 2);
  for (int i = 0; i < 0x10000; ++i) server.Get_TextIndex("SCORE");
  EXPECT_EQ(server.TextSlot(0).RefCount, 0xFFFF) << "a text in every frame never looks unused";

  TMsgClient client;
  ASSERT_EQ(client.Receive(server.GetMessage(mkTextData)), mkNone) << "nothing queued, nothing built";
  EXPECT_EQ(client.GetText(0), "");
  EXPECT_EQ(client.GetText(0), "");
  EXPECT_EQ(client.RequestCount(), 1) << "a slot is requested once until its text arrives";
  EXPECT_EQ(client.GetText(2024), "");
  EXPECT_EQ(client.RequestCount(), 1) << "indices beyond the table are never requested";
  const TBytes request = Bytes(client.BuildTextRequest());
  EXPECT_THAT(request, ElementsAre(11, 1, 0, 0));
  EXPECT_THAT(client.BuildTextRequest(), IsEmpty());

  ASSERT_EQ(server.Receive(request), mkTextRequest);
  ASSERT_EQ(client.Receive(server.TextReply()), mkTextData);
  EXPECT_EQ(client.GetText(0), "SCORE");
}

TEST(Messages, AFullTableFreesItsLeastUsedSlotsByAgeing) {
  TMsgServer server(7);
  for (int i = 0; i < TextSlotCount; ++i) {
    server.Get_TextIndex("t" + std::to_string(i));
    if (server.TextCount() == 200) server.GetMessage(mkTextData);
  }
  // Every slot is referenced now, and the snapshot in progress holds them all but what a build releases.
  for (int i = 0; i < 199; ++i) server.Add_BGSprite({.IsText = true, .Frame = static_cast<std::uint16_t>(i)});
  server.GetMessage(mkSprites);
  // Slots 0..198 are free of the snapshot, the rest are still held.
  const int slot = server.Get_TextIndex("new");
  EXPECT_LT(slot, 199);
  EXPECT_EQ(server.TextSlot(slot).Text, "new");
  EXPECT_EQ(server.TextSlot(slot).RefCount, 2) << "the slot's count went on from where it stood";
  server.GetMessage(mkTextData);
  int freeSlots = 0;
  for (int i = 0; i < TextSlotCount; ++i) freeSlots += server.TextSlot(i).RefCount == 0;
  EXPECT_GT(freeSlots, 0);
}

TEST(Messages, TheHostReadsOnlyWhatClientsSend) {
  struct TCase {
    TBytes Data;
    int Kind;
  };
  const TCase cases[] = {
      {{}, mkNone},
      {{3, 0, 0}, mkNone},
      {{3, 0, 0, 0, 9}, mkFrame},
      {{11, 0}, mkTextRequest},
      {{11, 2, 0, 0}, mkNone},
      {{12, 0, 1}, mkNone},
      {{12, 0, 0x21, 0x12}, mkInput},
      {{99, 0, 1, 2, 3}, mkNone},
      {{99, 0, 1, 2, 3, 4}, mkChat},
      {{5, 0, 0, 0}, mkNone},
      {{1, 0, 1, 0, 2, 0, 2, 0, 184, 0}, mkNone},
  };
  for (const TCase& c : cases) {
    TMsgServer server;
    EXPECT_EQ(server.Receive(c.Data), c.Kind)
        << c.Data.size() << " bytes of kind " << (c.Data.empty() ? -1 : c.Data[0]);
    EXPECT_EQ(server.LastKind(), c.Kind);
  }
  TMsgServer server;
  server.Receive(TBytes{12, 0, 0x21, 0x12});
  EXPECT_EQ(server.InputWord(), 0x1221);
  server.Receive(TBytes{99, 0, 1, 2, 3, 4});
  EXPECT_EQ(server.ChatColor, 0x04030201U);
  EXPECT_EQ(server.ChatText, "") << "a chat of exactly six bytes is empty";

  server.Get_TextIndex("A");
  ASSERT_EQ(server.Receive(TBytes{11, 0}), mkTextRequest);
  EXPECT_THAT(server.TextReply(), IsEmpty()) << "an empty request gets no reply";
  // Slot 5 never held a text and 2040 lies beyond the table: neither gets a record.
  ASSERT_EQ(server.Receive(TBytes{11, 3, 5, 0, 0xF8, 0x07, 0, 0}), mkTextRequest);
  EXPECT_THAT(Bytes(server.TextReply()), ElementsAreArray(Concat({{10, 1, 0, 0}, Text32("A")})));
}

TEST(Messages, AClientRefusesShortAndOverlongMessagesAndKeepsWhatItHad) {
  TMsgClient client;
  TMsgServer server;
  server.Add_BGSprite({.X = 5, .Y = 6});
  ASSERT_EQ(client.Receive(server.GetMessage(mkSprites)), mkSprites);

  struct TCase {
    TBytes Data;
    int Kind;
  };
  TBytes longPastEnd = {8, 0, 1, 0, 0, 0, 0, 0x80, 0, 0};  // one long record cut after six bytes
  TBytes picture(72, 0);
  picture[0] = 4;
  picture[8] = 200;  // a length beyond the name's 63 characters
  const TCase cases[] = {
      {{}, mkNone},
      {{1, 0, 1, 0, 2, 0, 2, 0, 184}, mkNone},
      {{2, 1, 0, 0, 0, 0, 0, 0, 0}, mkNone},
      {{2, 0}, mkPlayerInf},
      {{3, 0, 0}, mkNone},
      {{7, 1, 0, 0, 1, 2}, mkNone},
      {{7, 0, 0, 0}, mkMapChanges},
      {longPastEnd, mkNone},
      {{8, 0, 1, 0, 1, 2, 3, 4, 5}, mkNone},
      {{9, 2, 1, 0, 2}, mkNone},
      {{10, 1, 0, 0}, mkNone},
      {{13, 0, 0}, mkNone},
      {{11, 0, 0, 0}, mkNone},
      {{12, 0, 0, 0}, mkNone},
      {{99, 0, 0, 0, 0}, mkNone},
      {picture, mkStageInPicture},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(client.Receive(c.Data), c.Kind) << c.Data.size() << " bytes";
  }
  ASSERT_EQ(client.BGSprites().Count(), 1) << "no refused message emptied a list";
  EXPECT_EQ(client.BGSprites()[0].X, 5);
  EXPECT_EQ(client.StageInName(), std::string(63, '\0'));

  // A text record for a slot beyond the table is skipped; the others in the message still count.
  const TBytes texts = Concat({{10, 2, 0xFF, 0x07}, Text32("x"), {3, 0}, Text32("y")});
  ASSERT_EQ(client.Receive(texts), mkTextData);
  EXPECT_EQ(client.GetText(3), "y");
  EXPECT_EQ(client.Receive(TBytes{13, 0, 0, 0}), mkMapReset);
  EXPECT_EQ(client.GroundGrid()[0], 255);
  EXPECT_EQ(client.FireGrid()[0], 0);
}

TEST(Messages, ReceivedListsNeverGrowPastTheirCapacity) {
  TByteWriter out;
  out.U8(mkMapChanges);
  out.U8(255);
  out.U8(1);
  out.U8(0);
  for (int i = 0; i < 255; ++i) out.Bytes(TBytes{1, 1, static_cast<std::uint8_t>(i)});
  out.Bytes(TBytes{9, 8, 7});
  TMsgClient client;
  ASSERT_EQ(client.Receive(out.Data()), mkMapChanges);
  EXPECT_EQ(client.MapChanges().Count(), 200);
  EXPECT_EQ(client.MapChanges()[199].Value, 199);
  ASSERT_EQ(client.FireChanges().Count(), 1) << "the next block is read from its own place";
  EXPECT_EQ(client.FireChanges()[0], (TChangeRecord{9, 8, 7}));
}

}  // namespace
}  // namespace tarnvik

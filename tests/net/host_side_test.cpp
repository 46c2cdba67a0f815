#include <gmock/gmock.h>

#include "net/host_side.h"
#include "net/msg_client.h"
#include "net/player_rights.h"
#include "net/test_game.h"
#include "net/test_session.h"
#include "world/animation/string_sprite.h"
#include "world/arms/arms_sprite.h"
#include "world/arms/fire_sprite.h"
#include "world/tanks/enemy_tank.h"

namespace tarnvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HostSide : public testing::Test {
 protected:
  HostSide() {
    Network.Join("Host");
    Network.Join("Ann");
    Network.Join("Bob");
    Host = std::make_unique<THostSide>(HostSession(), Game);
    Host->NetworkSpeed = 5;  // a frame after more than 28 ms
  }

  TTestSession& HostSession() { return Network.Machine(1); }
  // The kinds sent to that target since the last call, in order.
  std::vector<int> SentTo(TDPID target) {
    std::vector<int> kinds;
    for (const auto& [to, bytes] : HostSession().Sent) {
      if (to == target) kinds.push_back(bytes.at(0));
    }
    return kinds;
  }
  void Acknowledge(TDPID client) { Host->Receive(*HostSession().FindPlayer(client), TBytes{3, 0, 0, 0}); }
  TBytes LastTo(TDPID target, int kind) {
    TBytes found;
    for (const auto& [to, bytes] : HostSession().Sent) {
      if (to == target && bytes.at(0) == kind) found = bytes;
    }
    return found;
  }

  // What the periodic send does after it built the snapshot.
  void SendBuiltSprites() { HostSession().Send(0, Host->MsgServer().GetMessage(mkSprites)); }

  TTestNetwork Network;
  TTestGame Game;
  std::unique_ptr<THostSide> Host;
};

TEST_F(HostSide, SendsAFrameOnlyToClientsThatAcknowledged) {
  Game.World.PlaySound(TSound::SignIn);
  Host->FrameDrawn(28);
  EXPECT_THAT(HostSession().Sent, IsEmpty());
  Host->FrameDrawn(1);
  EXPECT_THAT(HostSession().Sent, IsEmpty()) << "nobody ready: the frame's content is dropped";
  EXPECT_EQ(Host->MsgServer().SoundCount(), 0);

  Acknowledge(2);
  Acknowledge(2);
  EXPECT_THAT(Host->ReadyPlayers(), ElementsAre(2)) << "acknowledging twice stands once";
  Game.World.GroundMap.SetChip(5, 5, ChipIce);
  Game.Add<TStringSprite>().SetText("HI");
  Game.Sprites<TStringSprite>()[0]->SetImage(Game.World.Image(TImage::Text2));
  Game.World.PlaySound(TSound::SignIn);
  Host->FrameDrawn(29);
  EXPECT_THAT(SentTo(0), ElementsAre(mkMapChanges, mkTextData, mkSounds));
  EXPECT_THAT(SentTo(2), ElementsAre(mkSprites, mkFrame));
  EXPECT_THAT(SentTo(3), IsEmpty());
  EXPECT_THAT(Host->ReadyPlayers(), IsEmpty());
  const auto& sent = HostSession().Sent;
  ASSERT_EQ(sent.size(), 5U);
  EXPECT_THAT((std::vector<int>{sent[0].second[0], sent[1].second[0], sent[2].second[0], sent[3].second[0],
                                sent[4].second[0]}),
              ElementsAre(mkMapChanges, mkTextData, mkSprites, mkSounds, mkFrame));
  EXPECT_THAT(sent[4].second, ElementsAre(mkFrame, 0, 29, 0)) << "the frame carries the game time";
  // Two receivers for each message to all, one for each to the ready client.
  const double bytes = 2.0 * (sent[0].second.size() + sent[1].second.size() + sent[3].second.size()) +
                       sent[2].second.size() + sent[4].second.size();
  EXPECT_DOUBLE_EQ(Host->ByteRate(), bytes);
}

TEST_F(HostSide, TheTextOfASnapshotArrivesBeforeTheSnapshot) {
  Acknowledge(2);
  TStringSprite& score = Game.Add<TStringSprite>();
  score.SetImage(Game.World.Image(TImage::Text2));
  score.SetText("12345");
  Host->FrameDrawn(29);
  TMsgClient client;
  for (const auto& [to, bytes] : HostSession().Sent) client.Receive(bytes);
  ASSERT_EQ(client.FGSprites().Count(), 1);
  const TSpriteRecord& rec = client.FGSprites()[0];
  EXPECT_TRUE(rec.IsText);
  EXPECT_EQ(client.GetText(rec.Frame), "12345");
  EXPECT_EQ(client.RequestCount(), 0);
}

TEST_F(HostSide, MapDifferencesFollowTheGridsAndWaitWhenAListIsFull) {
  TChipsSprite& ground = Game.World.GroundMap;
  TChipsSprite& walls = Game.World.WallMap;
  Host->HostSend(mkMapData);
  const TBytes full = LastTo(0, mkMapData);
  ASSERT_EQ(full.size(), 3602U);
  EXPECT_EQ(full[2 + GridIndex(0, 0)], 255) << "an empty ground cell";

  walls.SetChip(3, 4, ChipBrick);
  ground.SetChip(2, 1, ChipWater + 1);
  Host->HostSend(mkMapChanges);
  EXPECT_THAT(LastTo(0, mkMapChanges), ElementsAre(7, 2, 0, 0, 1, 0, 5, 2, 3, ChipBrick));

  walls.SetChip(3, 4, ChipBrick + 1);  // another look of the same wall
  Host->HostSend(mkMapChanges);
  EXPECT_EQ(HostSession().Sent.size(), 2U) << "nothing differs for the clients";

  walls.SetChip(3, 4, ChipNone);
  ground.SetChip(2, 1, ChipNone);
  Host->HostSend(mkMapChanges);
  EXPECT_THAT(LastTo(0, mkMapChanges), ElementsAre(7, 2, 0, 0, 1, 0, 255, 2, 3, 254));

  for (int x = 1; x <= 40; ++x) {
    for (int y = 1; y <= 6; ++y) walls.SetChip(x, y, ChipSteel);
  }
  Host->HostSend(mkMapChanges);
  EXPECT_EQ(LastTo(0, mkMapChanges)[1], 200);
  Host->HostSend(mkMapChanges);
  EXPECT_EQ(LastTo(0, mkMapChanges)[1], 40) << "the cells left over come with the next frame";
}

TEST_F(HostSide, TheSnapshotSplitsAtTheWallMapAndSkipsWhatTravelsAsCells) {
  TImageSprite& tank = Game.World.Engine.Add<TImageSprite>();
  tank.SetImage(Game.World.Image(TImage::Tank));
  tank.X = 100;
  tank.Y = 60;
  tank.SetZ(1);
  TStringSprite& label = Game.Add<TStringSprite>();
  label.SetImage(Game.World.Image(TImage::Text2));
  label.SetText("A");
  label.SetZ(20);
  label.X = 7;
  label.Y = 9;
  TStringSprite& blank = Game.Add<TStringSprite>();
  blank.SetImage(Game.World.Image(TImage::Text2));
  blank.SetZ(20);
  TImageSprite& hidden = Game.World.Engine.Add<TImageSprite>();
  hidden.SetImage(Game.World.Image(TImage::Cookie));
  hidden.Visible = false;
  TImageSprite& lit = Game.World.Engine.Add<TImageSprite>();
  lit.SetImage(Game.World.Image(TImage::Cookie));
  lit.SetZ(11);
  lit.Effects = true;
  lit.Alpha = 256;
  lit.Width = 64;
  lit.X = 300;
  TImageSprite& offScreen = Game.World.Engine.Add<TImageSprite>();
  offScreen.SetImage(Game.World.Image(TImage::Cookie));
  offScreen.X = -16;  // touches the surface's left edge only
  TFireSprite& fire = Game.Add<TFireSprite>();
  fire.SetImage(Game.World.Image(TImage::Fire));

  Host->BuildSpriteLists();
  Host->HostSend(mkTextData);
  EXPECT_EQ(Host->MsgServer().BGCount(), 1);
  EXPECT_EQ(Host->MsgServer().FGCount(), 2);
  SendBuiltSprites();
  TMsgClient client;
  ASSERT_EQ(client.Receive(LastTo(0, mkSprites)), mkSprites);
  ASSERT_EQ(client.BGSprites().Count(), 1);
  EXPECT_EQ(client.BGSprites()[0].X, 84) << "surface pixels: the field starts 16 pixels in";
  EXPECT_EQ(client.BGSprites()[0].ImageNo, static_cast<int>(TImage::Tank));
  ASSERT_EQ(client.FGSprites().Count(), 2);
  EXPECT_EQ(client.FGSprites()[0], (TSpriteRecord{.Long = true,
                                                  .X = 284,
                                                  .Y = -16,
                                                  .ImageNo = static_cast<std::uint16_t>(TImage::Cookie),
                                                  .ScaleX16 = 32,
                                                  .ScaleY16 = 16,
                                                  .Alpha = 255}));
  EXPECT_TRUE(client.FGSprites()[1].IsText);
  EXPECT_EQ(client.FGSprites()[1].X, 7) << "a text placed on the surface keeps its own position";
}

TEST_F(HostSide, ACrowdedSnapshotIsCutAndHoldsNoTextSlotAfterwards) {
  for (int i = 0; i < 210; ++i) {
    TImageSprite& item = Game.World.Engine.Add<TImageSprite>();
    item.SetImage(Game.World.Image(TImage::Cookie));
    item.SetZ(11);
    item.X = 100 + i;
  }
  for (int i = 0; i < 10; ++i) {
    TStringSprite& text = Game.Add<TStringSprite>();
    text.SetImage(Game.World.Image(TImage::Text2));
    text.SetText("n" + std::to_string(i));
  }
  Acknowledge(2);
  Host->FrameDrawn(29);
  TMsgClient client;
  for (const auto& [to, bytes] : HostSession().Sent) client.Receive(bytes);
  EXPECT_EQ(client.FGSprites().Count(), 200) << "the frame went out all the same";
  EXPECT_EQ(client.FGSprites()[199].ImageNo, static_cast<int>(TImage::Cookie));
  for (int i = 0; i < TextSlotCount; ++i) ASSERT_FALSE(Host->MsgServer().TextSlot(i).Used) << i;

  // With nobody ready the snapshot is never built; a dropped one would release its slots as well.
  const std::uint16_t held = Host->MsgServer().Get_TextIndex("held");
  Host->MsgServer().Add_BGSprite({.IsText = true, .Frame = held});
  Host->MsgServer().ClearAll();
  EXPECT_FALSE(Host->MsgServer().TextSlot(held).Used);
}

TEST_F(HostSide, PlayersSteerOnlyTheTanksTheirRightsAllow) {
  TDXPlayPlayer& ann = *HostSession().FindPlayer(2);
  TDXPlayPlayer& bob = *HostSession().FindPlayer(3);
  ann.Name = "AnnWithAVeryLongName";
  Host->SetPlayerRights(ann, {.JoinP1 = false, .JoinP2 = true});
  Game.LetsIn = false;
  Host->ApplyPlayerInput(ann, 0x1010);
  EXPECT_THAT(Game.FirePressed, ElementsAre(2));
  EXPECT_EQ(Game.Inputs[1].States.Bits(), 0) << "not let in: the states are cleared";

  Game.LetsIn = true;
  Host->ApplyPlayerInput(ann, 0x1010);
  EXPECT_EQ(Game.World.GameState.GetRemotePlayer(2), 2U);
  EXPECT_EQ(Game.World.GameState.GetName(2), "AnnWithAVeryLon");
  Host->ApplyPlayerInput(ann, 0x0501);
  EXPECT_EQ(Game.Inputs[1].States.Bits(), 0x05);
  EXPECT_EQ(Game.Inputs[0].States.Bits(), 0) << "no right to tank 1";

  Host->ApplyPlayerInput(bob, 0x0A00);
  EXPECT_EQ(Game.Inputs[1].States.Bits(), 0x05) << "tank 2 is Ann's";
  Host->Receive(bob, TBytes{12, 0, 0x02, 0x00});
  EXPECT_FALSE(Game.World.GameState.GetRemotePlayer(1)) << "no fire, no tank";
  Host->Receive(bob, TBytes{12, 0, 0x12, 0x00});
  EXPECT_EQ(Game.World.GameState.GetRemotePlayer(1), 3U);
  EXPECT_EQ(Game.Inputs[0].States.Bits(), 0x12);

  // Rights edited in place take effect when the edit is confirmed.
  SetOwnRights(bob, {.JoinP1 = false});
  Host->RightsChanged();
  EXPECT_FALSE(Game.World.GameState.GetRemotePlayer(1));
  EXPECT_EQ(Game.World.GameState.GetRemotePlayer(2), 2U);

  Host->PlayerLeft(ann);
  EXPECT_FALSE(Game.World.GameState.GetRemotePlayer(2));
}

// The last tank goes while a life may still come: a run of hits that will earn it, or a shot that may yet
// score. Meanwhile the slot stays with the machine that steered it, so that the tank that comes back is its
// own; once nothing more can come, the slot is free for whoever presses fire.
TEST_F(HostSide, ATankThatComesBackWithAnEarnedLifeKeepsItsOwner) {
  enum class TRoad { RunEarnsALife, NothingToCome, ShotMisses };
  TDXPlayPlayer& ann = *HostSession().FindPlayer(2);
  TDXPlayPlayer& bob = *HostSession().FindPlayer(3);
  for (const TRoad road : {TRoad::RunEarnsALife, TRoad::NothingToCome, TRoad::ShotMisses}) {
    SCOPED_TRACE(static_cast<int>(road));
    TTestGame game;
    THostSide host(HostSession(), game);
    TGeneral& state = game.World.GameState;
    state.SetLives(1, 1);
    state.StartStage();
    host.ApplyPlayerInput(ann, 0x0010);
    ASSERT_EQ(state.GetRemotePlayer(1), 2U);
    if (road == TRoad::RunEarnsALife) {
      state.AddScore(1, 9999);
      state.AddHits(1, 1);
    }
    if (road == TRoad::ShotMisses) {
      // A kill would be worth the life, if the shot found the enemy.
      state.AddScore(1, 9990);
      TEnemyTank& enemy = state.CreateEnemy(0);
      enemy.X = 400;
      enemy.Y = 300;
      game.World.EnemyFreezeTime = 600000;
      state.EnemiesOnField = 1;
      auto& shot = game.Add<TArmsSprite>(TWeapon::Normal);
      shot.Side = 1;
      shot.X = 100;
      shot.Y = 100;
      shot.SetDirection(TDirection::Up);
    }
    state.GetTank(1)->SetLife(0);
    host.ApplyPlayerInput(bob, 0x0010);
    EXPECT_EQ(state.GetRemotePlayer(1), road == TRoad::NothingToCome ? 3U : 2U);

    game.Step(61);
    if (road == TRoad::RunEarnsALife) {
      ASSERT_NE(state.GetTank(1), nullptr);
      EXPECT_EQ(state.GetRemotePlayer(1), 2U);
      host.ApplyPlayerInput(bob, 0x0011);
      host.ApplyPlayerInput(ann, 0x0001);
      EXPECT_EQ(game.Inputs[0].States.Bits(), 0x01) << "Ann steers it";
    } else if (road == TRoad::ShotMisses) {
      ASSERT_TRUE(game.Sprites<TArmsSprite>().empty());
      EXPECT_FALSE(state.GetRemotePlayer(1));
      host.ApplyPlayerInput(bob, 0x0010);
      EXPECT_EQ(state.GetRemotePlayer(1), 3U);
    }
  }
}

TEST_F(HostSide, AKickedPlayerLosesItsTankAndIsNoLongerHeard) {
  TDXPlayPlayer& ann = *HostSession().FindPlayer(2);
  Host->ApplyPlayerInput(ann, 0x0010);
  ASSERT_EQ(Game.World.GameState.GetRemotePlayer(1), 2U);
  Acknowledge(2);
  std::vector<std::string> chats;
  Host->OnChat = [&](const TDXPlayPlayer&, const std::string& text, TColor) { chats.push_back(text); };

  Host->SetPlayerRights(ann, {.Kick = true});
  EXPECT_FALSE(Game.World.GameState.GetRemotePlayer(1));
  EXPECT_THAT(Host->ReadyPlayers(), IsEmpty());
  Host->Receive(ann, TBytes{99, 0, 0, 0, 0, 0, 'h', 'i'});
  Host->Receive(ann, TBytes{12, 0, 0x10, 0});
  Acknowledge(2);
  EXPECT_THAT(chats, IsEmpty());
  EXPECT_FALSE(Game.World.GameState.GetRemotePlayer(1));
  EXPECT_THAT(Host->ReadyPlayers(), IsEmpty());

  Host->SetPlayerRights(ann, {.AcceptMsg = false});
  Host->Receive(ann, TBytes{99, 0, 0, 0, 0, 0, 'h', 'i'});
  EXPECT_THAT(chats, IsEmpty()) << "silenced";
  Host->Receive(*HostSession().FindPlayer(3), TBytes{99, 0, 0, 0, 0, 0, 'h', 'o'});
  EXPECT_THAT(chats, ElementsAre("ho"));
}

TEST_F(HostSide, ANewcomerGetsItsOwnGreetingOrOnlyItsRefusal) {
  Game.World.WallMap.SetChip(3, 3, ChipSteel);
  Host->HostSend(mkMapData);
  Game.World.WallMap.SetChip(4, 4, ChipSteel);
  HostSession().Sent.clear();

  Host->PlayerJoined(*HostSession().FindPlayer(3));
  EXPECT_THAT(SentTo(3),
              ElementsAre(mkVersion, mkPlayerInf, mkStageInPicture, mkBackground, mkMapData, mkFrame));
  EXPECT_THAT(LastTo(3, mkVersion), ElementsAre(1, 0, 1, 0, 2, 0, 2, 0, 184, 0));
  TMsgClient client;
  ASSERT_EQ(client.Receive(LastTo(3, mkPlayerInf)), mkPlayerInf);
  ASSERT_EQ(client.PlayerInfs().Count(), 4);
  EXPECT_EQ(client.PlayerInfs()[0].ID, NewPlayersId);
  EXPECT_EQ(client.PlayerInfs()[3].ID, 3);
  ASSERT_EQ(client.Receive(LastTo(3, mkBackground)), mkBackground);
  EXPECT_EQ(client.BackgroundName(), "Back1.bmp");
  // The others' grids were left alone, so they still learn of the second wall.
  Host->HostSend(mkMapChanges);
  EXPECT_THAT(LastTo(0, mkMapChanges), ElementsAre(7, 1, 0, 0, 3, 3, ChipSteel));

  HostSession().Sent.clear();
  Host->NewPlayerRights.Kick = true;
  Host->PlayerJoined(*HostSession().FindPlayer(3));
  EXPECT_THAT(SentTo(3), ElementsAre(mkVersion, mkPlayerInf));
  Host->Receive(*HostSession().FindPlayer(3), TBytes{12, 0, 0x10, 0});
  EXPECT_FALSE(Game.World.GameState.GetRemotePlayer(1)) << "a refused newcomer steers nothing";
  Host->ApplyPlayerInput(*HostSession().LocalPlayer(), 0x0010);
  EXPECT_EQ(Game.World.GameState.GetRemotePlayer(1), 1U) << "the host itself is never refused";
}

}  // namespace
}  // namespace tarnvik

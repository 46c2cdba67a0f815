#include <gmock/gmock.h>

#include "net/client_side.h"
#include "net/host_side.h"
#include "net/test_game.h"
#include "net/test_session.h"
#include "world/map/tiles.h"

namespace tarnvik {
namespace {

// A client whose host speaks through a message object of its own.
class ClientSide : public testing::Test {
 protected:
  ClientSide() {
    Network.Join("Host");
    Network.Join("Ann");
    Client = std::make_unique<TClientSide>(Network.Machine(2), Game);
    Server.Version = GameVersion;
    FromHost(mkVersion);
  }

  void FromHost(int kind) { Client->Receive(*Network.Machine(2).FindPlayer(1), Server.GetMessage(kind)); }

  TTestNetwork Network;
  TTestGame Game{true};
  TMsgServer Server;
  std::unique_ptr<TClientSide> Client;
};

TEST_F(ClientSide, MapChangesGoToTheirMapAndAResetEmptiesEveryLayer) {
  Server.Add_MapChange({0, 0, 7});
  Server.Add_MapChange({1, 0, 8});
  Server.Add_MapChange({2, 0, 255});
  Server.Add_MapChange({3, 0, 254});
  Server.Add_MapChange({40, 0, 24});  // beyond the field: ignored
  Server.Add_FireChange({4, 4, 1});
  Game.World.GroundMap.SetChip(3, 1, ChipIce);
  Game.World.WallMap.SetChip(4, 1, ChipBrick);
  FromHost(mkMapChanges);
  TChipsSprite& ground = Game.World.GroundMap;
  TChipsSprite& walls = Game.World.WallMap;
  EXPECT_EQ(ground.GetChip(1, 1), 7);
  EXPECT_EQ(walls.GetChip(2, 1), 8);
  EXPECT_EQ(ground.GetChip(3, 1), ChipNone);
  EXPECT_EQ(walls.GetChip(4, 1), ChipNone);
  EXPECT_EQ(ground.CurrentLayer(), ChipLayer) << "the chip layers are selected again";
  ground.SetLayer(GroundFireLayer);
  EXPECT_NE(ground.GetChip(5, 5), ChipNone) << "a player's fire";
  ground.SetLayer(ChipLayer);

  Client->MineClient().SetState(6, 6, 2);
  FromHost(mkMapReset);
  for (const int layer : {ChipLayer, GroundShadowLayer, GroundFireLayer}) {
    ground.SetLayer(layer);
    EXPECT_EQ(ground.GetChip(5, 5), ChipNone) << layer;
    EXPECT_EQ(ground.GetChip(1, 1), ChipNone) << layer;
  }
  ground.SetLayer(ChipLayer);
  EXPECT_EQ(walls.GetChip(2, 1), ChipNone);
  EXPECT_EQ(Client->MineClient().State(6, 6), -1);
}

TEST_F(ClientSide, MinesFadeInAndTheStrongestLoop) {
  TMineClient& mines = Client->MineClient();
  mines.SetState(5, 5, 1);
  mines.SetState(6, 6, 3);
  mines.SetState(40, 6, 3);  // half off the field
  mines.DoMove(300);
  EXPECT_DOUBLE_EQ(mines.AnimPos(5, 5), 3);
  EXPECT_DOUBLE_EQ(mines.AnimPos(6, 6), 3);
  mines.DoMove(2000);
  EXPECT_DOUBLE_EQ(mines.AnimPos(5, 5), 3) << "a weaker mine stops";
  EXPECT_DOUBLE_EQ(mines.AnimPos(6, 6), 7);
  EXPECT_EQ(mines.CellFrame(6, 6), 19);
  mines.DoMove(500);
  EXPECT_DOUBLE_EQ(mines.AnimPos(6, 6), 4) << "from 8 back to 4";
  EXPECT_DOUBLE_EQ(mines.AnimPos(40, 6), 0);
  mines.SetState(6, 6, -1);
  EXPECT_DOUBLE_EQ(mines.AnimPos(6, 6), 0);
}

TEST_F(ClientSide, AFrameIsAcknowledgedAndInputGoesOnlyForTheTanksAllowed) {
  Game.Inputs[0].States = TInputStates{TInputState::Up};
  Game.Inputs[1].States = TInputStates{TInputState::Button2};
  TTestSession& session = Network.Machine(2);
  Server.FrameTime = 40;
  FromHost(mkFrame);
  ASSERT_EQ(session.Sent.size(), 2U);
  EXPECT_THAT(session.Sent[0].second, testing::ElementsAre(mkFrame, 0, 0, 0));
  EXPECT_THAT(session.Sent[1].second, testing::ElementsAre(mkInput, 0, 0x01, 0x20));
  EXPECT_EQ(session.Sent[1].first, 1);
  EXPECT_EQ(Game.Presented, 1);

  Client->NewPlayerRights = {.JoinP1 = false, .JoinP2 = false};
  session.Sent.clear();
  FromHost(mkFrame);
  ASSERT_EQ(session.Sent.size(), 1U) << "no tank allowed: only the acknowledgement";
  EXPECT_EQ(session.Sent[0].second[0], mkFrame);
}

TEST_F(ClientSide, AFrameThatRaisesAnythingIsLostAndTheNextIsDrawn) {
  bool raise = true;
  Client->DrawOverlay = [&] {
    if (raise) throw 42;  // not a standard exception
  };
  FromHost(mkFrame);
  EXPECT_EQ(Game.Presented, 0);
  raise = false;
  FromHost(mkFrame);
  EXPECT_EQ(Game.Presented, 1);
}

}  // namespace
}  // namespace tarnvik

// A client that speaks as if it were the host: one message of every kind the game knows, each one that
// would show on a client that took it, and a snapshot of all that a client draws, plays, stores and shows,
// to find out whether any of them did.
#pragma once

#include <string>
#include <vector>

#include "net/client_side.h"
#include "net/msg_server.h"
#include "net/player_rights.h"
#include "net/test_game.h"
#include "world/map/tiles.h"

namespace tarnvik {

inline constexpr const char* ForgedText = "HACKED";

// Every kind but chat, in the order of their numbers. Each one, if taken, changes what the client holds.
inline std::vector<TBytes> ForgedMessages() {
  const auto built = [](TMsgServer& server, int kind) {
    const TByteSpan message = server.GetMessage(kind);
    return TBytes(message.begin(), message.end());
  };
  std::vector<TBytes> messages;
  TMsgServer server;
  server.Version = {1, 3, 2, 184};  // a version that would end the game
  messages.push_back(built(server, mkVersion));
  server.Add_PlayerInf({NewPlayersId, {.Kick = true, .AcceptMsg = false, .JoinP1 = false, .JoinP2 = false}});
  for (TDPID id = 1; id <= 8; ++id) server.Add_PlayerInf({id, {.Kick = true}});
  messages.push_back(built(server, mkPlayerInf));
  server.FrameTime = 500;
  messages.push_back(built(server, mkFrame));
  server.StageInName = "Forged.jpg";
  server.BackgroundName = "Forged.bmp";
  server.BackgroundColor = 0x123456;
  messages.push_back(built(server, mkStageInPicture));
  messages.push_back(built(server, mkBackground));
  server.WallGrid.fill(static_cast<std::uint8_t>(ChipSteel));
  server.FireGrid.fill(0x0F);
  messages.push_back(built(server, mkMapData));
  server.Add_MapChange({0, 0, static_cast<std::uint8_t>(ChipSteel)});
  server.Add_FireChange({1, 1, 0x0F});
  server.Add_ExploseData({40, 40, 2});
  messages.push_back(built(server, mkMapChanges));
  for (int slot = 0; slot < 8; ++slot) {
    server.Add_FGSprite({.IsText = true,
                         .X = 300,
                         .Y = static_cast<std::int16_t>(20 * slot),
                         .ImageNo = 2,
                         .Frame = static_cast<std::uint16_t>(slot)});
  }
  server.Add_BGSprite({.X = 100, .Y = 100, .ImageNo = 0, .Frame = 0});
  messages.push_back(built(server, mkSprites));
  server.Add_SoundData(0);
  server.Add_SoundData(3);
  messages.push_back(built(server, mkSounds));
  // The text of every slot that a host's frame could name, as many as one message holds.
  TBytes texts{mkTextData, static_cast<std::uint8_t>(ListCapacity)};
  const std::string text = ForgedText;
  for (int slot = 0; slot < ListCapacity; ++slot) {
    const int word = static_cast<int>(text.size() - 1) << 11 | slot;
    texts.push_back(static_cast<std::uint8_t>(word & 0xFF));
    texts.push_back(static_cast<std::uint8_t>(word >> 8));
    for (int at = 0; at < TextLength; ++at) {
      texts.push_back(at < static_cast<int>(text.size()) ? static_cast<std::uint8_t>(text[at]) : 0);
    }
  }
  messages.push_back(texts);
  messages.push_back({mkTextRequest, 1, 0, 0});
  messages.push_back({mkInput, 0, 0x10, 0x10});
  messages.push_back(built(server, mkMapReset));
  return messages;
}

inline TBytes ChatMessage(const std::string& text) {
  TMsgServer server;
  server.ChatText = text;
  server.ChatColor = 0x00FF00;
  const TByteSpan message = server.GetMessage(mkChat);
  return TBytes(message.begin(), message.end());
}

// All that a message could change on a client, but its chat.
struct TClientView {
  std::vector<TSpriteRecord> Records;
  std::vector<int> Chips;  // every layer of both maps, then the mine layer
  std::vector<std::string> Texts;
  std::string Stored;
  std::vector<TSound> Played;
  std::vector<std::string> Boxes;
  bool Closed = false;
  int Presented = 0;
  int Acted = 0;  // host messages acted on
  int Sprites = 0;
  std::vector<TPlayerRights> Rights;
  friend bool operator==(const TClientView&, const TClientView&) = default;
};

// `slots` are table slots whose texts count; asking for one that is unknown queues it, so ask for known ones.
inline TClientView ViewOf(TClientSide& side, TTestGame& game, const TNetSession& session,
                          const std::vector<int>& slots = {}) {
  TClientView view;
  TMsgClient& messages = side.MsgClient();
  for (const auto* list : {&messages.BGSprites(), &messages.FGSprites()}) {
    view.Records.insert(view.Records.end(), list->begin(), list->end());
  }
  for (TChipsSprite* map : {&game.World.WallMap, &game.World.GroundMap}) {
    const int current = map->CurrentLayer();
    for (int layer = 0; layer < map->LayerCount(); ++layer) {
      map->SetLayer(layer);
      for (int x = 0; x < MapWidth; ++x) {
        for (int y = 0; y < MapHeight; ++y) view.Chips.push_back(map->GetChip(x, y));
      }
    }
    map->SetLayer(current);
  }
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapHeight; ++y) view.Chips.push_back(side.MineClient().State(x, y));
  }
  for (const int slot : slots) view.Texts.push_back(messages.GetText(slot));
  view.Stored = std::to_string(messages.Version()[1]) + "|" + std::to_string(messages.FrameTime()) + "|" +
                messages.StageInName() + "|" + messages.BackgroundName() + "|" + game.StageIn + "|" +
                game.Background + "|" + std::to_string(game.World.GroundMap.BackColor()) + "|" +
                std::string(messages.WallGrid().begin(), messages.WallGrid().end()) + "|" +
                std::to_string(messages.Sounds().Count()) + "|" + std::to_string(messages.RequestCount());
  view.Played = game.Sounds.Played;
  view.Boxes = game.Boxes;
  view.Closed = game.Closed || side.SessionOver();
  view.Presented = game.Presented;
  view.Acted = game.Prepared;
  view.Sprites = game.World.Engine.Count();
  view.Rights.push_back(side.NewPlayerRights);
  for (int i = 0; i < session.PlayerCount(); ++i) view.Rights.push_back(side.PlayerRights(session.Player(i)));
  return view;
}

}  // namespace tarnvik

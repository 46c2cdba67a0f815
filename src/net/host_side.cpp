#include "net/host_side.h"

#include <algorithm>

#include "base/rounding.h"
#include "net/player_rights.h"
#include "platform/input/dx_input.h"
#include "world/animation/string_sprite.h"
#include "world/arms/explose_sprite.h"
#include "world/arms/fire_sprite.h"
#include "world/arms/mine_sprite.h"
#include "world/map/cell_effects.h"
#include "world/map/tiles.h"
#include "world/tanks/tank_sprite.h"

namespace tarnvik {

namespace {

constexpr int SendIntervalBase = 200;
constexpr int MaxSlotName = 15;

std::uint8_t LowByte(int chip) {
  return static_cast<std::uint8_t>(chip & 0xFF);
}

// A chip as the grids keep it: a signed byte, -1 for an empty cell.
int GridChip(std::uint8_t byte) {
  return static_cast<std::int8_t>(byte);
}

// The layer that holds the chips, whatever layer the map has selected.
int ChipAt(TChipsSprite& map, int x, int y) {
  const int layer = map.CurrentLayer();
  map.SetLayer(ChipLayer);
  const int chip = map.GetChip(x, y);
  map.SetLayer(layer);
  return chip;
}

}  // namespace

THostSide::THostSide(TNetSession& session, TNetGame& game, std::uint64_t seed)
    : FSession(session), FGame(game), FWorld(game.GameWorld()), FOwnServer(seed) {
  FWorld.MsgServer = this;
  FSession.SetRelayRule([this](TDPID from, TByteSpan message) { return MayRelay(from, message); });
}

THostSide::~THostSide() {
  FSession.SetRelayRule(nullptr);
  if (FWorld.MsgServer == this) FWorld.MsgServer = nullptr;
}

// Everything but chat is the host's word alone, and a player who is out may not even chat.
bool THostSide::MayRelay(TDPID from, TByteSpan message) const {
  if (message.empty() || message[0] != mkChat) return false;
  const TDXPlayPlayer* player = FSession.FindPlayer(from);
  return player ? !Kicked(*player) : !NewPlayerRights.Kick;
}

void THostSide::SoundPlayed(TSound sound) {
  FMsgServer->Add_SoundData(static_cast<std::uint16_t>(sound));
}

void THostSide::HostSend(int kind, TDPID toID) {
  Fill(kind);
  SendBuilt(kind, toID);
  if (kind == mkPlayerInf) DropKicked(toID);
}

// A kicked or refused player has now been told; it leaves the session, so that it holds no seat and
// hears nothing more.
void THostSide::DropKicked(TDPID toID) {
  std::vector<TDPID> kicked;
  for (int i = 0, count = FSession.PlayerCount(); i < count; ++i) {
    const TDXPlayPlayer& player = FSession.Player(i);
    if ((toID == 0 || player.ID == toID) && Kicked(player)) kicked.push_back(player.ID);
  }
  for (const TDPID id : kicked) FSession.DropPlayer(id);
}

void THostSide::Fill(int kind) {
  TMsgServer& server = *FMsgServer;
  switch (kind) {
    case mkVersion:
      server.Version = GameVersion;
      break;
    case mkPlayerInf:
      FillPlayerInfs();
      break;
    case mkFrame:
      server.FrameTime = static_cast<std::uint16_t>(FSendTime & 0xFFFF);
      break;
    case mkStageInPicture:
    case mkBackground:
      FillPictures();
      break;
    case mkMapData:
      FillMapData();
      break;
    case mkMapChanges:
      FillMapChanges();
      FillBlasts();
      break;
    case mkSprites:
      BuildSpriteLists();
      break;
    default:
      break;
  }
}

void THostSide::SendBuilt(int kind, TDPID toID) {
  const TByteSpan message = FMsgServer->GetMessage(kind);
  if (message.empty()) return;
  int receivers = 0;
  if (toID != 0) {
    FSession.Send(toID, message);
    receivers = 1;
  } else if (kind == mkSprites || kind == mkFrame) {
    for (const TDPID id : FReadyPlayers) FSession.Send(id, message);
    receivers = static_cast<int>(FReadyPlayers.size());
    if (kind == mkFrame) FReadyPlayers.clear();
  } else {
    FSession.Send(0, message);
    receivers = std::max(0, FSession.PlayerCount() - 1);
  }
  FSendBytes += static_cast<int>(message.size()) * receivers;
}

void THostSide::FillPlayerInfs() {
  FMsgServer->Add_PlayerInf({NewPlayersId, NewPlayerRights});
  for (int i = 0, count = FSession.PlayerCount(); i < count; ++i) {
    const TDXPlayPlayer& player = FSession.Player(i);
    FMsgServer->Add_PlayerInf({player.ID, PlayerRights(player)});
  }
}

void THostSide::FillPictures() {
  TMsgServer& server = *FMsgServer;
  server.StageInName = FGame.StageInPictureName();
  server.BackgroundName = FGame.BackgroundPictureName();
  server.BackgroundColor = FWorld.GroundMap.BackColor();
  server.BackgroundTileX = FGame.BackgroundTileH();
  server.BackgroundTileY = FGame.BackgroundTileV();
}

void THostSide::FillMapData() {
  TMsgServer& server = *FMsgServer;
  for (int row = 0; row < FieldHeight; ++row) {
    for (int column = 0; column < FieldWidth; ++column) {
      const int index = GridIndex(column, row);
      server.GroundGrid[index] = LowByte(ChipAt(FWorld.GroundMap, column + 1, row + 1));
      server.WallGrid[index] = LowByte(ChipAt(FWorld.WallMap, column + 1, row + 1));
      server.FireGrid[index] = EncodeCellEffects(FWorld, column + 1, row + 1);
    }
  }
}

// A cell skipped because a list was full keeps its old grid byte, so the next frame finds it again.
void THostSide::FillMapChanges() {
  TMsgServer& server = *FMsgServer;
  const auto compare = [&](TChipsSprite& map, std::uint8_t& gridByte, int column, int row,
                           std::uint8_t empty) {
    if (server.MapChangeCount() >= ListCapacity) return;
    const int chip = GridChip(LowByte(ChipAt(map, column + 1, row + 1)));
    if (SameWallKind(GridChip(gridByte), chip)) return;
    gridByte = LowByte(chip);
    server.Add_MapChange({static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row),
                          chip < 0 ? empty : LowByte(chip)});
  };
  for (int row = 0; row < FieldHeight; ++row) {
    for (int column = 0; column < FieldWidth; ++column) {
      const int index = GridIndex(column, row);
      compare(FWorld.GroundMap, server.GroundGrid[index], column, row, GroundEmptied);
      compare(FWorld.WallMap, server.WallGrid[index], column, row, WallEmptied);
      if (server.FireChangeCount() >= ListCapacity) continue;
      const std::uint8_t effects = EncodeCellEffects(FWorld, column + 1, row + 1);
      if (effects == server.FireGrid[index]) continue;
      server.Add_FireChange({static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row), effects});
      server.FireGrid[index] = effects;
    }
  }
}

void THostSide::FillBlasts() {
  while (const TExploseSprite* blast = FWorld.GameState.PopExplosion()) {
    if (FMsgServer->ExplosionCount() >= ListCapacity) continue;
    const TBlastCode code = blast->Code();
    FMsgServer->Add_ExploseData({code[0], code[1], code[2]});
  }
}

void THostSide::BuildSpriteLists() {
  bool foreground = false;
  TSpriteEngine& engine = FWorld.Engine;
  for (int i = 0, count = engine.Count(); i < count; ++i) {
    const TSprite& child = engine.DrawItems(i);
    if (&child == &FWorld.WallMap) foreground = true;
    if (const auto* sprite = dynamic_cast<const TImageSprite*>(&child)) AddSpriteRecord(*sprite, foreground);
  }
}

// A full list drops the rest of the snapshot's records, so a crowded battle still reaches the clients.
void THostSide::Append(const TSpriteRecord& rec, bool foreground) {
  TMsgServer& server = *FMsgServer;
  if (server.SpriteListFull(foreground)) return;
  if (foreground) {
    server.Add_FGSprite(rec);
  } else {
    server.Add_BGSprite(rec);
  }
}

void THostSide::AddSpriteRecord(const TImageSprite& sprite, bool foreground) {
  // Fires and mines travel as cell bytes, blasts as blast codes.
  if (!sprite.Visible || dynamic_cast<const TFireSprite*>(&sprite) ||
      dynamic_cast<const TExploseSprite*>(&sprite) || dynamic_cast<const TMineSprite*>(&sprite)) {
    return;
  }
  const auto* text = dynamic_cast<const TStringSprite*>(&sprite);
  if (text && text->Text().empty()) return;

  const int imageNo = sprite.Image ? FWorld.ImageList.IndexOf(sprite.Image) : -1;
  const bool onScreen = RectOverlaps(sprite.GetBoundsRect(), FWorld.Engine.SurfaceRect());
  if (onScreen && imageNo >= 0 && (text || sprite.GetDrawFrame() >= 0)) {
    TSpriteRecord rec;
    rec.X = static_cast<std::int16_t>(Trunc(sprite.WorldX()));
    rec.Y = static_cast<std::int16_t>(Trunc(sprite.WorldY()));
    bool recorded = true;
    if (text) {
      rec.IsText = true;
      if (!text->UseWorld) {
        rec.X = static_cast<std::int16_t>(Trunc(text->X));
        rec.Y = static_cast<std::int16_t>(Trunc(text->Y));
      }
      // A text that gets no record must hold no slot, so it is only looked up when it has room.
      recorded = !FMsgServer->SpriteListFull(foreground);
      try {
        if (recorded) rec.Frame = FMsgServer->Get_TextIndex(text->Text());
      } catch (const ENetListError&) {
        recorded = false;  // the frame's text queue is full; the text waits for a later frame
      }
    } else {
      rec.Frame = static_cast<std::uint16_t>(sprite.GetDrawFrame());
    }
    rec.ImageNo = static_cast<std::uint16_t>(imageNo);
    rec.Long = sprite.Effects;
    if (rec.Long) {
      rec.ScaleX16 = LowByte(Round(static_cast<double>(sprite.Width) / sprite.Image->Width() * 16));
      rec.ScaleY16 = LowByte(Round(static_cast<double>(sprite.Height) / sprite.Image->Height() * 16));
      rec.Angle = LowByte(sprite.Angle);
      // A fully lit item is 256, which a byte would turn into nothing.
      rec.Alpha = static_cast<std::uint8_t>(std::clamp(sprite.Alpha, 0, 255));
    }
    if (const auto* tank = dynamic_cast<const TTankSprite*>(&sprite)) {
      if (const auto overlay = tank->GetOverlayRecord()) {
        Append({.X = static_cast<std::int16_t>(overlay->X),
                .Y = static_cast<std::int16_t>(overlay->Y),
                .ImageNo = static_cast<std::uint16_t>(overlay->ImageNo),
                .Frame = static_cast<std::uint16_t>(overlay->Frame)},
               foreground);
      }
      recorded = recorded && tank->IsShown();
    }
    if (recorded) Append(rec, foreground);
  }
  for (int i = 0, count = sprite.Count(); i < count; ++i) {
    if (const auto* child = dynamic_cast<const TImageSprite*>(&sprite.DrawItems(i))) {
      AddSpriteRecord(*child, foreground);
    }
  }
}

void THostSide::FrameDrawn(int gameTime) {
  FSendTime += gameTime;
  if (SendIntervalBase / (NetworkSpeed + 2) >= FSendTime) return;
  if (FReadyPlayers.empty()) {
    FMsgServer->ClearAll();
  } else {
    SendPeriodicFrame();
  }
  FByteRate = (1000 - FSendTime) * FByteRate / 1000 + FSendBytes;
  FSendTime = 0;
  FSendBytes = 0;
}

// The snapshot is built before the new texts go out, so that every text reaches the clients before the
// first record that names it.
void THostSide::SendPeriodicFrame() {
  HostSend(mkMapChanges);
  BuildSpriteLists();
  SendBuilt(mkTextData, 0);
  SendBuilt(mkSprites, 0);
  HostSend(mkSounds);
  HostSend(mkFrame);
}

void THostSide::ApplyOwnInput() {
  const TDXPlayPlayer* local = FSession.LocalPlayer();
  if (!local) return;
  std::uint16_t input = 0;
  for (int player = 1; player <= 2; ++player) {
    const TDXInput* slot = FWorld.GameState.GetInput(player);
    if (!slot) continue;
    // Read into a copy: the slot's states may be a remote player's.
    TDXInput own = *slot;
    own.Update();
    input |= InputWordPart(player, own.States);
  }
  ApplyPlayerInput(*local, input);
}

void THostSide::ApplyPlayerInput(const TDXPlayPlayer& from, std::uint16_t input) {
  if (Kicked(from)) return;
  const TPlayerRights rights = PlayerRights(from);
  TGeneral& state = FWorld.GameState;
  for (int player = 1; player <= 2; ++player) {
    if (!(player == 1 ? rights.JoinP1 : rights.JoinP2)) continue;
    TDXInput* slot = state.GetInput(player);
    if (!slot) continue;
    const TInputStates states = PlayerInput(input, player);
    const TRemotePlayer owner = state.GetRemotePlayer(player);
    if (owner == static_cast<std::uint32_t>(from.ID)) {
      slot->States = states;
    } else if (!owner) {
      slot->States = states;
      if (FGame.FireButton(player)) {
        state.SetRemotePlayer(player, static_cast<std::uint32_t>(from.ID));
        state.SetName(player, std::string_view(from.Name).substr(0, MaxSlotName));
      } else {
        slot->States = {};
      }
    }
  }
}

void THostSide::Receive(TDXPlayPlayer& from, TByteSpan data) {
  if (Kicked(from)) return;
  switch (FMsgServer->Receive(data)) {
    case mkFrame:
      if (from.RemotePlayer && std::ranges::find(FReadyPlayers, from.ID) == FReadyPlayers.end()) {
        FReadyPlayers.push_back(from.ID);
      }
      break;
    case mkTextRequest:
      if (const TByteSpan reply = FMsgServer->TextReply(); !reply.empty()) FSession.Send(from.ID, reply);
      break;
    case mkInput:
      ApplyPlayerInput(from, FMsgServer->InputWord());
      break;
    case mkChat:
      if (OnChat && ChatShown(from)) OnChat(from, FMsgServer->ChatText, FMsgServer->ChatColor);
      break;
    default:
      break;
  }
}

// A greeting of its own keeps the regular frame's grids, lists and text queue as the other clients know them.
void THostSide::PlayerJoined(const TDXPlayPlayer& player) {
  TMsgServer greeting;
  FMsgServer = &greeting;
  try {
    HostSend(mkVersion, player.ID);
    HostSend(mkPlayerInf, player.ID);
    if (!NewPlayerRights.Kick) {
      for (const int kind : {mkStageInPicture, mkBackground, mkMapData, mkFrame}) HostSend(kind, player.ID);
    }
  } catch (...) {
    FMsgServer = &FOwnServer;
    throw;
  }
  FMsgServer = &FOwnServer;
}

void THostSide::PlayerLeft(const TDXPlayPlayer& player) {
  FreeTanksOf(player, false);
  std::erase(FReadyPlayers, player.ID);
}

TPlayerRights THostSide::PlayerRights(const TDXPlayPlayer& player) const {
  return RightsOf(player, NewPlayerRights);
}

void THostSide::SetPlayerRights(TDXPlayPlayer& player, const TPlayerRights& rights) {
  SetOwnRights(player, rights);
  EnforceRights(player);
}

void THostSide::RightsChanged() {
  for (int i = 0, count = FSession.PlayerCount(); i < count; ++i) EnforceRights(FSession.Player(i));
}

void THostSide::EnforceRights(const TDXPlayPlayer& player) {
  const bool kicked = Kicked(player);
  FreeTanksOf(player, !kicked);
  if (kicked) std::erase(FReadyPlayers, player.ID);
}

void THostSide::FreeTanksOf(const TDXPlayPlayer& player, bool onlyLostRights) {
  const TPlayerRights rights = PlayerRights(player);
  TGeneral& state = FWorld.GameState;
  for (int slot = 1; slot <= 2; ++slot) {
    if (state.GetRemotePlayer(slot) != static_cast<std::uint32_t>(player.ID)) continue;
    const bool allowed = slot == 1 ? rights.JoinP1 : rights.JoinP2;
    if (onlyLostRights && allowed) continue;
    state.SetRemotePlayer(slot, std::nullopt);
    if (TDXInput* input = state.GetInput(slot)) input->States = {};
  }
}

}  // namespace tarnvik

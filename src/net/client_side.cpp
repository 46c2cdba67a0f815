#include "net/client_side.h"

#include "net/player_rights.h"
#include "platform/input/dx_input.h"
#include "world/arms/explose_sprite.h"
#include "world/map/cell_effects.h"
#include "world/map/tiles.h"
#include "world/world.h"

namespace tarnvik {

namespace {

// What a client is told when its game is ended or its host is gone.
constexpr const char* HostLeftText = "游戏主机已经退出，请按[ESC]退出游戏。";
constexpr const char* LostText = "跟游戏主机失去联系，请按[ESC]退出游戏。";
constexpr const char* VersionText = "游戏主机的版本跟您的版本不一样。";
constexpr const char* KickedText = "游戏主机结束了您的游戏。";

constexpr int BackgroundZ = 2;
constexpr int ForegroundZ = 10;

int SignedChip(std::uint8_t byte) {
  return static_cast<std::int8_t>(byte);
}

}  // namespace

TClientSide::TClientSide(TNetSession& session, TNetGame& game)
    : FSession(session),
      FGame(game),
      FWorld(game.GameWorld()),
      FMineClient(&FWorld.Engine.Add<TMineClient>(FWorld)) {
  FRecordSprites[TClientSprite::Background] =
      &FWorld.Engine.Add<TClientSprite>(FWorld, FMsgClient, TClientSprite::Background);
  FRecordSprites[TClientSprite::Foreground] =
      &FWorld.Engine.Add<TClientSprite>(FWorld, FMsgClient, TClientSprite::Foreground);
  FRecordSprites[TClientSprite::Background]->SetZ(BackgroundZ);
  FRecordSprites[TClientSprite::Foreground]->SetZ(ForegroundZ);
}

TClientSide::~TClientSide() {
  for (const auto& sprite : FRecordSprites) {
    if (sprite) sprite->Dead();
  }
  if (FMineClient) FMineClient->Dead();
}

// What this machine holds and draws is the host's alone: another player's message is not even read,
// unless it is chat.
void TClientSide::Receive(TDXPlayPlayer& from, TByteSpan data) {
  const int first = data.empty() ? int{mkNone} : data[0];
  // Only the player who created the session can be its host, whoever speaks first.
  const bool fromHost =
      FHostPlayer ? from.ID == *FHostPlayer : first == mkVersion && FSession.IsSessionHost(from);
  if (!fromHost && first != mkChat) return;
  const int kind = FMsgClient.Receive(data);
  if (kind == mkVersion) {
    if (!FHostPlayer) {
      FHostPlayer = from.ID;
      Dispatch(kind);
    }
  } else if (kind == mkChat) {
    if (OnChat && ChatShown(from)) OnChat(from, FMsgClient.ChatText, FMsgClient.ChatColor);
  } else if (FHostPlayer && from.ID == *FHostPlayer) {
    Dispatch(kind);
  }
}

void TClientSide::Dispatch(int kind) {
  if (FSessionOver) return;
  FGame.PrepareForHostMessage();
  if (FSessionOver) return;  // the window's events may have ended the game
  switch (kind) {
    case mkVersion:
      CheckVersion();
      break;
    case mkPlayerInf:
      SetRights();
      break;
    case mkFrame:
      Frame();
      break;
    case mkStageInPicture:
      FGame.SetStageInPicture(FMsgClient.StageInName());
      break;
    case mkBackground:
      FGame.SetBackground(FMsgClient.BackgroundName(), FMsgClient.BackgroundColor());
      break;
    case mkMapData:
      LoadMap();
      break;
    case mkMapChanges:
      UpdateMap();
      break;
    case mkSounds:
      PlaySounds();
      break;
    case mkMapReset:
      ResetMap();
      break;
    default:
      break;  // records and texts are read when the frame is drawn
  }
}

void TClientSide::CheckVersion() {
  const auto& version = FMsgClient.Version();
  if (version[0] != 1 || version[1] != 2) EndGame(VersionText);
}

TPlayerRights TClientSide::PlayerRights(const TDXPlayPlayer& player) const {
  return RightsOf(player, NewPlayerRights);
}

void TClientSide::SetRights() {
  bool kicked = false;
  for (const TPlayerInfRecord& rec : FMsgClient.PlayerInfs()) {
    if (rec.ID == NewPlayersId) {
      NewPlayerRights = rec.Rights;
      continue;
    }
    TDXPlayPlayer* player = FSession.FindPlayer(rec.ID);
    if (!player) continue;
    SetOwnRights(*player, rec.Rights);
    if (player == FSession.LocalPlayer() && rec.Rights.Kick) kicked = true;
  }
  FGame.RefreshPlayers();
  if (kicked) EndGame(KickedText);
}

void TClientSide::SendToHost(TByteSpan message) {
  if (FHostPlayer && !message.empty()) FSession.Send(*FHostPlayer, message);
}

void TClientSide::Frame() {
  SendToHost(FMsgClient.BuildFrame());
  const TDXPlayPlayer* local = FSession.LocalPlayer();
  const TPlayerRights rights = local ? PlayerRights(*local) : NewPlayerRights;
  if (rights.JoinP1 || rights.JoinP2) {
    std::uint16_t input = 0;
    for (int player = 1; player <= 2; ++player) {
      TDXInput* slot = FWorld.GameState.GetInput(player);
      if (!slot || !(player == 1 ? rights.JoinP1 : rights.JoinP2)) continue;
      slot->Update();
      input |= InputWordPart(player, slot->States);
    }
    SendToHost(FMsgClient.BuildInput(input));
  }
  ClientFrame(FMsgClient.FrameTime());
  SendToHost(FMsgClient.BuildTextRequest());
}

void TClientSide::ClientFrame(int moveCount) {
  if (!FWorld.Engine.Surface()) return;
  try {
    ++FStepCount;
    AnimateTiles(FStepCount, FWorld.GroundMap, FWorld.WallMap);
    AnimateEffectLayer(FStepCount, FWorld.GroundMap, GroundFireLayer);
    AnimateEffectLayer(FStepCount, FWorld.WallMap, WallFireLayer);
    FWorld.GroundMap.UpdateTiles();
    FWorld.WallMap.UpdateTiles();
    FWorld.Engine.Move(moveCount);
    FWorld.Engine.Dead();
    FGame.DrawPendingPicture();
    if (FGame.DrawingHeld()) return;
    FWorld.Engine.Draw();
    if (DrawOverlay) DrawOverlay();
    FGame.Present();
  } catch (...) {
    // Only this frame is lost; the next one draws everything again.
  }
}

void TClientSide::DecodeEffects(int x, int y, std::uint8_t code) {
  const TCellMine mine = DecodeCellEffects(FWorld, x, y, code);
  FMineClient->SetState(x, y, mine.State);
  FMineClient->SetAlpha(x, y, mine.Alpha);
}

void TClientSide::LoadMap() {
  for (int row = 0; row < FieldHeight; ++row) {
    for (int column = 0; column < FieldWidth; ++column) {
      const int index = GridIndex(column, row);
      FWorld.GroundMap.SetChip(column + 1, row + 1, SignedChip(FMsgClient.GroundGrid()[index]));
      FWorld.WallMap.SetChip(column + 1, row + 1, SignedChip(FMsgClient.WallGrid()[index]));
    }
  }
  FWorld.GroundMap.SetLayer(GroundFireLayer);
  FWorld.WallMap.SetLayer(WallFireLayer);
  for (int row = 0; row < FieldHeight; ++row) {
    for (int column = 0; column < FieldWidth; ++column) {
      DecodeEffects(column + 1, row + 1, FMsgClient.FireGrid()[GridIndex(column, row)]);
    }
  }
  FWorld.GroundMap.SetLayer(ChipLayer);
  FWorld.WallMap.SetLayer(ChipLayer);
}

// Values from the wire name only cells of the field; anything else is ignored.
void TClientSide::UpdateMap() {
  for (const TChangeRecord& change : FMsgClient.MapChanges()) {
    if (change.X >= FieldWidth || change.Y >= FieldHeight) continue;
    const int x = change.X + 1;
    const int y = change.Y + 1;
    if (change.Value == GroundEmptied) {
      FWorld.GroundMap.SetChip(x, y, ChipNone);
    } else if (change.Value == WallEmptied) {
      FWorld.WallMap.SetChip(x, y, ChipNone);
    } else {
      const int chip = SignedChip(change.Value);
      (chip < ChipTrees ? FWorld.GroundMap : FWorld.WallMap).SetChip(x, y, chip);
    }
  }
  FWorld.GroundMap.SetLayer(GroundFireLayer);
  FWorld.WallMap.SetLayer(WallFireLayer);
  for (const TChangeRecord& change : FMsgClient.FireChanges()) {
    if (change.X < FieldWidth && change.Y < FieldHeight)
      DecodeEffects(change.X + 1, change.Y + 1, change.Value);
  }
  FWorld.GroundMap.SetLayer(ChipLayer);
  FWorld.WallMap.SetLayer(ChipLayer);
  for (const TChangeRecord& blast : FMsgClient.Explosions()) {
    FWorld.Engine.Add<TExploseSprite>(FWorld, TBlastCode{blast.X, blast.Y, blast.Value});
  }
}

void TClientSide::ResetMap() {
  for (TChipsSprite* map : {&FWorld.GroundMap, &FWorld.WallMap}) {
    const int layer = map->CurrentLayer();
    for (int index = 0; index < map->LayerCount(); ++index) {
      map->SetLayer(index);
      for (int x = 0; x < MapWidth; ++x) {
        for (int y = 0; y < MapHeight; ++y) map->SetChipQuiet(x, y, ChipNone);
      }
    }
    map->SetLayer(layer);
  }
  FMineClient->Clear();
}

void TClientSide::PlaySounds() {
  for (const std::uint16_t sound : FMsgClient.Sounds()) {
    if (sound < SoundCount) FWorld.PlaySound(static_cast<TSound>(sound), false);
  }
}

void TClientSide::PlayerLeft(const TDXPlayPlayer& player) {
  if (!FHostPlayer || player.ID != *FHostPlayer || FSessionOver) return;
  FGame.CloseOptionDialog();
  FGame.ShowGameOverBox(HostLeftText);
}

// A kicked or refused player's connection ends after it was told; what it was told stays the last word.
void TClientSide::SessionLost() {
  if (FSessionOver) return;
  FGame.CloseOptionDialog();
  FGame.ShowGameOverBox(LostText);
}

void TClientSide::EndGame(const std::string& text) {
  FGame.CloseOptionDialog();
  if (const TDXPlayPlayer* local = FSession.LocalPlayer()) FHostPlayer = local->ID;
  FSessionOver = true;
  FGame.ShowGameOverBox(text);
  FGame.CloseWindow();
}

}  // namespace tarnvik

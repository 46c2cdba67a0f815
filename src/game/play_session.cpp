#include "game/play_session.h"

#include "base/text.h"
#include "net/dx_play_form.h"
#include "net/player_rights.h"

namespace tarnvik {

namespace {

// Tells this game's sessions from every other program's.
constexpr TDXPlayGuid GameApplication = {0x54, 0x61, 0x72, 0x6E, 0x76, 0x69, 0x6B, 0x2D,
                                         0x54, 0x61, 0x6E, 0x6B, 0x2D, 0x31, 0x2E, 0x32};

}  // namespace

TPlaySessionOfGame::TPlaySessionOfGame() : FPlay(GameApplication) {
  FPlay.Wizard = RunDXPlayForm;
}

bool TPlaySessionOfGame::Open() {
  NewPlayerRights = {};
  FPlay.Open();
  return FPlay.IsHost();
}

void TPlaySessionOfGame::OpenByNames(const std::string& providerName, const std::string& sessionName,
                                     const std::string& playerName) {
  NewPlayerRights = {};
  FPlay.SetProviderName(GbkToUtf8(providerName));
  FPlay.OpenByNames(true, GbkToUtf8(sessionName), playerName);
}

int TPlaySessionOfGame::PlayerCount() const {
  return FPlay.Opened() ? FPlay.PlayerCount() : 0;
}

std::string TPlaySessionOfGame::PlayerName(int index) const {
  return FPlay.Player(index).Name;  // printable ASCII, the same in GBK
}

const TPlayerRights* TPlaySessionOfGame::PlayerRights(int index) const {
  return OwnRights(FPlay.Player(index));
}

void TPlaySessionOfGame::SetPlayerRights(int index, const TPlayerRights& rights) {
  SetOwnRights(FPlay.Player(index), rights);
}

}  // namespace tarnvik

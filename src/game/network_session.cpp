#include "game/network_session.h"

#include <stdexcept>

#include "platform/forms/guard.h"

namespace tarnvik {

// As if the player had cancelled the choice of a session: the start screen comes back without a word.
bool TNoSession::Open() {
  throw EAbort();
}

void TNoSession::OpenByNames(const std::string&, const std::string&, const std::string&) {
  throw std::runtime_error("这个版本不能进行联网游戏。");
}

}  // namespace tarnvik

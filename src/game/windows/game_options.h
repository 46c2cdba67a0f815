// The option dialog over a running game, which stands still while it is open (the game sees to that).
#pragma once

#include <QPointer>
#include <optional>

#include "game/game_mode.h"
#include "game/storage/options.h"

class QWidget;

namespace tarnvik {

class TNetworkSession;
class TfmOption;

// Shows `current` for editing. `form` points to the dialog while it runs, so that network events can
// refresh it or close it. The options confirmed, with the rights of a network game read back into
// `session`; nothing when the dialog was cancelled.
std::optional<TOptionData> RunGameOptions(QWidget& owner, TGameMode mode, const TOptionData& current,
                                          TNetworkSession* session, QPointer<TfmOption>& form);

}  // namespace tarnvik

// The option dialog over a running game: the game stands still while it is open, and takes what was
// confirmed at once.
#pragma once

#include <QPointer>

class QWidget;

namespace tarnvik {

class TGame;
class TNetworkSession;
class TfmOption;

// Does nothing while another dialog of the game is open. `form` points to the dialog while it runs, so that
// network events can refresh it or close it. True when the options were confirmed and applied.
bool RunGameOptions(QWidget& owner, TGame& game, TNetworkSession* session, QPointer<TfmOption>& form);

}  // namespace tarnvik

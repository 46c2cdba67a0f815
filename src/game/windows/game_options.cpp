#include "game/windows/game_options.h"

#include <QTimer>

#include "base/scoped_flag.h"
#include "game/game.h"
#include "game/network_session.h"
#include "game/windows/option_form.h"
#include "platform/forms/ascii_edit.h"

namespace tarnvik {

bool RunGameOptions(QWidget& owner, TGame& game, TNetworkSession* session, QPointer<TfmOption>& form) {
  if (game.DialogOpen) return false;
  const TScopedFlag frozen(game.DialogOpen);
  TfmOption dialog(&owner);
  form = &dialog;
  const bool networked = game.Mode != gmLocal && session != nullptr;
  dialog.ShowOptions(game.CurrentOptions());
  if (networked) {
    // Filled once the dialog runs, as every later change of the players refills it.
    QTimer::singleShot(0, &dialog,
                       [&dialog, session] { dialog.ShowNetworkPage(*session, session->NewPlayerRights); });
  }
  dialog.SetNetworkPageVisible(networked);
  if (game.Mode != gmHost) dialog.EnableControlsByTag(false, 1);
  dialog.edPlayer1->setEnabled(game.Mode == gmLocal);
  dialog.edPlayer2->setEnabled(game.Mode == gmLocal);
  const int result = dialog.exec();
  form = nullptr;
  if (result != QDialog::Accepted) return false;

  TOptionData options = game.CurrentOptions();
  dialog.ReadOptions(options);
  game.ApplyOptions(options);
  if (networked) {
    dialog.ReadNetworkPage(*session, session->NewPlayerRights);
    session->RightsChanged();
  }
  return true;
}

}  // namespace tarnvik

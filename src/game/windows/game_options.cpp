#include "game/windows/game_options.h"

#include <QTimer>

#include "game/network_session.h"
#include "game/windows/option_form.h"
#include "platform/forms/ascii_edit.h"

namespace tarnvik {

std::optional<TOptionData> RunGameOptions(QWidget& owner, TGameMode mode, const TOptionData& current,
                                          TNetworkSession* session, QPointer<TfmOption>& form) {
  TfmOption dialog(&owner);
  form = &dialog;
  const bool networked = mode != gmLocal && session != nullptr;
  dialog.ShowOptions(current);
  if (networked) {
    // Filled once the dialog runs, as every later change of the players refills it.
    QTimer::singleShot(0, &dialog,
                       [&dialog, session] { dialog.ShowNetworkPage(*session, session->NewPlayerRights); });
  }
  dialog.SetNetworkPageVisible(networked);
  if (mode != gmHost) dialog.EnableControlsByTag(false, 1);
  dialog.edPlayer1->setEnabled(mode == gmLocal);
  dialog.edPlayer2->setEnabled(mode == gmLocal);
  const int result = dialog.exec();
  form = nullptr;
  if (result != QDialog::Accepted) return std::nullopt;

  TOptionData options = current;
  dialog.ReadOptions(options);
  if (networked) dialog.ReadNetworkPage(*session, session->NewPlayerRights);
  return options;
}

}  // namespace tarnvik

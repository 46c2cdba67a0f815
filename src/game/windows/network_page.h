// The rights of the players in a network game: one row for those who join later, one for each player.
#pragma once

#include <QGroupBox>

#include <array>

#include "game/network_session.h"

class QCheckBox;
class QToolButton;

namespace tarnvik {

class TNetworkPage : public QGroupBox {
 public:
  static constexpr int RowCount = 5;  // new players, then up to four in the session

  explicit TNetworkPage(QWidget* parent);

  // A refresh replaces every row, also what was changed and not yet confirmed.
  void ShowNetworkPage(const TNetworkSession& session, const TPlayerRights& defaults);
  // Gives each listed player who has no rights of their own a record of them.
  void ReadNetworkPage(TNetworkSession& session, TPlayerRights& defaults) const;
  // Tag 1 marks what only the host may change: the kick buttons and the tank boxes.
  void EnableControlsByTag(bool enabled, int tag);

  struct TRow {
    QToolButton* Kick;
    QCheckBox* JoinP1;
    QCheckBox* JoinP2;
    QCheckBox* AcceptMsg;
  };
  const TRow& Row(int row) const { return FRows.at(static_cast<std::size_t>(row)); }

 private:
  void ShowRow(int row, const TPlayerRights& rights);
  TPlayerRights ReadRow(int row) const;
  void SetRowVisible(int row, bool visible);

  std::array<TRow, RowCount> FRows{};
};

}  // namespace tarnvik

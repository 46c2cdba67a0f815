#include "game/windows/network_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "platform/forms/plain_text.h"

namespace tarnvik {
namespace {

constexpr const char* TagProperty = "tag";

QCheckBox* RightBox(QWidget* parent, int tag, const char* hint) {
  auto* box = new QCheckBox(parent);
  box->setChecked(true);
  box->setProperty(TagProperty, tag);
  box->setToolTip(PlainToolTip(hint));
  return box;
}

}  // namespace

TNetworkPage::TNetworkPage(QWidget* parent) : QGroupBox(PlainCaption("在本游戏中，允许："), parent) {
  auto* layout = new QGridLayout(this);
  layout->setHorizontalSpacing(16);
  int column = 0;
  for (const char* heading : {"玩家", "控制P1", "控制P2", "信息"}) {
    auto* label = new QLabel(this);
    SetPlainText(*label, heading);
    layout->addWidget(label, 0, column, column == 0 ? Qt::AlignLeft : Qt::AlignHCenter);
    ++column;
  }
  for (int row = 0; row < RowCount; ++row) {
    const bool newPlayers = row == 0;
    auto* kick = new QToolButton(this);
    kick->setCheckable(true);
    kick->setAutoRaise(true);
    kick->setMinimumWidth(120);
    kick->setToolButtonStyle(Qt::ToolButtonTextOnly);
    kick->setText(PlainCaption(newPlayers ? "[ 新玩家 ]" : Format("玩家%d", row)));
    kick->setProperty(TagProperty, row == 1 ? 0 : 1);
    kick->setToolTip(PlainToolTip(newPlayers ? "按下此按键，将不允许新玩家加入本游戏。"
                                  : row == 1 ? "你不会想踢走自己吧？！"
                                             : "按下此按键，会使该玩家退出本游戏。"));
    kick->setEnabled(row != 1);
    const char* defaultsHint = "这是新玩家加入时的默认设置。";
    FRows[row] = {kick,
                  RightBox(this, 1, newPlayers ? defaultsHint : "去掉此检查框，该玩家将无法控制P1的坦克。"),
                  RightBox(this, 1, newPlayers ? defaultsHint : "去掉此检查框，该玩家将无法控制P2的坦克。"),
                  RightBox(this, 0, newPlayers ? defaultsHint : "去掉此检查框， 你将忽略该玩家发送的消息。")};
    layout->addWidget(kick, row + 1, 0);
    layout->addWidget(FRows[row].JoinP1, row + 1, 1, Qt::AlignHCenter);
    layout->addWidget(FRows[row].JoinP2, row + 1, 2, Qt::AlignHCenter);
    layout->addWidget(FRows[row].AcceptMsg, row + 1, 3, Qt::AlignHCenter);
  }
  layout->setRowStretch(RowCount + 1, 1);
  for (int row = 1; row < RowCount; ++row) SetRowVisible(row, false);
}

void TNetworkPage::ShowRow(int row, const TPlayerRights& rights) {
  const TRow& controls = FRows.at(static_cast<std::size_t>(row));
  controls.Kick->setChecked(rights.Kick);
  controls.JoinP1->setChecked(rights.JoinP1);
  controls.JoinP2->setChecked(rights.JoinP2);
  controls.AcceptMsg->setChecked(rights.AcceptMsg);
}

TPlayerRights TNetworkPage::ReadRow(int row) const {
  const TRow& controls = FRows.at(static_cast<std::size_t>(row));
  return {.Kick = controls.Kick->isChecked(),
          .AcceptMsg = controls.AcceptMsg->isChecked(),
          .JoinP1 = controls.JoinP1->isChecked(),
          .JoinP2 = controls.JoinP2->isChecked()};
}

void TNetworkPage::SetRowVisible(int row, bool visible) {
  const TRow& controls = FRows.at(static_cast<std::size_t>(row));
  for (QWidget* control :
       std::initializer_list<QWidget*>{controls.Kick, controls.JoinP1, controls.JoinP2, controls.AcceptMsg})
    control->setVisible(visible);
}

void TNetworkPage::ShowNetworkPage(const TNetworkSession& session, const TPlayerRights& defaults) {
  ShowRow(0, defaults);
  const int players = session.PlayerCount();
  for (int row = 1; row < RowCount; ++row) {
    const bool listed = row <= players;
    SetRowVisible(row, listed);
    if (!listed) continue;
    const int index = row - 1;
    FRows[row].Kick->setText(PlainCaption(GbkToUtf8(session.PlayerName(index))));
    const TPlayerRights* own = session.PlayerRights(index);
    ShowRow(row, own != nullptr ? *own : defaults);
  }
}

void TNetworkPage::ReadNetworkPage(TNetworkSession& session, TPlayerRights& defaults) const {
  defaults = ReadRow(0);
  const int players = std::min(session.PlayerCount(), RowCount - 1);
  for (int index = 0; index < players; ++index) session.SetPlayerRights(index, ReadRow(index + 1));
}

void TNetworkPage::EnableControlsByTag(bool enabled, int tag) {
  for (QWidget* control : findChildren<QWidget*>()) {
    if (control->property(TagProperty).toInt() == tag && control->property(TagProperty).isValid())
      control->setEnabled(enabled);
  }
}

}  // namespace tarnvik

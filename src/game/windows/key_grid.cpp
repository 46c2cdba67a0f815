#include "game/windows/key_grid.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSpinBox>

#include <algorithm>

#include "game/windows/key_names.h"
#include "platform/forms/plain_text.h"
#include "platform/forms/step_spin_box.h"
#include "platform/input/keys.h"

namespace tarnvik {
namespace {

constexpr int PlayerColumns = 2;
constexpr int RowHeight = 24;
constexpr int MaxJoystickId = 16;
constexpr int JoystickIdDigits = 2;
// The cell keeps the code itself: two keys of the pad share one name, and a name would give back the first.
constexpr int CodeRole = Qt::UserRole;

constexpr const char* RowNames[] = {" DXInput 驱动", " 向上移动",   " 向下移动",
                                    " 向左移动",     " 向右移动",   " 开火（普通）",
                                    " 开火（特殊）", " 游戏杆选项", " 游戏杆编号"};

// Clicking the cell under a check box gives the box the focus; no cell stays lit meanwhile.
class TCellCheckBox : public QCheckBox {
 public:
  TCellCheckBox(QTableWidget& grid) : QCheckBox(PlainCaption("使用"), &grid), FGrid(grid) {
    setFocusPolicy(Qt::ClickFocus);
    setStyleSheet("QCheckBox { margin-left: 8px; }");
  }

 protected:
  void focusInEvent(QFocusEvent* event) override {
    FGrid.clearSelection();
    FGrid.setCurrentIndex({});
    QCheckBox::focusInEvent(event);
  }

 private:
  QTableWidget& FGrid;
};

}  // namespace

TKeyGrid::TKeyGrid(QWidget* parent) : QTableWidget(JoystickIdRow + 1, PlayerColumns, parent) {
  setHorizontalHeaderLabels({" Player 1", " Player 2"});
  QStringList rowNames;
  for (const char* name : RowNames) rowNames << ToQString(name);
  setVerticalHeaderLabels(rowNames);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(RowHeight);
  verticalHeader()->setFixedWidth(110);
  horizontalHeader()->setDefaultSectionSize(95);
  horizontalHeader()->setFixedHeight(RowHeight);
  setEditTriggers(NoEditTriggers);
  setSelectionMode(SingleSelection);
  setTabKeyNavigation(false);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFixedSize(110 + PlayerColumns * 95 + 2 * frameWidth(),
               RowHeight * (JoystickIdRow + 2) + 2 * frameWidth());

  for (int column = 0; column < PlayerColumns; ++column) {
    FDirectInput[column] = MakeCheckBox(DirectInputRow, column);
    FJoystick[column] = MakeCheckBox(JoystickRow, column);
    auto* number = new TStepSpinBox(this, 0, MaxJoystickId, JoystickIdDigits);
    number->setFocusPolicy(Qt::ClickFocus);
    setCellWidget(JoystickIdRow, column, number);
    FJoystickId[column] = number;
    for (int row = FirstKeyRow; row < JoystickRow; ++row) SetKey(row, column, 0);
  }
  setCurrentCell(FirstKeyRow, 0);
}

QCheckBox* TKeyGrid::MakeCheckBox(int row, int column) {
  auto* placeholder = new QTableWidgetItem;
  placeholder->setFlags(Qt::ItemIsEnabled);
  setItem(row, column, placeholder);
  auto* box = new TCellCheckBox(*this);
  setCellWidget(row, column, box);
  return box;
}

void TKeyGrid::SetKey(int row, int column, int code) {
  auto* cell = new QTableWidgetItem(ToQString(" " + KeyName(code)));
  cell->setData(CodeRole, code);
  setItem(row, column, cell);
}

int TKeyGrid::KeyCode(int index, TInputState state) const {
  const QTableWidgetItem* cell = item(FirstKeyRow + static_cast<int>(state), index);
  return cell != nullptr ? cell->data(CodeRole).toInt() : 0;
}

void TKeyGrid::ShowInput(int index, const TDXInput& input) {
  if (index < 0 || index >= PlayerColumns) return;
  for (std::size_t state = 0; state < InputStateCount; ++state) {
    const int code = input.Keyboard.Assigns[state].front();
    SetKey(FirstKeyRow + static_cast<int>(state), index, code >= 0 && code < KeyNameCount ? code : 0);
  }
  FDirectInput[index]->setChecked(input.UseDirectInput);
  FJoystick[index]->setChecked(input.Joystick.Enabled);
  // The settings file keeps any number; one beyond the steps still comes back as it was.
  const int id = input.Joystick.ID;
  FJoystickId[index]->SetSteps(std::min(0, id), std::max(MaxJoystickId, id));
  FJoystickId[index]->setValue(id);
}

void TKeyGrid::StoreInput(int index, TDXInput& input) const {
  if (index < 0 || index >= PlayerColumns) return;
  for (std::size_t state = 0; state < InputStateCount; ++state)
    input.Keyboard.Assigns[state].front() = KeyCode(index, static_cast<TInputState>(state));
  input.UseDirectInput = FDirectInput[index]->isChecked();
  input.Joystick.Enabled = FJoystick[index]->isChecked();
  input.Joystick.ID = FJoystickId[index]->value();
}

bool TKeyGrid::event(QEvent* event) {
  // Before the focus chain sees Tab: on a key row, Tab is a key like any other.
  if (event->type() == QEvent::KeyPress && TakeKey(static_cast<const QKeyEvent&>(*event))) return true;
  return QTableWidget::event(event);
}

bool TKeyGrid::TakeKey(const QKeyEvent& event) {
  const int row = currentRow();
  const int column = currentColumn();
  if (row < FirstKeyRow || row >= JoystickRow || column < 0) return false;
  const int code = VirtualKey(event);
  // Enter and Esc belong to the dialog's OK and Cancel, wherever the focus is.
  if (code >= KeyNameCount || code == vk::Return || code == vk::Escape) return false;
  if (code == vk::None) return true;  // a key without a code is nobody's
  if (!event.isAutoRepeat())
    SetKey(row, column, item(row, column)->data(CodeRole).toInt() == code ? 0 : code);
  return true;
}

}  // namespace tarnvik

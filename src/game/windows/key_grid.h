// The grid in which both players choose their keys and joysticks. A key is given to an action by selecting
// its cell and pressing the key; pressing the key a cell shows again takes it away. Enter and Esc are no
// player's keys: they stay the dialog's OK and Cancel.
#pragma once

#include <QTableWidget>

#include <array>

#include "platform/forms/step_spin_box.h"
#include "platform/input/dx_input.h"

class QCheckBox;

namespace tarnvik {

class TKeyGrid : public QTableWidget {
 public:
  // Rows of the grid; the key rows follow the order of TInputState.
  static constexpr int DirectInputRow = 0;
  static constexpr int FirstKeyRow = 1;
  static constexpr int JoystickRow = FirstKeyRow + static_cast<int>(InputStateCount);
  static constexpr int JoystickIdRow = JoystickRow + 1;

  explicit TKeyGrid(QWidget* parent);

  // Index 0 is player 1's column, 1 player 2's; other indices do nothing. Only the first key of each of
  // the six actions is shown and stored; the others pass through untouched.
  void ShowInput(int index, const TDXInput& input);
  void StoreInput(int index, TDXInput& input) const;

  // The code that a key cell holds; 0 for none.
  int KeyCode(int index, TInputState state) const;
  QCheckBox* DirectInputBox(int index) const { return FDirectInput.at(static_cast<std::size_t>(index)); }
  QCheckBox* JoystickBox(int index) const { return FJoystick.at(static_cast<std::size_t>(index)); }
  QSpinBox* JoystickNumber(int index) const { return FJoystickId.at(static_cast<std::size_t>(index)); }

 protected:
  bool event(QEvent* event) override;

 private:
  QCheckBox* MakeCheckBox(int row, int column);
  bool TakeKey(const QKeyEvent& event);
  void SetKey(int row, int column, int code);

  std::array<QCheckBox*, 2> FDirectInput{};
  std::array<QCheckBox*, 2> FJoystick{};
  std::array<TStepSpinBox*, 2> FJoystickId{};
};

}  // namespace tarnvik

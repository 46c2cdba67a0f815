#include "platform/forms/step_spin_box.h"

#include <QLineEdit>

#include <algorithm>

namespace tarnvik {

TStepSpinBox::TStepSpinBox(QWidget* parent, int minimum, int maximum, int digits)
    : QSpinBox(parent), FDigits(digits) {
  // The box itself still steps on the arrow keys and the wheel; only typing into its text is refused.
  lineEdit()->setReadOnly(true);
  SetSteps(minimum, maximum);
}

void TStepSpinBox::SetSteps(int minimum, int maximum) {
  const auto width = [](int number) { return static_cast<int>(QString::number(number).size()); };
  lineEdit()->setMaxLength(std::max({FDigits, width(minimum), width(maximum)}));
  setRange(minimum, maximum);
}

}  // namespace tarnvik

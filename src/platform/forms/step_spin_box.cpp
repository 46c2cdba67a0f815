#include "platform/forms/step_spin_box.h"

#include <QLineEdit>

namespace tarnvik {

TStepSpinBox::TStepSpinBox(QWidget* parent, int minimum, int maximum, int digits) : QSpinBox(parent) {
  setRange(minimum, maximum);
  // The box itself still steps on the arrow keys and the wheel; only typing into its text is refused.
  lineEdit()->setReadOnly(true);
  lineEdit()->setMaxLength(digits);
}

}  // namespace tarnvik

// A spin box whose number changes only by its steps, as an up-down control beside a read-only box would.
#pragma once

#include <QSpinBox>

namespace tarnvik {

class TStepSpinBox : public QSpinBox {
 public:
  // `digits` is the most that the box ever shows.
  TStepSpinBox(QWidget* parent, int minimum, int maximum, int digits);
};

}  // namespace tarnvik

// A spin box whose number changes only by its steps, as an up-down control beside a read-only box would.
#pragma once

#include <QSpinBox>

namespace tarnvik {

class TStepSpinBox : public QSpinBox {
 public:
  // `digits` is the most that the box shows of a number within its steps.
  TStepSpinBox(QWidget* parent, int minimum, int maximum, int digits);

  // A wider range, for a number given from outside the steps, shows that number whole.
  void SetSteps(int minimum, int maximum);

 private:
  int FDigits;
};

}  // namespace tarnvik

// A number from 0 to 99 whose arrows work like a list's: up goes to the one before, down to the next.
#pragma once

#include <QSpinBox>

namespace karto {

inline constexpr int UpDownMax = 99;

class TUpDownEdit : public QSpinBox {
 public:
  TUpDownEdit() { setRange(0, UpDownMax); }

  void stepBy(int steps) override { QSpinBox::stepBy(-steps); }

 protected:
  StepEnabled stepEnabled() const override {
    StepEnabled enabled;
    enabled.setFlag(StepUpEnabled, value() > minimum());
    enabled.setFlag(StepDownEnabled, value() < maximum());
    return enabled;
  }
};

}  // namespace karto

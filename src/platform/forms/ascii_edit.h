// A line edit for players' names, which the bitmap fonts can show only in plain ASCII.
#pragma once

#include <QLineEdit>

namespace tarnvik {

class TAsciiEdit : public QLineEdit {
 public:
  enum class TPaste { Kept, Stripped };

  // Other characters cannot be typed; `paste` says what becomes of those that arrive another way.
  TAsciiEdit(QWidget* parent, TPaste paste);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tarnvik

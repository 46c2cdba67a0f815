// The picture that greets the user while the editor starts.
#pragma once

#include <QLabel>
#include <chrono>

namespace karto {

class TfmSplash : public QLabel {
 public:
  TfmSplash();

  // Returns once the time is up; meanwhile the window is painted, but takes no input.
  void ShowFor(std::chrono::milliseconds time);
};

}  // namespace karto

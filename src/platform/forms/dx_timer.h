// The frame timer. It fires from the event loop, also under modal forms, sleeps in between, and
// stands still under message boxes and the stock file and colour dialogs.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <cstdint>
#include <functional>

namespace tarnvik {

class TDXTimer {
 public:
  // All three are raised guarded. The lag count is the whole intervals (for interval 0 the
  // milliseconds) since the last call, at least 1.
  std::function<void(int lagCount)> OnTimer;
  std::function<void()> OnActivate;  // the application as a whole gained the focus
  std::function<void()> OnDeactivate;

  // Starts disabled.
  explicit TDXTimer(int interval = 0);

  int Interval() const { return FInterval; }
  void SetInterval(int milliseconds);

  bool Enabled() const { return FTimer.isActive(); }
  // The time spent disabled never arrives as lag.
  void SetEnabled(bool enabled);

  // Calls per second, measured over the last full second.
  int FrameRate() const { return FFrameRate; }

 private:
  void Tick();
  void CountFrame(std::int64_t now);
  void SetApplicationActive(bool active);

  QTimer FTimer;
  QElapsedTimer FClock;
  int FInterval = 0;
  std::int64_t FLastCall = 0;
  std::int64_t FCountStart = 0;
  int FFrameCount = 0;
  int FFrameRate = 0;
  bool FApplicationActive;
};

}  // namespace tarnvik

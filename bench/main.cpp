#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <QApplication>

#include <algorithm>
#include <limits>
#include <map>

#include "targets.h"

namespace tarnvik {
namespace {

// Prints the usual rows and keeps each benchmark's time for the table of ratios.
class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  TRatioReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      FSeconds[run.run_name.function_name] = run.cpu_accumulated_time / static_cast<double>(run.iterations);
    }
  }

  void PrintRatios() const {
    fmt::print("\n{:<46}{:>8}  target\n", "ratio", "measured");
    for (const TSpeedTarget& target : SpeedTargets) {
      const double above = std::min(Seconds(target.Numerators[0]), Seconds(target.Numerators[1]));
      const double below = Seconds(target.Denominator);
      if (above == NotRun || below == NotRun) continue;
      const double ratio = above / below;
      const bool atLeast = target.Bound == TBound::AtLeast;
      const bool met = atLeast ? ratio >= target.Ratio : ratio <= target.Ratio;
      fmt::print("{:<46}{:>8.2f}  {} {:<4} {}\n", target.Title, ratio, atLeast ? ">=" : "<=", target.Ratio,
                 met ? "met" : "MISSED");
    }
  }

 private:
  static constexpr double NotRun = std::numeric_limits<double>::infinity();

  double Seconds(std::string_view name) const {
    const auto found = FSeconds.find(name);
    return found == FSeconds.end() ? NotRun : found->second;
  }

  std::map<std::string, double, std::less<>> FSeconds;
};

}  // namespace
}  // namespace tarnvik

int main(int argc, char** argv) {
  // The game writes its texts through Qt, which needs an application but no screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  tarnvik::TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
}

#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace bench {

/// Returns the wall-clock seconds `work()` takes.
template <class Work>
double secondsOf(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Timings of a case and its baseline measured back to back, pair by pair, in one process: the
/// machine's load drifts alike over both halves of a pair, so the median of the pairs' ratios
/// stays put where a ratio of two separate means would flip.
class PairedRatios {
 public:
  /// Adds one pair, in seconds.
  void add(double caseSeconds, double baselineSeconds);
  /// Returns the number of pairs.
  std::size_t count() const { return ratios_.size(); }
  /// Returns the `q` quantile (0 to 1) of the ratios case / baseline; 0 without pairs.
  double ratio(double q = 0.5) const { return quantile(ratios_, q); }
  /// Returns the median case time, in milliseconds.
  double caseMs() const { return quantile(cases_, 0.5) * 1000.0; }
  /// Returns the median baseline time, in milliseconds.
  double baselineMs() const { return quantile(baselines_, 0.5) * 1000.0; }
  /// Returns the ratios' spread, "(p10 .. p90, N pairs)".
  std::string describe() const;

 private:
  static double quantile(std::vector<double> values, double q);
  std::vector<double> ratios_;
  std::vector<double> cases_;
  std::vector<double> baselines_;
};

/// Prints one figure line, "figure | NAME | VALUE DETAIL | goal <= GOAL | met" (or "missed"),
/// which scripts/bench collects; `atMost` false states the goal as at least GOAL.
void printFigure(const std::string& name, double value, const std::string& detail, double goal,
                 bool atMost = true);

}  // namespace bench

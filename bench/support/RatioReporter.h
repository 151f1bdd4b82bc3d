#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

/// The console output, plus ratio counters on chosen runs and summary lines after the last run,
/// so each program states its figures against a baseline measured in the same process.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  /// Prints a program's summary lines; called once every run has been reported.
  using Summary = std::function<void(const RatioReporter&)>;

  /// Prepares a reporter that ends with `summary`.
  explicit RatioReporter(Summary summary) : summary_(std::move(summary)) {}

  /// Adds counter `counter` to `run`'s line: its time over `baseline`'s, if the baseline ran first.
  void annotate(std::string run, std::string baseline, std::string counter);
  /// Adds counter "of_frame_budget" to `run`'s line: its time over the 16.7 ms frame budget.
  void annotateBudget(std::string run);

  /// Returns the run's real time per iteration in microseconds; 0 when it did not run.
  double microseconds(const std::string& run) const;
  /// Returns `run`'s time over `baseline`'s; 0 when either did not run.
  double ratio(const std::string& run, const std::string& baseline) const;
  /// Returns `run`'s time over the 16.7 ms frame budget; 0 when it did not run.
  double ofBudget(const std::string& run) const;
  /// Returns counter `name` of `run`; 0 when there is none.
  double counter(const std::string& run, const std::string& name) const;

  /// Records the runs' times and counters, adds the ratio counters and prints them.
  void ReportRuns(const std::vector<Run>& runs) override;
  /// Ends the table and prints the summary.
  void Finalize() override;

 private:
  struct Annotation {
    std::string run;
    std::string baseline;  // empty: the frame budget
    std::string counter;
  };

  Summary summary_;
  std::vector<Annotation> annotations_;
  std::map<std::string, double> microseconds_;
  std::map<std::string, std::map<std::string, double>> counters_;
};

}  // namespace bench

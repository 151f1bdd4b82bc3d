/*
 * Records the time and counters of each run as the benchmark library reports it, and derives
 * ratios from them. Annotations must be added before the runs start, because ReportRuns applies
 * them as results arrive. The recorded figures stay available for the summary that Finalize calls.
 */
#include "support/RatioReporter.h"

#include "support/BenchSupport.h"

namespace bench {

void RatioReporter::annotate(std::string run, std::string baseline, std::string counter) {
  annotations_.push_back({std::move(run), std::move(baseline), std::move(counter)});
}

double RatioReporter::microseconds(const std::string& run) const {
  auto it = microseconds_.find(run);
  return it == microseconds_.end() ? 0.0 : it->second;
}

void RatioReporter::annotateBudget(std::string run) {
  annotations_.push_back({std::move(run), {}, "of_frame_budget"});
}

double RatioReporter::ofBudget(const std::string& run) const { return microseconds(run) / kFrameBudgetUs; }

double RatioReporter::ratio(const std::string& run, const std::string& baseline) const {
  const double base = microseconds(baseline);
  return base > 0.0 ? microseconds(run) / base : 0.0;
}

double RatioReporter::counter(const std::string& run, const std::string& name) const {
  auto runIt = counters_.find(run);
  if (runIt == counters_.end()) return 0.0;
  auto it = runIt->second.find(name);
  return it == runIt->second.end() ? 0.0 : it->second;
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  // The runs arrive const, so the extra counters go on a copy, and the copy is printed.
  std::vector<Run> annotated = runs;
  for (Run& r : annotated) {
    const std::string name = r.benchmark_name();
    // Runs in different units compare in one.
    microseconds_[name] =
        r.GetAdjustedRealTime() * 1e6 / benchmark::GetTimeUnitMultiplier(r.time_unit);
    for (const Annotation& a : annotations_) {
      const double value = a.baseline.empty() ? ofBudget(name) : ratio(name, a.baseline);
      // A zero means the baseline has no recorded time yet, so the counter is left off.
      if (a.run == name && value > 0.0) r.counters[a.counter] = value;
    }
    // Copied after the annotations, so counter() finds the ratios too.
    for (const auto& [counterName, value] : r.counters) counters_[name][counterName] = value;
  }
  ConsoleReporter::ReportRuns(annotated);
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  summary_(*this);
}

}  // namespace bench

/*
 * Keeps each pair's times and ratio, and sorts copies of them on demand to give medians and spread
 * for the printed figures.
 */
#include "support/PairedRatios.h"

#include <algorithm>
#include <cstdio>

namespace bench {

void PairedRatios::add(double caseSeconds, double baselineSeconds) {
  cases_.push_back(caseSeconds);
  baselines_.push_back(baselineSeconds);
  // A zero baseline is recorded as ratio 0, which still counts as a pair.
  ratios_.push_back(baselineSeconds > 0.0 ? caseSeconds / baselineSeconds : 0.0);
}

double PairedRatios::quantile(std::vector<double> values, double q) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  // Rounds to the nearest rank without interpolating: with 20 values, q 0.5 takes index 10 and q
  // 0.1 index 2.
  return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5)];
}

std::string PairedRatios::describe() const {
  char text[96];
  std::snprintf(text, sizeof text, "(p10 %.3f .. p90 %.3f, %zu pairs)", ratio(0.1), ratio(0.9), count());
  return text;
}

void printFigure(const std::string& name, double value, const std::string& detail, double goal,
                 bool atMost) {
  const bool met = atMost ? value <= goal : value >= goal;
  std::printf("figure | %s | %.4g %s | goal %s %.4g | %s\n", name.c_str(), value, detail.c_str(),
              atMost ? "<=" : ">=", goal, met ? "met" : "missed");
  std::fflush(stdout);
}

}  // namespace bench

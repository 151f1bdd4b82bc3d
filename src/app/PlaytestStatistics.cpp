/*
 * Computes order statistics on sorted copies, so a caller's list keeps its order.
 */
#include "app/PlaytestStatistics.h"

#include <algorithm>

double PlaytestStatistics::median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

double PlaytestStatistics::kthSmallest(std::vector<double> values, std::size_t k) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  // A k of 0 gives the smallest value, and a k of 9 among 4 values the largest.
  return values[std::clamp<std::size_t>(k, 1, values.size()) - 1];
}

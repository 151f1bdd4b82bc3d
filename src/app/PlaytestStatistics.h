#pragma once

#include <vector>

/// Order statistics of measured playtest figures.
class PlaytestStatistics {
 public:
  /// Returns the median of `values` (the mean of the middle two for an even count); 0 for none.
  static double median(std::vector<double> values);
  /// Returns the `k`-th smallest of `values`, k from 1, clamped to the count; 0 for none.
  static double kthSmallest(std::vector<double> values, std::size_t k);
};

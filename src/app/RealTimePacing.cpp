/*
 * Paces frames against one fixed start time, so late wake-ups don't add up.
 */
#include "app/RealTimePacing.h"

#include <thread>

void RealTimePacing::frameStarting(double realSeconds) {
  std::this_thread::sleep_until(start_ + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(elapsed_)));
  elapsed_ += realSeconds;
}

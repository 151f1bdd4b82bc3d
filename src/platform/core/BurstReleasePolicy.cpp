/*
 * Tracks a calm object count over frame windows, opens a burst when the live count rises far
 * enough above it, and then times the releases as the burst dies down.
 */
#include "platform/core/BurstReleasePolicy.h"

namespace engine {

bool BurstReleasePolicy::releaseDue(std::size_t alive) {
  if (!inBurst_) {
    if (alive < calmObjects() + kBurstObjects) {
      noteCalmFrame(alive);
      return false;
    }
    inBurst_ = true;
    burstCalm_ = calmObjects();
    peakObjects_ = alive;
    freedSinceRelease_ = 0;  // what died before the burst held none of its memory
    return false;
  }
  peakObjects_ = std::max(peakObjects_, alive);
  if (freedSinceRelease_ == 0) return false;
  if (alive <= burstCalm_) {  // the burst is over
    reset(alive);
    return true;
  }
  // Neither subtraction can wrap, since alive is above burstCalm_ here and the peak is at least
  // alive. With a calm level of 100 and a peak of 1300, this holds from 700 alive downwards.
  const bool halved = (alive - burstCalm_) * 2 <= peakObjects_ - burstCalm_;
  if (!halved || freedSinceRelease_ < kReleaseAfterFreedObjects) return false;
  peakObjects_ = alive;
  freedSinceRelease_ = 0;
  return true;
}

void BurstReleasePolicy::noteCalmFrame(std::size_t alive) {
  windowFewest_ = std::min(windowFewest_, alive);
  if (++windowFrames_ < kCalmWindowFrames) return;
  lastWindowFewest_ = windowFewest_;
  windowFewest_ = alive;
  windowFrames_ = 0;
}

void BurstReleasePolicy::reset(std::size_t alive) {
  windowFewest_ = alive;
  lastWindowFewest_ = alive;
  windowFrames_ = 0;
  inBurst_ = false;
  peakObjects_ = alive;
  freedSinceRelease_ = 0;
}

}  // namespace engine

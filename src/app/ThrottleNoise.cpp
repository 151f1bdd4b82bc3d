#include "app/ThrottleNoise.h"

#include <algorithm>

float ThrottleNoise::apply(float throttle, double time) {
  if (amplitude_ <= 0.0f) return throttle;
  if (time >= nextDraw_) {
    // Uniform in [0, 1) from the top 53 bits, the same on every platform.
    const double unit = static_cast<double>(generator_() >> 11) * 0x1.0p-53;
    factor_ = 1.0f + amplitude_ * static_cast<float>(2.0 * unit - 1.0);
    nextDraw_ = time + period_;
  }
  return std::clamp(throttle * factor_, 0.0f, 1.0f);
}

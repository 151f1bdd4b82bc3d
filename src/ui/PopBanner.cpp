/*
 * Drives a banner's scale and lifetime from one clock, which show() resets and update() advances
 * until the object switches itself off.
 */
#include "ui/PopBanner.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace Ravelin {

namespace {

constexpr float kStartScale = 0.3f;
constexpr float kPeakAt = 0.6f;  // share of the pop spent swelling; the rest settles

}  // namespace

void PopBanner::show() {
  shownFor_ = 0.0f;
  transform().setLocalScale({kStartScale, kStartScale, 1.0f});
  gameObject().setActive(true);
}

void PopBanner::update() {
  shownFor_ += engine::Time::unscaledDeltaTime();
  if (shownFor_ >= holdSeconds) {
    gameObject().setActive(false);
    return;
  }
  const float scale = scaleAt(shownFor_);
  transform().setLocalScale({scale, scale, 1.0f});
}

float PopBanner::scaleAt(float seconds) const {
  const float peak = 1.0f + overshoot;
  // A popSeconds of 0 counts as a finished pop, at scale 1, and avoids dividing by zero.
  const float share = popSeconds > 0 ? std::clamp(seconds / popSeconds, 0.0f, 1.0f) : 1.0f;
  // By default the peak is 1.25: at 0.09 s share is 0.3, giving 0.3 + 0.95 × 0.5 = 0.775.
  if (share < kPeakAt) return kStartScale + (peak - kStartScale) * share / kPeakAt;
  return peak - overshoot * (share - kPeakAt) / (1.0f - kPeakAt);
}

}  // namespace Ravelin

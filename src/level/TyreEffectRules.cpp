/*
 * Turns a wheel's ground, slip and speed, or a hit's impulse, into effect amounts. The functions
 * keep no state and build on ramps clamped to 0 to 1, so inputs past a range's end level off.
 */
#include "level/TyreEffectRules.h"

#include <algorithm>
#include <cmath>

namespace {
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float hitStrength(float impulse) {
  return clamp01((impulse - TyreEffectRules::kSparkImpulse) /
                 (TyreEffectRules::kFullImpulse - TyreEffectRules::kSparkImpulse));
}
}  // namespace

float TyreEffectRules::dust(const Wheel& w) {
  if (!w.onGround || !w.loose) return 0.0f;
  // Rolling alone raises a little from walking pace; slipping digs up more.
  return 8.0f * clamp01((w.speed - 1.5f) / 12.0f) + 26.0f * clamp01(w.slip) * clamp01(w.speed / 2.0f);
}

float TyreEffectRules::smoke(const Wheel& w) {
  if (!marks(w)) return 0.0f;
  // The added 0.25 starts smoke at 3 particles a second at slip 0.3 and brings the full 12 by slip
  // 0.825.
  return 12.0f * clamp01((w.slip - kSkidSlip) / (1.0f - kSkidSlip) + 0.25f);
}

bool TyreEffectRules::marks(const Wheel& w) { return w.onGround && !w.loose && w.slip >= kSkidSlip && w.speed > 1.0f; }

int TyreEffectRules::sparks(float impulse) {
  if (impulse < kSparkImpulse) return 0;
  return 6 + static_cast<int>(std::lround(34.0f * hitStrength(impulse)));
}

float TyreEffectRules::shake(float impulse) {
  if (impulse < kSparkImpulse) return 0.0f;
  return 0.25f + 0.75f * hitStrength(impulse);
}

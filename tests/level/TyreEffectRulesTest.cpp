/*
 * Checks the rules that turn a wheel's state into dust, smoke and marks, and a hit's impulse into
 * sparks and camera shake. The rules are called directly with plain values, so no vehicle or scene
 * is needed.
 */
#include <gtest/gtest.h>

#include "level/TyreEffectRules.h"

namespace {

using Wheel = TyreEffectRules::Wheel;

// The wheel's values are, in order, whether it touches the ground, whether that ground is loose,
// its slip and its speed.
struct Case {
  const char* what;
  Wheel wheel;
  bool dust, smoke, marks;
};

TEST(TyreEffectRules, WhatAWheelGivesOffDependsOnTheGroundAndTheSlip) {
  const Case cases[] = {
      {"rolling on sand", {true, true, 0.0f, 8.0f}, true, false, false},
      {"spinning on sand", {true, true, 0.9f, 1.5f}, true, false, false},
      {"standing on sand", {true, true, 0.0f, 0.0f}, false, false, false},
      {"rolling on asphalt", {true, false, 0.1f, 12.0f}, false, false, false},
      {"skidding on asphalt", {true, false, 0.6f, 8.0f}, false, true, true},
      {"skidding in the air", {false, false, 0.9f, 8.0f}, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Amounts are compared with zero only, so the strengths can be tuned without touching the
    // table.
    EXPECT_EQ(TyreEffectRules::dust(c.wheel) > 0.0f, c.dust);
    EXPECT_EQ(TyreEffectRules::smoke(c.wheel) > 0.0f, c.smoke);
    EXPECT_EQ(TyreEffectRules::marks(c.wheel), c.marks);
  }
  // Slipping on sand throws up more than rolling at the same speed.
  EXPECT_GT(TyreEffectRules::dust({true, true, 0.8f, 8.0f}), TyreEffectRules::dust({true, true, 0.0f, 8.0f}));
}

TEST(TyreEffectRules, HarderHitsStrikeMoreSparksAndShakeMore) {
  // Just below the threshold a hit must give exactly nothing.
  EXPECT_EQ(TyreEffectRules::sparks(TyreEffectRules::kSparkImpulse - 1.0f), 0);
  EXPECT_EQ(TyreEffectRules::shake(TyreEffectRules::kSparkImpulse - 1.0f), 0.0f);
  int last = 0;
  float lastShake = 0.0f;
  // The impulses rise, and each must beat the one before, so neither effect may reach its ceiling
  // by 6000.
  for (const float impulse : {1500.0f, 3000.0f, 6000.0f, 9000.0f}) {
    SCOPED_TRACE(impulse);
    EXPECT_GT(TyreEffectRules::sparks(impulse), last);
    EXPECT_GT(TyreEffectRules::shake(impulse), lastShake);
    last = TyreEffectRules::sparks(impulse);
    lastShake = TyreEffectRules::shake(impulse);
  }
  // A huge hit stops at the ceilings, 40 sparks and a shake of 1.
  EXPECT_EQ(TyreEffectRules::sparks(50000.0f), 40);
  EXPECT_FLOAT_EQ(TyreEffectRules::shake(50000.0f), 1.0f);
}

}  // namespace

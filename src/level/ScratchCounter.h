#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// Counts the scratches of the current attempt, on the vehicle whose Rigidbody it reads: a
/// physics step in which the body took more than kImpulse from something carrying a
/// ScratchSurface is a scratch, unless that same thing pushed on it at all within the last kGap
/// seconds. So a brush is one scratch, and so is resting or scraping against a wall however long
/// it lasts. Counts on until restart(); a respawn keeps the count.
/// kImpulse, measured with every vehicle of the garage: the lightest brushes of a cone (3 cm of
/// overlap at 3-8 m/s) give 0.8-1.3 N*s in their hardest step, a car parked 3 cm beside a parked
/// car gives none, pushing a cone along leaves 0.1-0.6 a step, and resting against a wall or a
/// barrier 0.4-1.4 a step (with the throttle held, 50-150): a magnitude can't tell resting from
/// a brush, the gap does.
class ScratchCounter : public engine::Component {
 public:
  static constexpr float kImpulse = 0.5f;  // N*s in one 0.02 s step
  static constexpr float kGap = 0.5f;      // scaled seconds clear of a thing before it counts again

  /// Returns the scratches since the last restart.
  int count() const { return count_; }
  /// Returns how many of them were on parked cars (each one flashes the HUD's count).
  int parkedCarHits() const { return parkedCarHits_; }
  /// Starts a fresh count for a new attempt.
  void restart();

  /// Reads what the body touched in the last step.
  void fixedUpdate() override;

 private:
  struct Touch {
    engine::Ref<engine::GameObject> thing;
    double at = 0.0;  // clock_ of its last push
  };
  // Returns the touch record of `thing`, or null when it has none in the gap.
  Touch* recent(const engine::GameObject& thing);

  std::vector<Touch> touches_;
  double clock_ = 0.0;  // scaled seconds of physics steps since the component began
  int count_ = 0;
  int parkedCarHits_ = 0;
};

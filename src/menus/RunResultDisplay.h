#pragma once

#include "menus/StarRow.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

/// The result screen's account of a completed run: its time beside the level's best, the stars
/// it earned lighting up one by one, and "New best!" when no run of the level was faster. Shows
/// nothing after a failed level.
class RunResultDisplay : public engine::Component {
 public:
  engine::Ref<engine::Text> timeText;       // "Time 17.8 s   Best 16.2 s"
  engine::Ref<StarRow> stars;
  engine::Ref<engine::GameObject> newBest;  // "New best!", shown only for a new best time

  /// Fills in the last run when the level was completed.
  void start() override;

  /// Returns the time line for a run of `seconds` against the level's best `best`.
  static std::string timeLine(float seconds, float best);
};

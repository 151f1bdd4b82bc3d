#pragma once

#include <optional>
#include <string>
#include <vector>

#include "level/RunRecorder.h"
#include "menus/Confetti.h"
#include "menus/StarRow.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

/// The result screen's account of a completed run: its time and scratches beside the level's
/// best run, the stars it earned lighting up one by one, "New best!" when it became the level's
/// best run, confetti when all three are lit, and for two and three stars whether the run met what they ask or why it missed.
/// Shows nothing after a failed level.
class RunResultDisplay : public engine::Component {
 public:
  /// One star condition's line: its stars, lit when met, and its verdict.
  struct Condition {
    std::vector<engine::Ref<engine::Image>> stars;
    engine::Ref<engine::Text> text;  // "met: within 22.0 s, at most 2 scratches", "missed: 2 scratches"
  };

  engine::Ref<engine::Text> timeText;       // "Time 17.8 s   Best 16.2 s"
  engine::Ref<engine::Text> scratchesText;  // "Scratches 2   Best 0"
  engine::Ref<StarRow> stars;
  engine::Ref<engine::GameObject> newBest;  // "New best!", shown only for a new best run
  engine::Ref<Confetti> confetti;           // bursts once the third star of a three-star run is lit
  Condition twoStars;
  Condition threeStars;

  /// Fills in the last run when the level was completed.
  void start() override;

  /// Returns the time line for a run of `seconds` against the level's best `best`.
  static std::string timeLine(float seconds, float best);
  /// Returns the scratches line for a run with `scratches`, against the best run's when known.
  static std::string scratchesLine(int scratches, std::optional<int> best);

 private:
  // Lights and words `condition`, the line of `count` stars, for `run`.
  static void fill(const Condition& condition, int count, const RunRecorder::Run& run);
};

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "level/LevelTable.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "scenes/ShownObjective.h"

/// The HUD's hint: a short line on a rounded chip saying what the running level's hints have for
/// the objective step it is at (LevelHint), changing as the step advances, its control words
/// written for the input the player drives with (control_words). The chip hides when
/// they have nothing for the step, in free mode, behind the objective panel and once a result
/// panel shows.
class HintChip : public engine::Component {
 public:
  std::vector<std::vector<LevelHint>> hints;  // index = level number
  engine::Ref<engine::GameObject> chip;       // shown and hidden
  engine::Ref<engine::Text> text;

  /// Picks the hint for this frame.
  void update() override;
  /// Returns the first of `hints` for `step`; empty when there is none.
  static std::string hintFor(const std::vector<LevelHint>& hints, int step);

 private:
  // Returns the hint to show now; empty for none.
  std::string current();

  std::optional<ShownObjective> objective_;  // made once the level has started
};

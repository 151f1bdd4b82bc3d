#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

/// The lines beside the objective text: "Level 3 · Time limit 01:30" for a level (numbered from
/// 1 as the level grid does; a player's own level by its name), "Free Mode" for free roaming; and, for a level, what two and three
/// stars ask ("within 22.0 s, at most 2 scratches", beside their stars). Written every frame it
/// shows, so it is right from the panel's first frame whichever component starts first.
class ObjectiveDetails : public engine::Component {
 public:
  engine::Ref<engine::Text> text;
  engine::Ref<engine::GameObject> starConditions;  // holds both rows; hidden in free mode
  engine::Ref<engine::Text> twoStarText;
  engine::Ref<engine::Text> threeStarText;

  void lateUpdate() override;
  /// Returns the line for level `level` (0-based) with `seconds` on the countdown.
  static std::string levelLine(int level, float seconds);
  /// Returns the line for the level called `title` with `seconds` on the countdown.
  static std::string titledLine(const std::string& title, float seconds);
};

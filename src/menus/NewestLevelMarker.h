#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Ravelin {

/// Marks the newest unlocked level in the level grid: on its first frame it shows the mark of
/// the level "UnlockedLevelsCount" names (the last one when all are open) and hides the others.
class NewestLevelMarker : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> marks;  // index = level number

  void start() override;
  /// Returns the level whose mark shows; -1 without marks.
  int newest() const;
};

}  // namespace Ravelin

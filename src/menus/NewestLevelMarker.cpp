/*
 * Turns the stored unlock count into one mark index and switches every mark on or off to match,
 * skipping null entries.
 */
#include "menus/NewestLevelMarker.h"

#include <algorithm>

#include "foundation/PrefsConstants.h"
#include "platform/store/PrefStore.h"

namespace Ravelin {

int NewestLevelMarker::newest() const {
  if (marks.empty()) return -1;
  const int open = engine::PrefStore::active().getInt(PrefsConstants::UNLOCKED_LEVELS_COUNT, 0);
  // With 10 marks, a stored 10 gives 9 and a stored -1 gives 0. The empty check above keeps the
  // upper bound from falling below the lower one.
  return std::clamp(open, 0, static_cast<int>(marks.size()) - 1);
}

void NewestLevelMarker::start() {
  const int shown = newest();
  for (std::size_t i = 0; i < marks.size(); ++i) {
    if (marks[i]) marks[i]->setActive(static_cast<int>(i) == shown);
  }
}

}  // namespace Ravelin

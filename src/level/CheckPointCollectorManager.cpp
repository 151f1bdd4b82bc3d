/*
 * Takes the player through this object's children one at a time. The start method builds the list,
 * leaves just the current checkpoint switched on and looks up the counter text. From then on
 * CheckpointCovered drives everything: it switches the reached checkpoint off, then either moves
 * the index on or fires the completion event. Both end in showCount, which prints covered_ rather
 * than the index.
 */
#include "level/CheckPointCollectorManager.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace Ravelin::Utilities {

void CheckPointCollectorManager::start() {
  // Children are appended below, so entries already in the list would shift the indices away from
  // the child order.
  checkpoints.clear();
  for (int i = 0; i < transform().childCount(); ++i) {
    checkpoints.emplace_back(&transform().child(i)->gameObject());
  }
  const int count = static_cast<int>(checkpoints.size());
  if (count == 0) {
    engine::Log::error("CheckPointCollectorManager on " + gameObject().name() +
                       ": no checkpoints (child objects) to collect");
  } else if (currentCheckPoint < 0 || currentCheckPoint >= count) {
    engine::Log::error("CheckPointCollectorManager on " + gameObject().name() +
                       ": currentCheckPoint " + std::to_string(currentCheckPoint) +
                       " is outside the checkpoints (0-" + std::to_string(count - 1) +
                       "); starting at 0");
    currentCheckPoint = 0;
  }
  // Switching all of them off first makes the result independent of how the scene was saved.
  for (int i = 0; i < count; ++i) setCheckpointActive(i, false);
  setCheckpointActive(currentCheckPoint, true);
  // Starting further on counts the earlier checkpoints as reached: index 2 of 5 shows "2 / 5".
  covered_ = currentCheckPoint;

  engine::GameObject* holder = engine::findWithTag(checkPointCountTextTag);
  checkPointCountText = holder ? holder->getComponent<engine::Text>() : nullptr;
  if (!checkPointCountText) {
    engine::Log::error("CheckPointCollectorManager on " + gameObject().name() +
                       ": no active object tagged \"" + checkPointCountTextTag +
                       "\" with a Text; the checkpoint counter is not shown");
  }
  showCount();
}

void CheckPointCollectorManager::CheckpointCovered() {
  const int count = static_cast<int>(checkpoints.size());
  // This also catches an empty list, where index 0 is not below count 0.
  if (currentCheckPoint < 0 || currentCheckPoint >= count) {
    engine::Log::error("CheckPointCollectorManager on " + gameObject().name() +
                       ": a checkpoint was reached but there is no checkpoint " +
                       std::to_string(currentCheckPoint) + " of " + std::to_string(count));
    return;
  }
  setCheckpointActive(currentCheckPoint, false);
  covered_ = currentCheckPoint + 1;
  if (currentCheckPoint < count - 1) {
    ++currentCheckPoint;
    setCheckpointActive(currentCheckPoint, true);
  } else {
    // Listeners run before the text is rewritten, but coveredCount already returns the full count:
    // with 5 checkpoints, covered_ is 5 while the index stays at 4.
    lastCheckPointCompletionEvent.invoke();
  }
  showCount();
}

void CheckPointCollectorManager::setCheckpointActive(int index, bool active) {
  // An empty list ends here quietly when start asks for its current checkpoint.
  if (index < 0 || index >= static_cast<int>(checkpoints.size())) return;
  // A checkpoint destroyed by the scene is simply skipped.
  if (const auto& checkpoint = checkpoints[index]) checkpoint->setActive(active);
}

// Reached checkpoints, not the index of the next one: past the last gate the index stays on it,
// which read "0 / 1" for the whole drive to the parking bay.
void CheckPointCollectorManager::showCount() {
  if (!checkPointCountText) return;
  checkPointCountText->setText(std::to_string(covered_) + " / " + std::to_string(checkpoints.size()));
}

}  // namespace Ravelin::Utilities

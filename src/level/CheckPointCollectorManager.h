#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace Ravelin::Utilities {

/// Runs a sequence of checkpoints, the direct children of its object in hierarchy order: only
/// the next one is active, and each one's trigger calls CheckpointCovered. The counter reads
/// "<reached> / <count>": "0 / 5" at the start, "5 / 5" once the last one is reached.
class CheckPointCollectorManager : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> checkpoints;  // filled on the first frame
  std::string checkPointCountTextTag;                        // tag of the counter's object
  engine::SceneEvent lastCheckPointCompletionEvent;          // the last checkpoint was reached
  engine::Ref<engine::Text> checkPointCountText;             // found on the first frame
  int currentCheckPoint = 0;                                 // index of the checkpoint to reach

  /// Collects the checkpoints, shows only the current one and finds and sets the counter.
  void start() override;
  /// Hides the reached checkpoint and shows the next one, or fires
  /// lastCheckPointCompletionEvent when it was the last; updates the counter.
  void CheckpointCovered();
  /// Returns how many checkpoints have been reached so far (all of them once the last one is).
  int coveredCount() const { return covered_; }

 private:
  void setCheckpointActive(int index, bool active);
  void showCount();

  int covered_ = 0;
};

}  // namespace Ravelin::Utilities

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimatorCondition.h"
#include "platform/animation/AnimatorController.h"

namespace engine {

/// Defines an animator graph in a scene builder. Parameters and states are declared before the
/// transitions that name them; a duplicate or unknown name logs one error line and that entry is
/// left out, so the rest of the graph still works.
class AnimatorControllerBuilder {
 public:
  /// Adds a bool parameter with its starting value.
  AnimatorControllerBuilder& addBool(std::string name, bool defaultValue = false);
  /// Adds a trigger parameter (starts unset).
  AnimatorControllerBuilder& addTrigger(std::string name);
  /// Adds a state; the first one added is the entry state.
  AnimatorControllerBuilder& addState(std::string name);
  /// Adds a transition taken when all `conditions` hold; earlier transitions win.
  AnimatorControllerBuilder& addTransition(const std::string& from, const std::string& to,
                                           const std::vector<AnimatorCondition>& conditions);
  /// Returns the graph defined so far.
  std::shared_ptr<const AnimatorController> build() const;

 private:
  AnimatorControllerBuilder& addParameter(std::string name, AnimatorController::ParameterType type,
                                          bool defaultValue);
  AnimatorController graph_;
};

}  // namespace engine

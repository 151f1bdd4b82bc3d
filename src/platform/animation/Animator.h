#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/core/Component.h"

namespace engine {

/// Runs an animator graph on an object: holds the parameter values and the current state, and
/// once per frame (in update) takes the first transition out of the current state whose conditions
/// all hold. Taking a transition consumes the triggers it tested; other triggers stay set until
/// used or reset. An unknown parameter name logs one error line and changes nothing.
class Animator : public Component {
 public:
  /// Uses `controller`; parameters return to their defaults and the state to the entry state.
  void setController(std::shared_ptr<const AnimatorController> controller);
  /// Sets the bool parameter `name`.
  void setBool(std::string_view name, bool value);
  /// Returns the bool parameter `name` (false when there is none).
  bool getBool(std::string_view name) const;
  /// Sets the trigger `name`; it stays set until a transition uses it or it is reset.
  void setTrigger(std::string_view name);
  /// Clears the trigger `name`.
  void resetTrigger(std::string_view name);
  /// Returns the current state's name; empty without a controller or states.
  const std::string& currentState() const;

  /// Takes at most one transition.
  void update() override;

 private:
  // Returns the index of parameter `name` of `type`, or -1 after logging why not.
  int find(std::string_view name, AnimatorController::ParameterType type) const;
  bool holds(const AnimatorController::Transition& t) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<bool> values_;  // per parameter: the bool's value or whether the trigger is set
  int state_ = -1;
};

}  // namespace engine

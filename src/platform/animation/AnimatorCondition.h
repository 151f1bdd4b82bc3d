#pragma once

#include <string>

namespace engine {

/// One condition of an animator transition, naming a parameter of the controller.
struct AnimatorCondition {
  /// What the condition tests.
  enum class Kind { BoolEquals, TriggerSet };

  Kind kind = Kind::BoolEquals;
  std::string parameter;
  bool value = true;  // for BoolEquals

  /// Returns a condition that holds while the bool `parameter` equals `value`.
  static AnimatorCondition boolEquals(std::string parameter, bool value) {
    return {Kind::BoolEquals, std::move(parameter), value};
  }
  /// Returns a condition that holds while the trigger `parameter` is set; firing consumes it.
  static AnimatorCondition triggerSet(std::string parameter) {
    return {Kind::TriggerSet, std::move(parameter), true};
  }
};

}  // namespace engine

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An animator's graph: named parameters (bools and triggers), states and the transitions between
/// them. Built with AnimatorControllerBuilder and shared, read-only, by any number of Animators.
class AnimatorController {
 public:
  /// What a parameter holds: a bool that stays, or a trigger that a transition uses up.
  enum class ParameterType { Bool, Trigger };

  /// A named parameter and the value it starts with.
  struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    bool defaultValue = false;
  };
  /// A condition resolved to a parameter index.
  struct Condition {
    int parameter = 0;
    bool value = true;  // required value; always true for a trigger
  };
  /// A move between two states (indices into states()).
  struct Transition {
    int from = 0;
    int to = 0;
    std::vector<Condition> conditions;  // all must hold; none: taken at the next evaluation
  };

  /// Returns the parameters in the order they were added.
  const std::vector<Parameter>& parameters() const { return parameters_; }
  /// Returns the state names; the first is the entry state.
  const std::vector<std::string>& states() const { return states_; }
  /// Returns the transitions in the order they were added.
  const std::vector<Transition>& transitions() const { return transitions_; }
  /// Returns the index of the parameter named `name`, or -1.
  int parameterIndex(std::string_view name) const;
  /// Returns the index of the state named `name`, or -1.
  int stateIndex(std::string_view name) const;

 private:
  friend class AnimatorControllerBuilder;

  std::vector<Parameter> parameters_;
  std::vector<std::string> states_;
  std::vector<Transition> transitions_;
};

}  // namespace engine

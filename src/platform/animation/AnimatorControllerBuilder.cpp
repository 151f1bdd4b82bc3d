/*
 * Assembles an animator graph call by call and hands out finished copies. Each call checks its
 * input against what was added before, so states and parameters must come before the transitions
 * that name them. A rejected item is logged and skipped while the chain goes on, so build() still
 * returns a graph, just without that item.
 */
#include "platform/animation/AnimatorControllerBuilder.h"

#include "platform/core/Log.h"

namespace engine {

AnimatorControllerBuilder& AnimatorControllerBuilder::addBool(std::string name, bool defaultValue) {
  return addParameter(std::move(name), AnimatorController::ParameterType::Bool, defaultValue);
}

AnimatorControllerBuilder& AnimatorControllerBuilder::addTrigger(std::string name) {
  return addParameter(std::move(name), AnimatorController::ParameterType::Trigger, false);
}

AnimatorControllerBuilder& AnimatorControllerBuilder::addParameter(
    std::string name, AnimatorController::ParameterType type, bool defaultValue) {
  // The lookup ignores the type, so a trigger can't reuse a bool's name.
  if (graph_.parameterIndex(name) >= 0) {
    Log::error("Animator graph: parameter '" + name + "' is defined twice; the second is left out");
    return *this;
  }
  graph_.parameters_.push_back({std::move(name), type, defaultValue});
  return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::addState(std::string name) {
  if (graph_.stateIndex(name) >= 0) {
    Log::error("Animator graph: state '" + name + "' is defined twice; the second is left out");
    return *this;
  }
  // States are only appended, so indices stored in earlier transitions stay valid and the first
  // state added remains the entry state.
  graph_.states_.push_back(std::move(name));
  return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::addTransition(
    const std::string& from, const std::string& to, const std::vector<AnimatorCondition>& conditions) {
  const std::string what = "Animator graph: transition '" + from + "' -> '" + to + "' ";
  // Names become indices here: with states Idle and Run added in that order, Idle -> Run is stored
  // as 0 -> 1.
  AnimatorController::Transition t{graph_.stateIndex(from), graph_.stateIndex(to), {}};
  if (t.from < 0 || t.to < 0) {
    Log::error(what + "names an unknown state; left out");
    return *this;
  }
  using Type = AnimatorController::ParameterType;
  for (const AnimatorCondition& c : conditions) {
    int index = graph_.parameterIndex(c.parameter);
    Type wanted = c.kind == AnimatorCondition::Kind::TriggerSet ? Type::Trigger : Type::Bool;
    if (index < 0 || graph_.parameters_[static_cast<std::size_t>(index)].type != wanted) {
      Log::error(what + "needs a " + (wanted == Type::Trigger ? "trigger" : "bool") + " named '" +
                 c.parameter + "', which is not defined; left out");
      // One bad condition drops the whole transition, since keeping it with fewer conditions would
      // let it fire too easily.
      return *this;
    }
    t.conditions.push_back({index, c.value});
  }
  graph_.transitions_.push_back(std::move(t));
  return *this;
}

std::shared_ptr<const AnimatorController> AnimatorControllerBuilder::build() const {
  // Copying the graph keeps controllers already built unchanged when the builder is used further.
  return std::make_shared<const AnimatorController>(graph_);
}

}  // namespace engine

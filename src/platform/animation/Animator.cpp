/*
 * Steps through a shared, read-only graph while keeping this object's own parameter values and
 * state index. Setters only record values; update() evaluates the transitions, so a change reaches
 * currentState() no sooner than the next update. The values run parallel to the controller's
 * parameters and are rebuilt whenever a controller is set.
 */
#include "platform/animation/Animator.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {
namespace {
using ParameterType = AnimatorController::ParameterType;
// currentState() returns a reference, so the case without a state needs a string that outlives the
// call.
const std::string kNoState;
}  // namespace

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  values_.clear();
  // -1 also guards a null controller: update() and currentState() test it before they use
  // controller_.
  state_ = -1;
  if (!controller_) return;
  for (const auto& p : controller_->parameters()) values_.push_back(p.defaultValue);
  if (!controller_->states().empty()) state_ = 0;
}

void Animator::setBool(std::string_view name, bool value) {
  if (int i = find(name, ParameterType::Bool); i >= 0) values_[static_cast<std::size_t>(i)] = value;
}

bool Animator::getBool(std::string_view name) const {
  int i = find(name, ParameterType::Bool);
  return i >= 0 && values_[static_cast<std::size_t>(i)];
}

void Animator::setTrigger(std::string_view name) {
  if (int i = find(name, ParameterType::Trigger); i >= 0) values_[static_cast<std::size_t>(i)] = true;
}

void Animator::resetTrigger(std::string_view name) {
  if (int i = find(name, ParameterType::Trigger); i >= 0) values_[static_cast<std::size_t>(i)] = false;
}

const std::string& Animator::currentState() const {
  return state_ < 0 ? kNoState : controller_->states()[static_cast<std::size_t>(state_)];
}

void Animator::update() {
  if (state_ < 0) return;
  for (const auto& t : controller_->transitions()) {
    if (t.from != state_ || !holds(t)) continue;
    for (const auto& c : t.conditions) {
      auto index = static_cast<std::size_t>(c.parameter);
      if (controller_->parameters()[index].type == ParameterType::Trigger) values_[index] = false;
    }
    state_ = t.to;
    // Stopping here keeps to one step per update: with unconditional A -> B and B -> C, C is
    // reached on the second update.
    return;
  }
}

int Animator::find(std::string_view name, ParameterType type) const {
  int i = controller_ ? controller_->parameterIndex(name) : -1;
  // A name that exists with the other type counts as not found, so setBool can't set a trigger.
  if (i >= 0 && controller_->parameters()[static_cast<std::size_t>(i)].type == type) return i;
  Log::error("Animator on '" + gameObject().name() + "': no " +
             (type == ParameterType::Bool ? "bool" : "trigger") + " parameter named '" +
             std::string(name) + "'");
  return -1;
}

bool Animator::holds(const AnimatorController::Transition& t) const {
  for (const auto& c : t.conditions) {
    if (values_[static_cast<std::size_t>(c.parameter)] != c.value) return false;
  }
  // An empty condition list ends up here, so such a transition holds at once.
  return true;
}

}  // namespace engine

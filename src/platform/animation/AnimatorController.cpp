/*
 * Finds parameters and states by name with a linear scan and returns their positions, which
 * transitions and animators use as indices.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>

namespace engine {

int AnimatorController::parameterIndex(std::string_view name) const {
  // The builder refuses duplicate names, so the first match is the only one.
  auto it = std::find_if(parameters_.begin(), parameters_.end(),
                         [name](const Parameter& p) { return p.name == name; });
  return it == parameters_.end() ? -1 : static_cast<int>(it - parameters_.begin());
}

int AnimatorController::stateIndex(std::string_view name) const {
  auto it = std::find(states_.begin(), states_.end(), name);
  return it == states_.end() ? -1 : static_cast<int>(it - states_.begin());
}

}  // namespace engine

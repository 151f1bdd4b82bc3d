/*
 * Turns a list index from a scene event into a change on the object's Animator. The five
 * operations hand their index and list to parameter(), which checks the index, makes sure of the
 * animator and logs a refusal. They use animator only where it returned a name, so no further null
 * check is needed there.
 */
#include "ui/MyAnimatorController.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Ravelin::Utilities {

void MyAnimatorController::start() { animator = gameObject().getComponent<engine::Animator>(); }

void MyAnimatorController::toggleBoolean(int index) {
  if (const std::string* name =
          parameter(booleanParameters, index, "toggleBoolean", "booleanParameters")) {
    // Reads the animator's own current value rather than a remembered one, so a change made by
    // other code in between is taken into account.
    animator->setBool(*name, !animator->getBool(*name));
  }
}

void MyAnimatorController::turnOnBoolean(int index) {
  if (const std::string* name =
          parameter(booleanParameters, index, "turnOnBoolean", "booleanParameters")) {
    animator->setBool(*name, true);
  }
}

void MyAnimatorController::turnOffBoolean(int index) {
  if (const std::string* name =
          parameter(booleanParameters, index, "turnOffBoolean", "booleanParameters")) {
    animator->setBool(*name, false);
  }
}

void MyAnimatorController::setTrigger(int index) {
  if (const std::string* name =
          parameter(triggerParameters, index, "setTrigger", "triggerParameters")) {
    animator->setTrigger(*name);
  }
}

void MyAnimatorController::ResetTrigger(int index) {
  if (const std::string* name =
          parameter(triggerParameters, index, "ResetTrigger", "triggerParameters")) {
    animator->resetTrigger(*name);
  }
}

const std::string* MyAnimatorController::parameter(const std::vector<std::string>& list, int index,
                                                   const char* operation, const char* listName) {
  // Tested before the animator is looked up; with three names 0 to 2 pass, and an empty list
  // refuses every index.
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
    engine::Log::error("MyAnimatorController on '" + gameObject().name() + "': " + operation + "(" +
                       std::to_string(index) + ") is outside " + listName + " (" +
                       std::to_string(list.size()) + " entries); ignored");
    return nullptr;
  }
  // A scene event may fire before the first frame has found the animator.
  if (!animator) animator = gameObject().getComponent<engine::Animator>();
  if (!animator) {
    engine::Log::error("MyAnimatorController on '" + gameObject().name() +
                       "': no Animator on its object; " + operation + " ignored");
    return nullptr;
  }
  // Points into the caller's list, so the name must be used before that list changes.
  return &list[static_cast<std::size_t>(index)];
}

}  // namespace Ravelin::Utilities

#pragma once

#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Ravelin::Utilities {

/// Lets scene events drive the Animator on the same object by list index, so a button can start
/// an animation with a constant argument and no code of its own. An index outside its list logs
/// one error line and changes nothing.
class MyAnimatorController : public engine::Component {
 public:
  std::vector<std::string> booleanParameters;  // names of bool parameters
  std::vector<std::string> triggerParameters;  // names of trigger parameters

  /// Finds the Animator on this object.
  void start() override;

  /// Flips the bool named by booleanParameters[index].
  void toggleBoolean(int index);
  /// Sets the bool named by booleanParameters[index] to true.
  void turnOnBoolean(int index);
  /// Sets the bool named by booleanParameters[index] to false.
  void turnOffBoolean(int index);
  /// Sets the trigger named by triggerParameters[index].
  void setTrigger(int index);
  /// Clears the trigger named by triggerParameters[index].
  void ResetTrigger(int index);

 private:
  // Returns the name at `index` of `list` once the animator is known, else null after one error
  // line naming `operation` and `listName`.
  const std::string* parameter(const std::vector<std::string>& list, int index,
                               const char* operation, const char* listName);

  engine::Ref<engine::Animator> animator;
};

}  // namespace Ravelin::Utilities

#pragma once

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Ravelin {

/// Small scene helpers shared by the menus.
class HelperFunctions {
 public:
  HelperFunctions() = delete;

  /// Returns one slot per direct child of `getChildsOfObj`: the children whose own active flag is
  /// set (all of them when `includeInActive`), in child order from the first slot on; the slots
  /// left over stay null.
  static std::vector<engine::Ref<engine::GameObject>> GetAllChildObjects(
      engine::GameObject& getChildsOfObj, bool includeInActive);
};

}  // namespace Ravelin

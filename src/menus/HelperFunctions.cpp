/*
 * Copies references to an object's direct children into a vector sized beforehand, packing the
 * accepted ones at the front.
 */
#include "menus/HelperFunctions.h"

namespace Ravelin {

std::vector<engine::Ref<engine::GameObject>> HelperFunctions::GetAllChildObjects(
    engine::GameObject& getChildsOfObj, bool includeInActive) {
  const engine::Transform& parent = getChildsOfObj.transform();
  std::vector<engine::Ref<engine::GameObject>> slots(static_cast<std::size_t>(parent.childCount()));
  // Counts accepted children separately from i: active, inactive, active without includeInActive
  // gives first, third, null.
  std::size_t filled = 0;
  for (int i = 0; i < parent.childCount(); ++i) {
    engine::GameObject& child = parent.child(i)->gameObject();
    if (child.activeSelf() || includeInActive)
      slots[filled++] = engine::Ref<engine::GameObject>(child);
  }
  return slots;
}

}  // namespace Ravelin

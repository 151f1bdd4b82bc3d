#include "menus/BackKeyTarget.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace Ravelin {

BackKeyTarget* BackKeyTarget::topmost() {
  const std::vector<engine::Canvas*> canvases = engine::Canvas::rootCanvasesInDrawOrder();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    // Depth first in sibling order is the draw order inside a canvas: the last one is on top.
    BackKeyTarget* top = nullptr;
    for (BackKeyTarget* target : (*canvas)->gameObject().getComponentsInChildren<BackKeyTarget>()) {
      if (target->isActiveAndEnabled()) top = target;
    }
    if (top) return top;
  }
  return nullptr;
}

}  // namespace Ravelin

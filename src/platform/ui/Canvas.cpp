/*
 * Works out pixels per canvas unit and gathers the root canvases for drawing, computing both
 * afresh on each call.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Screen.h"

namespace engine {

float Canvas::scaleFactor() const {
  const CanvasScaler* scaler = gameObject().getComponent<CanvasScaler>();
  // A capture larger than the screen draws the same screen at a higher density.
  return scaler && scaler->enabled() ? scaler->scaleFactor() : static_cast<float>(Screen::captureScale());
}

bool Canvas::isRootCanvas() const {
  for (Transform* t = transform().parent(); t; t = t->parent()) {
    // Only the presence of a Canvas counts: one that is disabled still makes this canvas nested.
    if (t->gameObject().getComponent<Canvas>()) return false;
  }
  return true;
}

std::vector<Canvas*> Canvas::rootCanvasesInDrawOrder() {
  std::vector<Canvas*> roots;
  for (Canvas* c : findObjectsOfType<Canvas>()) {
    if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
  }
  // A stable sort keeps equal orders as they were found: orders 1, 0, 1 become 0, 1, 1 with the
  // two 1s unswapped.
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder_ < b->sortingOrder_; });
  return roots;
}

}  // namespace engine

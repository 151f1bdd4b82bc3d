#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace engine {

/// The root of a piece of screen UI, drawn as an overlay over the 3D frame. Its rectangle is the
/// whole screen, measured in canvas units: pixels divided by the scale factor. Canvases nested
/// under another canvas are laid out and drawn as part of their root canvas.
class Canvas : public Component {
 public:
  /// Returns the sort order; canvases with a higher order are drawn over lower ones.
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }
  /// Returns screen pixels per canvas unit: the CanvasScaler's factor when one is enabled on this
  /// object, else 1.
  float scaleFactor() const;
  /// Returns whether no ancestor carries a Canvas.
  bool isRootCanvas() const;

  /// Returns the active and enabled root canvases from back to front: by sort order, and in
  /// creation order among equal orders.
  static std::vector<Canvas*> rootCanvasesInDrawOrder();

 private:
  int sortingOrder_ = 0;
};

}  // namespace engine

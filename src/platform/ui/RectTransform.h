#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector2.h"
#include "platform/ui/Rect.h"

namespace engine {

class GameObject;

/// Where a UI element sits inside its parent's rectangle. The anchors are fractions of the parent
/// rectangle (0,0 its lower left, 1,1 its upper right); the element's size is the anchors' span
/// plus `sizeDelta`, and its pivot sits at the pivot-weighted point between the anchors, moved by
/// `anchoredPosition`. All lengths are local units of the parent (canvas units under a canvas).
/// The object's Transform adds to this: its local position (x, y) moves the element, and its
/// local scale (x, y) scales the element and its children about the pivot; rotation is ignored.
/// The parent rectangle is that of the nearest ancestor with a RectTransform or a root Canvas,
/// else the whole screen in pixels. The object of a root Canvas always covers the screen.
class RectTransform : public Component {
 public:
  /// Returns the lower-left anchor as a fraction of the parent rectangle; (0.5, 0.5) unless set.
  Vector2 anchorMin() const { return anchorMin_; }
  void setAnchorMin(Vector2 fraction) { anchorMin_ = fraction; }
  /// Returns the upper-right anchor as a fraction of the parent rectangle; (0.5, 0.5) unless set.
  Vector2 anchorMax() const { return anchorMax_; }
  void setAnchorMax(Vector2 fraction) { anchorMax_ = fraction; }
  /// Returns the pivot as a fraction of the element's own rectangle; (0.5, 0.5) unless set.
  Vector2 pivot() const { return pivot_; }
  void setPivot(Vector2 fraction) { pivot_ = fraction; }
  /// Returns the pivot's offset from the anchors' reference point, in parent units.
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  void setAnchoredPosition(Vector2 units) { anchoredPosition_ = units; }
  /// Returns the size beyond the anchors' span, in parent units; (100, 100) unless set.
  Vector2 sizeDelta() const { return sizeDelta_; }
  void setSizeDelta(Vector2 units) { sizeDelta_ = units; }
  /// Makes the element fill its parent rectangle: anchors at its corners, no size beyond them.
  /// The pivot and anchoredPosition stay as they are.
  void stretchToParent();

  /// Returns the element's rectangle in its own local units, relative to its pivot.
  Rect rect() const;
  /// Returns the element's rectangle on the screen in pixels (origin lower left, y up).
  Rect screenRect() const;
  /// Returns screen pixels per local unit of this element (canvas scale times local scales).
  Vector2 screenScale() const;
  /// Returns whether the screen point (pixels, origin lower left) lies inside screenRect().
  bool containsScreenPoint(Vector2 screenPoint) const { return screenRect().contains(screenPoint); }

 private:
  // Where a rectangle lands on the screen: its pivot in pixels, pixels per local unit, and the
  // rectangle in local units relative to the pivot.
  struct Placement {
    Vector2 origin;
    Vector2 scale{1, 1};
    Rect local;
  };
  // The placement children of `object` are laid out in: its own when it has a RectTransform or a
  // root Canvas, else its parent's, else the screen's.
  static Placement placementOf(const GameObject& object);
  static Placement canvasPlacement(const GameObject& object, Vector2 pivot);
  static Placement screenPlacement();
  Placement placement() const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100, 100};
};

}  // namespace engine

#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/PointerClickHandler.h"

namespace engine {

/// A clickable element. Its look comes from the graphics on its object and below; a click on them
/// fires `onClick` while the button is interactable, active and enabled.
class Button : public Component, public PointerClickHandler {
 public:
  /// Fired by each accepted click; listeners are wired by the scene.
  SceneEvent onClick;

  /// Returns whether clicks are accepted; true unless set.
  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable) { interactable_ = interactable; }

  /// Fires onClick when interactable, active and enabled; otherwise does nothing.
  void onPointerClick(Vector2 screenPoint) override;
  /// Returns whether a click would fire onClick now.
  bool acceptsClicks() const override { return interactable_ && isActiveAndEnabled(); }

 private:
  bool interactable_ = true;
};

}  // namespace engine

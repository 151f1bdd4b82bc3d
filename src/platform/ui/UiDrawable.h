#pragma once

#include <vector>

#include "platform/ui/UiPrimitive.h"

namespace engine {

class TextMeasure;
class UiEventSystem;

/// What a drawable UI component is given to emit its primitives with.
struct UiPaintContext {
  float screenHeight;             // pixels: the primitives' y runs down from the top
  const TextMeasure& measure;
  const UiEventSystem* events;    // for pressed, hovered and focused looks; null when none
};

/// A UI component that draws: it appends the primitives of its look, in its object's
/// RectTransform, in drawing order.
class UiDrawable {
 public:
  /// Appends this component's primitives to `out`.
  virtual void emit(const UiPaintContext& context, std::vector<UiPrimitive>& out) const = 0;

 protected:
  ~UiDrawable() = default;
};

}  // namespace engine

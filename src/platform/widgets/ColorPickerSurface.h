#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/ui/PointerClickHandler.h"
#include "platform/ui/UiDrawable.h"
#include "platform/widgets/ColorPicker.h"

namespace engine {

/// One part of the colour picker's look, on a UI element: the saturation/value square (saturation
/// left to right, value bottom to top, in the picker's hue) or the hue strip (red at the top
/// round to red at the bottom). A tap on it sets the picker's colour there, raising its
/// colour-changed event; renderers draw the gradient and mark the current colour. Taps land on
/// the element's own Graphic (a clear Image does).
class ColorPickerSurface : public Component, public PointerClickHandler, public UiDrawable {
 public:
  enum class Part { SaturationValue, Hue };

  Ref<ColorPicker> picker;
  Part part = Part::SaturationValue;

  /// Sets the picker's colour at the tapped point.
  void onPointerClick(Vector2 screenPoint) override;
  bool acceptsClicks() const override { return isActiveAndEnabled() && static_cast<bool>(picker); }
  /// Returns where the current colour sits in the element, 0 to 1 across and up.
  Vector2 marker() const;
  /// Appends the gradient in the picker's hue (or the hue strip) and the current colour's mark.
  void emit(const UiPaintContext& context, std::vector<UiPrimitive>& out) const override;
};

}  // namespace engine

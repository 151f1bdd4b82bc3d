/*
 * Switches a UI element between its built layout and one placement per phone or tablet form. The
 * built values are captured once, before apply() first changes anything, and serve both as the
 * fallback layout and as the size for placements that give none. Scale and banner clearance are
 * passed on to the sibling components that manage them, where present.
 */
#include "ui/FormPlacement.h"

#include "platform/ads_sdk/BannerClearance.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui/OnClickCanvasButton.h"

namespace Ravelin {

// A form other than these three matches no line, so its placement is dropped.
void FormPlacement::set(LayoutForm form, const Placement& placement) {
  if (form == LayoutForm::PhoneLandscape) landscape_ = placement;
  if (form == LayoutForm::PhonePortrait) portrait_ = placement;
  if (form == LayoutForm::Tablet) tablet_ = placement;
}

void FormPlacement::awake() { remember(); }

// Runs from both awake() and apply(), so the capture holds whichever comes first. The flag is set
// only once a RectTransform is found, so an early call without one can be retried.
void FormPlacement::remember() {
  if (remembered_) return;
  const engine::RectTransform* rect = gameObject().getComponent<engine::RectTransform>();
  if (!rect) return;
  remembered_ = true;
  builtAnchorMin_ = rect->anchorMin();
  builtAnchorMax_ = rect->anchorMax();
  builtPosition_ = rect->anchoredPosition();
  builtSize_ = rect->sizeDelta();
  // Only x is kept, since rest() writes one value to both x and y.
  builtScale_ = transform().localScale().x;
}

void FormPlacement::rest(float scale) {
  // A pop button owns its scale while it pops; it rests at this one.
  if (auto* pop = gameObject().getComponent<Utilities::OnClickCanvasButton>()) {
    pop->setRestingScale(scale);
  } else {
    transform().setLocalScale({scale, scale, 1.0f});
  }
}

void FormPlacement::apply(LayoutForm form) {
  remember();
  engine::RectTransform* rect = gameObject().getComponent<engine::RectTransform>();
  if (!rect) return;
  // The nullopt branch makes this a temporary copy, which the reference keeps alive until the
  // function returns.
  const std::optional<Placement>& chosen = form == LayoutForm::PhoneLandscape  ? landscape_
                                           : form == LayoutForm::PhonePortrait ? portrait_
                                           : form == LayoutForm::Tablet        ? tablet_
                                                                               : std::nullopt;
  auto* clearance = gameObject().getComponent<engine::BannerClearance>();
  if (!chosen) {
    rect->setAnchorMin(builtAnchorMin_);
    rect->setAnchorMax(builtAnchorMax_);
    rect->setAnchoredPosition(builtPosition_);
    rect->setSizeDelta(builtSize_);
    rest(builtScale_);
    if (clearance) {
      clearance->setResting(builtPosition_);
      clearance->setEnabled(true);
    }
    return;
  }
  rect->setAnchorMin(chosen->anchor);
  rect->setAnchorMax(chosen->anchor);
  rect->setAnchoredPosition(chosen->position);
  rect->setSizeDelta(chosen->size.value_or(builtSize_));
  rest(chosen->scale);
  if (clearance) {
    clearance->setResting(chosen->position);
    clearance->setEnabled(chosen->belowBanner);
  }
}

}  // namespace Ravelin

#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Vector2.h"
#include "ui/LayoutForm.h"

namespace Ravelin {

/// Where a UI element sits in one layout form: pinned to `anchor` of its parent (fractions), its
/// centre `position` units from that point, `size` units (none: as built), its Transform scaled
/// by `scale` (a pop button rests and pops at it), and whether it keeps clear of the
/// banner's band (moved down by it, as a top row is).
struct Placement {
  /// Places the centre `position` units from `anchor`, scaled by `scale`.
  explicit Placement(engine::Vector2 position = {}, float scale = 1.0f, engine::Vector2 anchor = {0.5f, 0.5f})
      : anchor(anchor), position(position), scale(scale) {}
  /// Returns this placement with the size `units`.
  Placement sized(engine::Vector2 units) const {
    Placement copy = *this;
    copy.size = units;
    return copy;
  }
  /// Returns this placement moved down by the banner's band.
  Placement belowTheBanner() const {
    Placement copy = *this;
    copy.belowBanner = true;
    return copy;
  }

  engine::Vector2 anchor;
  engine::Vector2 position;
  std::optional<engine::Vector2> size;
  float scale;
  bool belowBanner = false;
};

/// Holds an element's placements for the phone and tablet forms and applies the one the screen's form asks
/// for; the reference form restores the element as it was built.
class FormPlacement : public engine::Component {
 public:
  /// Sets the placement used in `form`; the reference form's is always the built one.
  void set(LayoutForm form, const Placement& placement);
  /// Moves the element to its placement for `form` (the built one when it has none for it).
  void apply(LayoutForm form);

  /// Remembers the element as built.
  void awake() override;

 private:
  void remember();
  void rest(float scale);

  std::optional<Placement> landscape_;
  std::optional<Placement> portrait_;
  std::optional<Placement> tablet_;
  bool remembered_ = false;
  engine::Vector2 builtAnchorMin_;
  engine::Vector2 builtAnchorMax_;
  engine::Vector2 builtPosition_;
  engine::Vector2 builtSize_;
  float builtScale_ = 1.0f;
};

}  // namespace Ravelin

#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/ui/Arrow.h"
#include "platform/ui/Text.h"
#include "scenes/ShownObjective.h"

/// The HUD's guidance: an arrow turned towards where the level sends the player next (the next
/// checkpoint, then the parking zone once it shows), as seen from the vehicle, with the ground
/// distance under it ("42 m"). Both hide in free mode and whenever nothing is left to reach.
class GuidanceArrow : public engine::Component {
 public:
  engine::Ref<engine::Arrow> arrow;
  engine::Ref<engine::Text> distanceText;

  /// Turns the arrow and writes the distance for this frame.
  void update() override;

  /// Returns the heading of `target` from a vehicle at `from` facing `forward`, in degrees
  /// clockwise from straight ahead (-180 to 180), on the ground plane.
  static float bearing(engine::Vector3 from, engine::Vector3 forward, engine::Vector3 target);
  /// Returns the ground distance in whole metres as the HUD writes it: "42 m".
  static std::string distanceLabel(float metres);

 private:
  void show(bool shown);

  std::optional<ShownObjective> objective_;  // made once the level has started
};

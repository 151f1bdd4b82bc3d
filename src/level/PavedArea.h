#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Vector3.h"

/// Marks its object (a unit cube as drawn, scaled and placed over loose ground: a lot's asphalt)
/// as paved: a tyre inside its box over the ground is on hard ground, whatever collider holds it
/// up (the lot is only drawn; the loose ground below carries the car).
class PavedArea : public engine::Component {
 public:
  /// Returns whether the world point `p` (metres) lies over an active paved area.
  static bool covers(engine::Vector3 p);

  void onEnable() override;
  void onDisable() override;
};

#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Vector3.h"

/// Marks its object (a unit cube as drawn, scaled and placed over loose ground: a lot's asphalt)
/// as paved: a tyre inside its box over the ground is on hard ground, whatever collider holds it
/// up (the lot is only drawn; the loose ground below carries the car), and marks on it are drawn on its top.
class PavedArea : public engine::Component {
 public:
  /// Returns the world height (metres) of the top of the active paved area the world point `p`
  /// lies over, where marks are drawn; nullopt over none.
  static std::optional<float> topUnder(engine::Vector3 p);

  void onEnable() override;
  void onDisable() override;
};

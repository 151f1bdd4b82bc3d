#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace engine {

/// A directional light (the sun): it shines along its object's forward axis, with `color` times
/// `intensity`, and casts the world's shadows when `shadows` is on. The first active and enabled
/// one lights the world; with none, a default sun from above does.
class Light : public Component {
 public:
  /// Returns every active and enabled light, in the order they became so.
  static const std::vector<Light*>& enabledLights();

  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  /// Returns the brightness multiplier (1 = the colour as given).
  float intensity() const { return intensity_; }
  void setIntensity(float intensity) { intensity_ = intensity; }
  bool shadows() const { return shadows_; }
  void setShadows(bool on) { shadows_ = on; }

  void onEnable() override;
  void onDisable() override;

 private:
  Color color_ = Color::white();
  float intensity_ = 1.0f;
  bool shadows_ = true;
};

}  // namespace engine

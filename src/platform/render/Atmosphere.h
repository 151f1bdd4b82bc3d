#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace engine {

/// An environment's air: while it is active and enabled, its hemisphere ambient light and
/// distance fog are the scene's (RenderSettings). Put one on each environment's root, so
/// activating the environment brings its look along.
class Atmosphere : public Component {
 public:
  Color ambientSky{0.55f, 0.62f, 0.72f, 1.0f};
  Color ambientGround{0.32f, 0.3f, 0.27f, 1.0f};
  float fogStart = 0.0f;  // metres from the camera; an end not beyond the start: no fog
  float fogEnd = 0.0f;

  void onEnable() override;
};

}  // namespace engine

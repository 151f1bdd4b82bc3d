#pragma once

#include <memory>

#include "platform/core/Color.h"
#include "platform/render/Material.h"

namespace engine {

/// Scene-wide render settings: the skybox, the hemisphere ambient light and the distance fog.
/// They belong to the run and return to their defaults when it ends.
class RenderSettings {
 public:
  /// Returns the skybox material; null when none is set.
  static std::shared_ptr<Material> skybox();
  /// Sets the skybox material drawn behind everything: its main texture is a vertical gradient
  /// (top row overhead, middle row at the horizon) tinted by its colour; without a texture the
  /// sky is its colour alone.
  static void setSkybox(std::shared_ptr<Material> material);

  /// Returns the ambient light from above (surfaces facing up get all of it).
  static Color ambientSkyColor();
  /// Returns the ambient light from below (surfaces facing down get all of it).
  static Color ambientGroundColor();
  /// Sets the hemisphere ambient light; sideways surfaces get the mean of the two.
  static void setAmbient(Color sky, Color ground);

  /// Returns the distance in metres from the camera where fog starts; 0 with the fog off.
  static float fogStart();
  /// Returns the distance in metres where the fog hides everything in the sky's horizon colour.
  static float fogEnd();
  /// Sets the fog's start and end (metres from the camera); an end not beyond the start turns
  /// the fog off.
  static void setFog(float start, float end);
};

}  // namespace engine

#pragma once

#include <memory>

#include "platform/render/Material.h"

namespace engine {

/// Scene-wide render settings. The skybox belongs to the run and is cleared when it ends.
class RenderSettings {
 public:
  /// Returns the skybox material; null when none is set.
  static std::shared_ptr<Material> skybox();
  /// Sets the skybox material drawn behind everything.
  static void setSkybox(std::shared_ptr<Material> material);
};

}  // namespace engine

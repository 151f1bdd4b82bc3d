#pragma once

#include <memory>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Texture.h"

/// A scenery material that gets one of its candidate textures at level start.
struct RandomTextureGenerator {
  std::shared_ptr<engine::Material> material;
  std::vector<std::shared_ptr<engine::Texture>> textures;
};

#pragma once

#include <memory>
#include <vector>

#include "level/Environment_Type.h"
#include "level/RandomTextureGenerator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

/// One environment of the gameplay scene: terrain root, ground texture, sky and scenery textures.
struct EnvironmentSelection {
  Environment_Type environment_Type = Environment_Type::Green_Track;  // descriptive only
  engine::Ref<engine::GameObject> environment;
  std::shared_ptr<engine::Texture> fieldTexture;  // goes on the shared ground material
  bool isRandomSkybox = false;                    // pick from GameController::skyboxesMat
  bool isSpecificSkybox = false;                  // use `skybox` (when not random)
  std::shared_ptr<engine::Material> skybox;
  std::vector<RandomTextureGenerator> randomTextureGenerator;
};

#pragma once

#include <memory>

#include "platform/render/Material.h"

/// The shared materials levels and their dressing are drawn with, textured from assets/textures.
/// Built once on first use; nothing changes them afterwards (copy one before changing it).
struct WorldMaterials {
  std::shared_ptr<engine::Material> checkpoint, checkpointFrame, checkpointBanner;
  std::shared_ptr<engine::Material> bayLine, bayLineAligned, bayPad, bayFill;
  std::shared_ptr<engine::Material> obstacle, wood, brick, metal, concrete, cone, barrier, parkedCar;
  std::shared_ptr<engine::Material> asphalt, kerb, paint, fencePost, fenceRail;
  std::shared_ptr<engine::Material> trunk, leaves, darkLeaves, cactus, desertRock, building, roof, window;
  std::shared_ptr<engine::Material> countdownBoard, countdownDigit;

  /// Returns the materials.
  static const WorldMaterials& get();
};

#pragma once

#include <array>

#include <glm/glm.hpp>

namespace engine {

/// The six planes of a view-projection's visible volume, for culling boxes that can't be seen.
class ViewFrustum {
 public:
  /// Takes the planes from `viewProjection` (world to GL clip space).
  explicit ViewFrustum(const glm::mat4& viewProjection);
  /// Returns whether any part of the world box `min`..`max` may be inside (conservative: a box
  /// near a corner may pass though it is outside).
  bool mayContain(const glm::vec3& min, const glm::vec3& max) const;

 private:
  std::array<glm::vec4, 6> planes_;  // inside where dot(plane.xyz, p) + plane.w >= 0
};

}  // namespace engine

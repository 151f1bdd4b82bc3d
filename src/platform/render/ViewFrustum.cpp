#include "platform/render/ViewFrustum.h"

namespace engine {

ViewFrustum::ViewFrustum(const glm::mat4& m) {
  const glm::mat4 t = glm::transpose(m);  // rows of m as columns
  planes_ = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
}

bool ViewFrustum::mayContain(const glm::vec3& min, const glm::vec3& max) const {
  for (const glm::vec4& p : planes_) {
    // The box corner furthest along the plane's normal.
    const glm::vec3 corner(p.x >= 0 ? max.x : min.x, p.y >= 0 ? max.y : min.y, p.z >= 0 ? max.z : min.z);
    if (glm::dot(glm::vec3(p), corner) + p.w < 0) return false;
  }
  return true;
}

}  // namespace engine

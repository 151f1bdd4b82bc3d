#pragma once

#include <glm/glm.hpp>

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"

namespace engine {

class Camera;
class Transform;

/// The renderer's conversions from the engine's model to GL maths, in one place.
namespace world_space {

inline glm::vec3 toGlm(Vector3 v) { return {v.x, v.y, v.z}; }
/// Returns the local-to-world matrix in the engine's own (left-handed) space.
glm::mat4 localToWorld(const Transform& transform);
/// Returns the camera's view-projection from engine world space to GL clip space; the one place
/// the left-handed engine space meets OpenGL's right-handed one (the view mirrors Z).
glm::mat4 viewProjectionOf(const Camera& camera, float aspect);
/// Returns a colour as given (sRGB) in linear light, where lighting adds up.
glm::vec3 linear(Color c);

}  // namespace world_space
}  // namespace engine

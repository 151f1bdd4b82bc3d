/*
 * Casts a camera ray through a screen pixel and solves for where it crosses height zero.
 */
#include "scenes/GroundRay.h"

#include <cmath>
#include <numbers>

#include "platform/core/Transform.h"

std::optional<engine::Vector3> groundPoint(const engine::Transform& camera, float fovDegrees,
                                           engine::Vector2 screenPoint, engine::Vector2 screenSize) {
  if (screenSize.x <= 0.0f || screenSize.y <= 0.0f) return std::nullopt;
  // Dividing by 360 instead of 180 halves the angle: 60 degrees gives tan 30, about 0.577.
  const float halfHeight = std::tan(fovDegrees * std::numbers::pi_v<float> / 360.0f);
  const float halfWidth = halfHeight * screenSize.x / screenSize.y;
  // Maps pixels to -1..1: on an 800-pixel width, 0 gives -1, 400 gives 0.
  const float across = 2.0f * screenPoint.x / screenSize.x - 1.0f;
  const float upward = 2.0f * screenPoint.y / screenSize.y - 1.0f;
  const engine::Vector3 direction =
      camera.forward() + camera.right() * (across * halfWidth) + camera.up() * (upward * halfHeight);
  const engine::Vector3 origin = camera.position();
  // Rays nearly level with the ground meet it beyond any level; treat them as missing it.
  if (direction.y > -1e-4f) return std::nullopt;
  const float t = -origin.y / direction.y;
  // Negative when the camera is already below the ground, looking down.
  if (t < 0.0f) return std::nullopt;
  return origin + direction * t;
}

#pragma once

#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleFactory.h"

namespace vehicle_test {

/// Creates a static box whose top face is at `top`, spanning `size` (x, y, z) around `centreXZ`.
inline engine::GameObject& block(const char* name, engine::Vector3 size, float top,
                                 float centreX = 0.0f, float centreZ = 0.0f) {
  engine::GameObject& go = engine::GameObject::create(name);
  go.transform().setPosition({centreX, top - size.y * 0.5f, centreZ});
  go.addComponent<engine::BoxCollider>().setSize(size);
  return go;
}

/// Creates flat ground 400 x 400 m with its surface at y = 0.
inline engine::GameObject& flatGround() { return block("Ground", {400, 2, 400}, 0.0f); }

/// Returns the heading over the ground in degrees: 0 along +Z, positive towards +X (right).
inline float headingOf(const engine::Transform& t) {
  const engine::Vector3 f = t.forward();
  return std::atan2(f.x, f.z) * 180.0f / std::numbers::pi_v<float>;
}

/// Returns how upright an object is: 1 level, 0 on its side, -1 on its roof.
inline float uprightness(const engine::Transform& t) { return t.up().y; }

inline engine::Rigidbody& bodyOf(engine::VehicleController& v) {
  return *v.gameObject().getComponent<engine::Rigidbody>();
}

}  // namespace vehicle_test

#pragma once

#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Vector3.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace physics_test {

/// A fresh run without gravity, with builders for the boxes the crash tests are made of.
class PhysicsFixture : public testing_support::EngineFixture {
 protected:
  PhysicsFixture();

  static constexpr float kStep = 0.02f;  // s, the fixed physics step

  /// Returns a static solid box of `size` metres at `position`.
  static engine::GameObject& solidBox(const std::string& name, engine::Vector3 position,
                                      engine::Vector3 size = engine::Vector3::one());
  /// Returns a static trigger box of `size` metres at `position`.
  static engine::GameObject& triggerBox(const std::string& name, engine::Vector3 position,
                                        engine::Vector3 size = engine::Vector3::one());
  /// Returns the body of a new 1 m box of `mass` kg at `position`, under `parent` when given.
  static engine::Rigidbody& bodyBox(const std::string& name, engine::Vector3 position,
                                    float mass = 1.0f, engine::Transform* parent = nullptr);
  /// Runs frames until `done` holds, at most `maxSeconds` of real time; returns whether it held.
  bool runUntil(const std::function<bool()>& done, double maxSeconds = 3.0);
};

}  // namespace physics_test

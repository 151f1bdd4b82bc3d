#pragma once

// Small builders and a notification recorder shared by the physics tests.

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace physics_test {

/// One physics step per frame: frames of exactly the fixed step.
constexpr double kStep = 0.02;

/// Makes an object with a box collider of `size` at `position`; with `mass` > 0 a Rigidbody too.
inline engine::GameObject& box(const std::string& name, engine::Vector3 position, engine::Vector3 size,
                               float mass = 0.0f, engine::Transform* parent = nullptr) {
  engine::GameObject& go = engine::GameObject::create(name, parent);
  go.transform().setPosition(position);
  go.addComponent<engine::BoxCollider>().setSize(size);
  if (mass > 0.0f) go.addComponent<engine::Rigidbody>().setMass(mass);
  return go;
}

/// Makes a static trigger box.
inline engine::GameObject& triggerBox(const std::string& name, engine::Vector3 position, engine::Vector3 size) {
  engine::GameObject& go = box(name, position, size);
  go.getComponent<engine::BoxCollider>()->setIsTrigger(true);
  return go;
}

/// Records the physics notifications its object hears as "hook:other-collider-object" lines.
class Recorder : public engine::Component {
 public:
  std::vector<std::string> lines;
  std::vector<engine::Collision> collisions;
  std::vector<float> jointBreaks;

  void onTriggerEnter(engine::Collider& other) override { lines.push_back("enter:" + other.gameObject().name()); }
  void onTriggerStay(engine::Collider& other) override { lines.push_back("stay:" + other.gameObject().name()); }
  void onTriggerExit(engine::Collider& other) override { lines.push_back("exit:" + other.gameObject().name()); }
  void onCollisionEnter(const engine::Collision& c) override {
    lines.push_back("collide:" + c.gameObject->name());
    collisions.push_back(c);
  }
  void onCollisionExit(const engine::Collision& c) override { lines.push_back("part:" + c.gameObject->name()); }
  void onJointBreak(float force) override { jointBreaks.push_back(force); }

  /// Returns how many lines equal `line`.
  int count(const std::string& line) const {
    int n = 0;
    for (const auto& l : lines) n += l == line;
    return n;
  }
};

}  // namespace physics_test

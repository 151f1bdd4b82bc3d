/*
 * Sets up a world without gravity, so that bodies move only as a test makes them, and builds the
 * boxes that collide in it. The builders only create objects; time passes when the test runs
 * frames, for instance through runUntil.
 */
#include "support/PhysicsFixture.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"

namespace physics_test {

PhysicsFixture::PhysicsFixture() { engine::Physics::setGravity(engine::Vector3::zero()); }

engine::GameObject& PhysicsFixture::solidBox(const std::string& name, engine::Vector3 position,
                                             engine::Vector3 size) {
  engine::GameObject& box = engine::GameObject::create(name);
  box.transform().setPosition(position);
  box.addComponent<engine::BoxCollider>().setSize(size);
  return box;
}

engine::GameObject& PhysicsFixture::triggerBox(const std::string& name, engine::Vector3 position,
                                               engine::Vector3 size) {
  // No frame runs between the two steps, so the box is never simulated as a solid one.
  engine::GameObject& box = solidBox(name, position, size);
  box.getComponent<engine::BoxCollider>()->setIsTrigger(true);
  return box;
}

engine::Rigidbody& PhysicsFixture::bodyBox(const std::string& name, engine::Vector3 position,
                                           float mass, engine::Transform* parent) {
  engine::GameObject& box = engine::GameObject::create(name, parent);
  box.transform().setPosition(position);
  box.addComponent<engine::BoxCollider>();
  auto& body = box.addComponent<engine::Rigidbody>();
  body.setMass(mass);
  return body;
}

bool PhysicsFixture::runUntil(const std::function<bool()>& done, double maxSeconds) {
  // The cast drops part frames and the 1 makes up for it: 1.01 s is 60.6 frames, cut to 60, so 61
  // may run.
  const int maxFrames = static_cast<int>(maxSeconds / kFrame) + 1;
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    runFrames(1);
  }
  // Counts a condition that came true in the very last frame.
  return done();
}

}  // namespace physics_test

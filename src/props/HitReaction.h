#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Vector3.h"

/// An obstacle with its own rigid body that kicks the player's vehicle (and, if asked, itself)
/// along fixed world directions when the vehicle hits it or enters its trigger volume. Pushes
/// are direction * factor, never normalised nor turned by the obstacle or the contact.
class HitReaction : public engine::Component {
 public:
  std::string PlayerTag = "Player";  // tag of the player's vehicle
  bool PlayerShowReaction = true;    // push the vehicle on a hit
  int playerHitForce = 30;           // factor on playerHitDirection
  engine::Vector3 playerHitDirection{10.0f, 10.0f, 10.0f};     // world space
  int playerHitTorque = 10;                                    // factor on playerHitTorqueDirection
  engine::Vector3 playerHitTorqueDirection{0.0f, 0.0f, 0.0f};  // world axis
  bool ObjectShowReaction = false;                             // push the obstacle itself on a hit
  int objectHitForce = 30;                                     // factor on objectHitDirection
  engine::Vector3 objectHitDirection{10.0f, 10.0f, 10.0f};  // world space

  /// Gives the object the rigid body this component needs, when it has none.
  void awake() override;
  /// Kicks the other party's own body with an impulse force and torque (N*s), then pushes the
  /// obstacle as an acceleration (m/s^2 over one step). Missing bodies log error lines.
  void showReaction(const engine::Collision& other);
  /// Pushes the body of the entering collider's own object with a continuous force (N over one
  /// step), no torque, then pushes the obstacle with a "collided object name is : " line.
  void showReaction(engine::Collider& other);

  /// Runs the collision reaction when the vehicle (tagged PlayerTag) hits the obstacle.
  void onCollisionEnter(const engine::Collision& collision) override;
  /// Runs the trigger reaction when the vehicle (tagged PlayerTag) enters the volume.
  void onTriggerEnter(engine::Collider& other) override;

 private:
  void pushSelf();
};

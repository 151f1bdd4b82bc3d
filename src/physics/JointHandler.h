#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/HingeJoint.h"

/// Turns a jointed piece (a door, a panel) into a free wreck part once every joint it had on its
/// first frame has broken: detaches it from its parent in place, gives it a convex mesh collider
/// from its own mesh (none when it has no mesh) and logs "Door Seperated". Happens once.
class JointHandler : public engine::Component {
 public:
  /// Records the fixed and hinge joint on this object.
  void start() override;
  /// Separates the piece in the first physics step in which its recorded joints are all gone.
  void fixedUpdate() override;

 private:
  void separate();

  engine::Ref<engine::HingeJoint> hingeJoint;
  engine::Ref<engine::FixedJoint> fixedJoint;
  bool hasFixedJointInStart = false;
  bool hasHingeJointInStart = false;
  bool isSeperated = false;
};

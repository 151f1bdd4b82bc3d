/*
 * Watches the joints found at start and, in the physics step where the last is gone, turns the
 * piece into a free part. Joints added later are not tracked.
 */
#include "physics/JointHandler.h"

#include "physics/ConvexCollider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/MeshFilter.h"

namespace {

// A broken joint is freed only at the end of the frame; until then getComponent already skips it.
template <class J>
bool isGone(const engine::Ref<J>& joint, const engine::GameObject& owner) {
  return !joint || owner.getComponent<J>() != joint.get();
}

}  // namespace

void JointHandler::start() {
  fixedJoint = gameObject().getComponent<engine::FixedJoint>();
  hasFixedJointInStart = fixedJoint != nullptr;
  hingeJoint = gameObject().getComponent<engine::HingeJoint>();
  hasHingeJointInStart = hingeJoint != nullptr;
}

void JointHandler::fixedUpdate() {
  if (isSeperated) return;
  // A joint type missing at start counts as loose, so a piece with just a hinge waits for the
  // hinge alone, and one with neither separates on its first check.
  const bool fixedLoose = !hasFixedJointInStart || isGone(fixedJoint, gameObject());
  const bool hingeLoose = !hasHingeJointInStart || isGone(hingeJoint, gameObject());
  if (fixedLoose && hingeLoose) separate();
}

void JointHandler::separate() {
  // Set first and never cleared, so later steps return early.
  isSeperated = true;
  transform().setParent(nullptr, true);
  auto* filter = gameObject().getComponent<engine::MeshFilter>();
  if (filter && filter->sharedMesh()) addConvexCollider(*filter);
  engine::Log::info("Door Seperated");
}

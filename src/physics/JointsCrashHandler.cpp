#include "physics/JointsCrashHandler.h"

#include <string>

#include "level/GameController.h"
#include "physics/ConvexCollider.h"
#include "platform/core/Log.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshFilter.h"

void JointsCrashHandler::start() { getCurrentData(); }

void JointsCrashHandler::fixedUpdate() { checkJoints(); }

void JointsCrashHandler::getCurrentData() {
  propsDefiners.clear();
  const engine::Ref<GameController> controller = GameController::Instance();
  if (!controller) {
    engine::Log::error("JointsCrashHandler: GameController Missing!!! No vehicle parts watched");
    return;
  }
  // The vehicle the controller chose, so a stored choice it had to correct agrees here too.
  const engine::Ref<engine::GameObject>& vehicle = controller->currentVehicle;
  if (!vehicle) {
    engine::Log::error("JointsCrashHandler: GameController drives no vehicle; no vehicle parts watched");
    return;
  }
  for (PropsDefiner* marker : vehicle->getComponentsInChildren<PropsDefiner>()) {
    if (marker->enabled()) propsDefiners.emplace_back(marker);
  }
}

void JointsCrashHandler::checkJoints() {
  // A separation re-collects the list, so the loose parts are gathered first; almost every step
  // finds none and allocates nothing.
  std::vector<engine::Ref<PropsDefiner>> loose;
  for (const engine::Ref<PropsDefiner>& marker : propsDefiners) {
    if (marker && !marker->gameObject().getComponent<engine::MeshCollider>() && isLoose(*marker)) {
      loose.push_back(marker);
    }
  }
  for (const engine::Ref<PropsDefiner>& marker : loose) {
    // An earlier separation in this pass may have given this part its collider already.
    if (marker && !marker->gameObject().getComponent<engine::MeshCollider>()) {
      seperateBrokenThings(marker->gameObject());
    }
  }
}

void JointsCrashHandler::seperateBrokenThings(engine::GameObject& obj) {
  for (engine::MeshFilter* filter : obj.getComponentsInChildren<engine::MeshFilter>()) {
    if (!filter->sharedMesh()) continue;
    addConvexCollider(*filter);
    break;
  }
  obj.transform().setParent(nullptr, true);
  getCurrentData();
}

bool JointsCrashHandler::isLoose(const PropsDefiner& marker) {
  const engine::GameObject& part = marker.gameObject();
  if (marker.jointsDefiner == JointsDefiner::Fixed_And_Hinge_Joint) {
    return part.getComponent<engine::HingeJoint>() == nullptr;
  }
  return part.getComponent<engine::FixedJoint>() == nullptr;
}

/*
 * After a gameplay or garage scene loads, attaches the screenshot tool to the first enabled camera
 * or to an object above it. One walk up the transform chain both picks that object and gathers the
 * components that move the camera, which a FlyCameraHandOver then receives together with the tool.
 */
#include "app/PhotoMode.h"

#include <memory>
#include <string>
#include <vector>

#include "foundation/PrefsConstants.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/vehicle/FollowCamera.h"
#include "props/UtilitiesRotationHandler.h"
#include "tools/FlyCameraHandOver.h"
#include "tools/ScreenShotScript.h"

PhotoMode& PhotoMode::install() { return engine::Engine::current().addModule(std::make_unique<PhotoMode>()); }

void PhotoMode::sceneLoaded() {
  using Ravelin::PrefsConstants;
  const std::string& scene = engine::Engine::current().activeScene().name();
  if (scene != PrefsConstants::GAMEPLAY_SCENE_NAME() && scene != PrefsConstants::GARAGE_SCENE_NAME()) return;
  const auto& cameras = engine::Camera::enabledCameras();
  if (cameras.empty()) {
    engine::Log::error("Photo mode: the scene '" + scene + "' has no camera for the screenshot tool");
    return;
  }
  engine::GameObject* holder = &cameras.front()->gameObject();
  std::vector<engine::Ref<engine::Component>> movers;
  // The walk goes on to the root, so of several follow cameras the outermost decides the holder. A
  // turntable is only collected and leaves the holder as it is.
  for (engine::Transform* t = &holder->transform(); t; t = t->parent()) {
    engine::GameObject& object = t->gameObject();
    if (auto* follow = object.getComponent<engine::FollowCamera>()) {
      holder = &object;
      movers.emplace_back(follow);
    }
    if (auto* turntable = object.getComponent<Ravelin::Utilities::RotationHandler>()) movers.emplace_back(turntable);
  }
  auto& tool = holder->addComponent<ScreenShotScript>();
  tool.AllowMovement = true;
  auto& handOver = holder->addComponent<FlyCameraHandOver>();
  handOver.tool = engine::Ref<ScreenShotTool>(tool);
  handOver.movers = std::move(movers);
}

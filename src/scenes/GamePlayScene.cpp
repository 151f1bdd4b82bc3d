#include "scenes/GamePlayScene.h"

#include <memory>
#include <string>

#include "ads/AdsHandler.h"
#include "foundation/SoundManager.h"
#include "level/GameController.h"
#include "level/Timer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/FollowCamera.h"
#include "scenes/LevelTable.h"
#include "scenes/MenuWidgets.h"

using engine::GameObject;
using engine::Ref;

namespace {

constexpr int kVehicleCount = 4;

GameObject& child(GameObject& parent, const std::string& name) {
  return GameObject::create(name, &parent.transform());
}

engine::Text& textObject(GameObject& parent, const std::string& name, const std::string& content) {
  auto& text = child(parent, name).addComponent<engine::Text>();
  text.setText(content);
  return text;
}

GameObject& panel(GameObject& canvas, const std::string& name, const std::string& caption) {
  auto& p = child(canvas, name);
  textObject(p, "Caption", caption);
  p.setActive(false);
  return p;
}

std::shared_ptr<engine::Texture> texture(const std::string& name) {
  return std::make_shared<engine::Texture>(name, 256, 256);
}

std::shared_ptr<engine::Material> skybox(const std::string& name) {
  auto m = std::make_shared<engine::Material>(name);
  m->setMainTexture(texture(name + " Texture"));
  return m;
}

EnvironmentSelection environment(GameObject& root, const std::string& name, Environment_Type type,
                                 std::shared_ptr<engine::Material> sky) {
  EnvironmentSelection e;
  e.environment_Type = type;
  e.environment = Ref<GameObject>(child(root, name));
  child(*e.environment, "Ground");
  e.fieldTexture = texture(name + " Ground");
  e.isSpecificSkybox = true;
  e.skybox = std::move(sky);
  RandomTextureGenerator scenery;
  scenery.material = std::make_shared<engine::Material>(name + " Scenery");
  scenery.textures = {texture(name + " Rocks A"), texture(name + " Rocks B")};
  e.randomTextureGenerator.push_back(std::move(scenery));
  return e;
}

}  // namespace

void buildGamePlayScene() {
  auto& manager = GameObject::create("GameManager");
  auto& controller = manager.addComponent<GameController>();
  auto& timer = manager.addComponent<Timer>();
  manager.addComponent<Ravelin::AdsHandler>();
  manager.addComponent<Ravelin::SoundManager>();
  menu_widgets::pauseMenu(manager);
  menu_widgets::backKey(manager, Ravelin::ExitDialogScene::OtherScene);

  auto& canvas = GameObject::create("Canvas");
  timer.TimerText = Ref<engine::Text>(textObject(canvas, "TimerText", "00:00"));
  auto& hurry = child(canvas, "HurryText");
  textObject(hurry, "Caption", "Hurry up!");
  timer.HurryText = Ref<GameObject>(hurry);
  auto& objective = panel(canvas, "ObjectivePanel", "Objective");
  controller.objectiveScreen = Ref<GameObject>(objective);
  controller.objectiveText = Ref<engine::Text>(textObject(objective, "ObjectiveText", ""));
  controller.showObjectiveScreen = true;
  controller.gameCompleteDialog = Ref<GameObject>(panel(canvas, "LevelCompletePanel", "Level Complete"));
  controller.gameFailedDialog = Ref<GameObject>(panel(canvas, "LevelFailedPanel", "Time's Up"));

  auto& environments = GameObject::create("Environments");
  controller.skyboxesMat = {skybox("Clear Sky"), skybox("Evening Sky")};
  controller.environmentSelections = {
      environment(environments, "Green Environment", Environment_Type::Green_Track,
                  controller.skyboxesMat[0]),
      environment(environments, "Desert Environment", Environment_Type::Desert_Track,
                  controller.skyboxesMat[1])};
  controller.fieldMat = std::make_shared<engine::Material>("Field");

  auto& levels = GameObject::create("Levels");
  const auto& table = levelTable();
  for (std::size_t i = 0; i < table.size(); ++i) {
    const LevelSpec& spec = table[i];
    auto& root = child(levels, "Level " + std::to_string(i));
    auto& start = child(root, "Start");
    auto& finish = child(root, "Finish");
    finish.transform().setLocalPosition(spec.checkpoints.empty() ? *spec.parkingZone : spec.checkpoints.back());
    LevelInfo info;
    info.vehiclePosition = Ref<GameObject>(start);
    info.levelTime = spec.levelTime;
    info.parentLevelObject = Ref<GameObject>(root);
    info.environmentType = spec.environment;
    info.objectiveInfo.objectiveText = spec.objective;
    controller.levelInfo.push_back(std::move(info));
  }
  auto& freeArea = GameObject::create("FreeMode");
  child(freeArea, "Start").transform().setLocalPosition({0, 0, -50});
  controller.freeMode.parentLevelObject = Ref<GameObject>(freeArea);
  controller.freeMode.vehiclePosition = Ref<GameObject>(freeArea.transform().child(0)->gameObject());

  auto& vehicles = GameObject::create("Vehicles");
  for (int i = 0; i < kVehicleCount; ++i) {
    auto& v = child(vehicles, "Vehicle " + std::to_string(i));
    v.setTag("Player");
    v.setLayer(engine::Layers::kVehicle);
    controller.vehicleArray.push_back(Ref<GameObject>(v));
  }
  auto& followCamera = GameObject::create("VehicleCamera");
  followCamera.addComponent<engine::FollowCamera>();
  child(followCamera, "Camera").addComponent<engine::Camera>();
}

#include "scenes/GamePlayScene.h"

#include <memory>
#include <string>

#include "level/CarControls.h"
#include "level/GameController.h"
#include "level/Timer.h"
#include "menus/ExitDialogButtonHandler.h"
#include "physics/JointsCrashHandler.h"
#include "physics/PropsDefiner.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/vehicle/FollowCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleFactory.h"
#include "scenes/GameplayHud.h"
#include "scenes/LevelContent.h"
#include "scenes/LevelTable.h"
#include "scenes/MenuWidgets.h"
#include "scenes/SceneShapes.h"
#include "scenes/UiHelpersWiring.h"
#include "scenes/VehicleRoster.h"

using engine::GameObject;
using engine::Ref;

namespace {

constexpr float kGroundSize = 700.0f;  // metres a side; every level fits with room to spare

std::shared_ptr<engine::Texture> texture(const std::string& name) {
  return std::make_shared<engine::Texture>(name, 256, 256);
}

// Its colour is what shows until sky textures have pixels; white HUD text stays readable on it.
std::shared_ptr<engine::Material> skybox(const std::string& name, engine::Color color) {
  auto material = std::make_shared<engine::Material>(name);
  material->setMainTexture(texture(name + " Texture"));
  material->setColor(color);
  return material;
}

// One environment: the ground everyone drives on, its scenery and its sky.
EnvironmentSelection environment(GameObject& parent, const std::string& name, Environment_Type type,
                                 std::shared_ptr<engine::Material> field,
                                 std::shared_ptr<engine::Material> sky, engine::Color rocks) {
  auto& root = GameObject::create(name, &parent.transform());
  SceneShapes::cube(&root, "Ground", {0, -0.5f, 0}, {kGroundSize, 1, kGroundSize}, field);
  auto scenery = SceneShapes::paint(name + " Scenery", rocks);
  for (int i = 0; i < 8; ++i) {
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    SceneShapes::cube(&root, "Rock " + std::to_string(i), {side * 120.0f, 3, -150.0f + i * 60.0f},
                      {12, 6.0f + i, 10}, scenery, SceneShapes::Body::None, i * 25.0f);
  }
  EnvironmentSelection selection;
  selection.environment_Type = type;
  selection.environment = Ref<GameObject>(root);
  selection.fieldTexture = texture(name + " Ground");
  selection.isSpecificSkybox = true;
  selection.skybox = std::move(sky);
  RandomTextureGenerator dressing;
  dressing.material = scenery;
  dressing.textures = {texture(name + " Rocks A"), texture(name + " Rocks B")};
  selection.randomTextureGenerator.push_back(std::move(dressing));
  return selection;
}

// A roof box on a fixed joint that a hard crash tears off; JointsCrashHandler then sets it loose.
void roofBox(engine::VehicleController& vehicle, const RosterVehicle& entry) {
  auto& chassis = vehicle.gameObject();
  const engine::Transform* shell = chassis.transform().find("Body");
  const float roof = shell ? shell->localPosition().y + shell->localScale().y / 2 : entry.body.y;
  auto& box = SceneShapes::cube(&chassis, "Roof Box", {0, roof + 0.15f, -0.3f},
                                {entry.body.x * 0.6f, 0.3f, entry.body.z * 0.35f},
                                SceneShapes::paint("Roof Box", {0.1f, 0.1f, 0.1f, 1}));
  box.setTag(chassis.tag());
  box.setLayer(chassis.layer());
  box.addComponent<engine::Rigidbody>().setMass(20.0f);
  auto& joint = box.addComponent<engine::FixedJoint>();
  joint.setConnectedBody(Ref<engine::Rigidbody>(*chassis.getComponent<engine::Rigidbody>()));
  joint.setBreakForce(6000.0f);
  joint.setBreakTorque(4000.0f);
  box.addComponent<PropsDefiner>();
}

// The free-roaming area: open ground with a few things to play with.
void freeArea(GameController& controller) {
  // Laid out like a level, from the start at the root's origin, so its area is found the same way.
  auto& root = GameObject::create("FreeMode");
  root.transform().setLocalPosition({0, 0, -40});
  auto& start = GameObject::create("Start", &root.transform());
  LevelLayout area{};
  area.props = {{PropKind::Ramp, {0, 0, 40}},          {PropKind::Ramp, {20, 0, 70}, 90},
                {PropKind::Turntable, {-25, 0, 50}},  {PropKind::Spring, {25, 0, 30}},
                {PropKind::PushingObstacle, {-10, 0, 80}}, {PropKind::Fan, {10, 0, 100}}};
  int number = 0;
  for (const PropPlacement& prop : area.props) LevelContent::buildProp(root, prop, number++);
  LevelContent::bound(root, drivableArea(area), start, nullptr, nullptr);
  root.setActive(false);  // only free mode shows it
  controller.freeMode.objectiveText =
      "Free mode: no clock and no targets.\nDrive where you like and try the ramps and props.";
  controller.freeMode.parentLevelObject = Ref<GameObject>(root);
  controller.freeMode.vehiclePosition = Ref<GameObject>(start);
}

}  // namespace

void buildGamePlayScene() {
  GameObject& managers = menu_widgets::managers();
  auto& controller = managers.addComponent<GameController>();
  Ref<GameController> controllerRef(controller);
  auto& timer = managers.addComponent<Timer>();
  auto& carControls = managers.addComponent<CarControls>();
  managers.addComponent<JointsCrashHandler>();
  menu_widgets::backKey(managers, Ravelin::ExitDialogScene::OtherScene);
  ui_helpers_wiring::mediationBridge();
  ui_helpers_wiring::screenLayoutSwitch();

  GameplayHud hud = GameplayHud::build();
  menu_widgets::pauseMenu(managers, hud.hud);
  timer.TimerText = Ref<engine::Text>(hud.timerText);
  timer.HurryText = Ref<GameObject>(hud.hurryText);
  controller.objectiveScreen = Ref<GameObject>(hud.objectivePanel);
  controller.objectiveText = Ref<engine::Text>(hud.objectiveText);
  controller.showObjectiveScreen = true;
  hud.objectiveOkButton.onClick.add(controllerRef, &GameController::objectiveOkClickListener);
  controller.gameCompleteDialog = Ref<GameObject>(hud.levelCompletePanel);
  controller.gameFailedDialog = Ref<GameObject>(hud.levelFailedPanel);
  hud.resetButton.onClick.add(controllerRef, &GameController::resetCar);
  carControls.steerIcon = Ref<GameObject>(hud.steerIcon);
  carControls.tiltIcon = Ref<GameObject>(hud.tiltIcon);
  carControls.arrowIcon = Ref<GameObject>(hud.arrowIcon);
  hud.changeControlsButton.onClick.add(Ref<CarControls>(carControls), &CarControls::changeControls);

  auto& environments = GameObject::create("Environments");
  controller.fieldMat = std::make_shared<engine::Material>("Field");
  // Darker than the light touch controls and the checkpoints, so both stand out on it.
  controller.fieldMat->setColor({0.42f, 0.42f, 0.4f, 1});
  controller.skyboxesMat = {skybox("Clear Sky", {0.45f, 0.63f, 0.85f, 1}),
                            skybox("Evening Sky", {0.78f, 0.5f, 0.38f, 1})};
  controller.environmentSelections = {
      environment(environments, "Green Environment", Environment_Type::Green_Track,
                  controller.fieldMat, controller.skyboxesMat[0], {0.35f, 0.45f, 0.3f, 1}),
      environment(environments, "Desert Environment", Environment_Type::Desert_Track,
                  controller.fieldMat, controller.skyboxesMat[1], {0.8f, 0.6f, 0.4f, 1})};

  auto& levels = GameObject::create("Levels");
  const LevelContent::Wiring wiring{controllerRef, Ref<engine::Image>(hud.parkingIndicator)};
  const auto& table = levelTable();
  for (std::size_t i = 0; i < table.size(); ++i) {
    controller.levelInfo.push_back(
        LevelContent::build(levels, static_cast<int>(i), table[i], wiring));
  }
  freeArea(controller);

  auto& vehicles = GameObject::create("Vehicles");
  for (const RosterVehicle& entry : vehicleRoster()) {
    auto& vehicle = engine::VehicleFactory::create(entry.drivingBlueprint(), &vehicles.transform());
    roofBox(vehicle, entry);
    controller.vehicleArray.push_back(Ref<GameObject>(vehicle.gameObject()));
  }
  auto& followCamera = GameObject::create("VehicleCamera");
  followCamera.addComponent<engine::FollowCamera>();
  GameObject::create("Camera", &followCamera.transform()).addComponent<engine::Camera>();
}

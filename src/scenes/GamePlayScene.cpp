#include "scenes/GamePlayScene.h"

#include <memory>
#include <string>

#include "foundation/PrefsConstants.h"
#include "foundation/SceneMusic.h"
#include "level/BrakeLights.h"
#include "level/CameraShake.h"
#include "level/CameraViewSwitch.h"
#include "level/CarControls.h"
#include "level/GameController.h"
#include "level/LevelGhost.h"
#include "level/LevelTable.h"
#include "level/LooseGround.h"
#include "level/ParkingSensor.h"
#include "level/RunRecorder.h"
#include "level/ScratchCounter.h"
#include "level/Timer.h"
#include "level/VehicleEffects.h"
#include "level/VehicleSounds.h"
#include "menus/ExitDialogButtonHandler.h"
#include "physics/JointsCrashHandler.h"
#include "physics/PropsDefiner.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Atmosphere.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Texture.h"
#include "platform/store/PrefStore.h"
#include "platform/vehicle/FollowCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleFactory.h"
#include "scenes/GameplayHud.h"
#include "scenes/LevelContent.h"
#include "scenes/LevelDressing.h"
#include "scenes/MenuWidgets.h"
#include "scenes/PlayedLevel.h"
#include "scenes/SceneShapes.h"
#include "scenes/SettingsScreen.h"
#include "scenes/UiHelpersWiring.h"
#include "scenes/VehicleRoster.h"
#include "scenes/WorldGuide.h"

using engine::GameObject;
using engine::Ref;

namespace {

constexpr float kGroundSize = 700.0f;  // metres a side; every level fits with room to spare

// The sky as a gradient texture; untinted, so the texture's colours show as drawn.
std::shared_ptr<engine::Material> skybox(const std::string& name, const std::string& texture) {
  auto material = std::make_shared<engine::Material>(name);
  material->setMainTexture(engine::Texture::load(texture));
  return material;
}

// What sets one environment apart: ground, sky, rocks, sunlight and air.
struct EnvironmentLook {
  const char* name;
  Environment_Type type;
  const char* ground;          // texture
  // environment() loads each entry, so all three need a name; a shorter list would leave null
  // pointers.
  const char* rocks[3];        // the random rock textures
  engine::Vector3 sunAngles;   // degrees: pitch down, then yaw
  engine::Color sun;
  float sunIntensity;
  engine::Color ambientSky, ambientGround;
  float fogStart, fogEnd;      // metres
};

// Values follow the field order of EnvironmentLook, so a field added or moved there must be
// matched in both looks.
const EnvironmentLook kGreen{"Green Environment", Environment_Type::Green_Track, "grass",
                             {"rock_green_a", "rock_green_b", "rock_green_c"}, {50, -35, 0},
                             {1.0f, 0.96f, 0.88f, 1}, 1.05f, {0.62f, 0.72f, 0.86f, 1}, {0.36f, 0.42f, 0.3f, 1},
                             70.0f, 300.0f};
const EnvironmentLook kDesert{"Desert Environment", Environment_Type::Desert_Track, "sand",
                              {"rock_desert_a", "rock_desert_b", "rock_desert_c"}, {38, 60, 0},
                              {1.0f, 0.9f, 0.76f, 1}, 1.15f, {0.72f, 0.68f, 0.62f, 1}, {0.6f, 0.48f, 0.34f, 1},
                              45.0f, 230.0f};

// One environment: the ground everyone drives on, its scenery, its sun and air, and its sky
// (random among the candidates when `sky` is null).
EnvironmentSelection environment(GameObject& parent, const EnvironmentLook& look,
                                 std::shared_ptr<engine::Material> field, std::shared_ptr<engine::Material> sky) {
  auto& root = GameObject::create(look.name, &parent.transform());
  auto& air = root.addComponent<engine::Atmosphere>();
  air.ambientSky = look.ambientSky;
  air.ambientGround = look.ambientGround;
  air.fogStart = look.fogStart;
  air.fogEnd = look.fogEnd;
  auto& sun = GameObject::create("Sun", &root.transform());
  sun.transform().setEulerAngles(look.sunAngles);
  auto& light = sun.addComponent<engine::Light>();
  light.setColor(look.sun);
  light.setIntensity(look.sunIntensity);

  auto& ground =
      SceneShapes::flat(SceneShapes::cube(&root, "Ground", {0, -0.5f, 0}, {kGroundSize, 1, kGroundSize}, field));
  const bool sand = look.type == Environment_Type::Desert_Track;
  ground.addComponent<LooseGround>().dust =
      sand ? engine::Color{0.86f, 0.74f, 0.52f, 1} : engine::Color{0.42f, 0.38f, 0.26f, 1};
  auto scenery = SceneShapes::paint(std::string(look.name) + " Scenery", engine::Color::white());
  scenery->setFloatProperty("_TileSize", 6.0f);
  // Far outcrops on either side, each a big rock leaning on a smaller one; the random texture
  // draw paints them all.
  for (int i = 0; i < 8; ++i) {
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    const engine::Vector3 at{side * 120.0f, 0, -150.0f + i * 60.0f};
    const float height = 7.0f + i;
    SceneShapes::shape(&root, "Rock " + std::to_string(i), SceneShapes::Primitive::Rock, scenery,
                       at + engine::Vector3{0, height * 0.3f, 0}, {16, height, 13}, {0, i * 25.0f, 0});
    SceneShapes::shape(&root, "Rock " + std::to_string(i) + " Foot", SceneShapes::Primitive::Rock, scenery,
                       at + engine::Vector3{side * -7.0f, 1.5f, 5.0f}, {8, 5, 7}, {6, 70.0f + i * 40.0f, -4});
  }
  EnvironmentSelection selection;
  selection.environment_Type = look.type;
  selection.environment = Ref<GameObject>(root);
  selection.fieldTexture = engine::Texture::load(look.ground);
  selection.isRandomSkybox = !sky;
  selection.isSpecificSkybox = static_cast<bool>(sky);
  selection.skybox = std::move(sky);
  RandomTextureGenerator dressing;
  dressing.material = scenery;
  for (const char* rock : look.rocks) dressing.textures.push_back(engine::Texture::load(rock));
  selection.randomTextureGenerator.push_back(std::move(dressing));
  return selection;
}

// The model's roof box on a fixed joint that a hard crash tears off; JointsCrashHandler then
// sets it loose. A vehicle drawn as a placeholder has none.
void roofBox(engine::VehicleController& vehicle) {
  auto& chassis = vehicle.gameObject();
  engine::Transform* part = chassis.transform().find("Roof Box");
  const auto* filter = part ? part->gameObject().getComponent<engine::MeshFilter>() : nullptr;
  if (!filter || !filter->sharedMesh()) return;
  // Left untagged: only the chassis is the player, so a torn-off box passes no gate.
  GameObject& box = part->gameObject();
  box.addComponent<engine::BoxCollider>();  // fits itself to the box's mesh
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
                {PropKind::PushingObstacle, {-10, 0, 80}}, {PropKind::Fan, {10, 0, 100}},
                {PropKind::HingedGate, {0, 0, 118}},  {PropKind::ShatteringWall, {-28, 0, 100}},
                {PropKind::Barrier, {-8, 0, 60}, 90}, {PropKind::Barrier, {8, 0, 60}, 90}};
  // A slalom of cones down the left, a loose heap of them on the right.
  for (int cone = 0; cone < 6; ++cone) area.props.push_back({PropKind::Cone, {-40, 0, 15 + 9.0f * static_cast<float>(cone)}});
  for (const engine::Vector3 at : {engine::Vector3{34, 0, 52}, {35.5f, 0, 53}, {33, 0, 54.5f}, {36, 0, 55}, {34.5f, 0, 56.5f}})
    area.props.push_back({PropKind::Cone, at});
  int number = 0;
  for (const PropPlacement& prop : area.props) LevelContent::buildProp(root, prop, number++);
  LevelContent::bound(root, drivableArea(area), start, nullptr, nullptr);
  LevelDressing::dress(root, area, 0);
  root.setActive(false);  // only free mode shows it
  controller.freeMode.objectiveText =
      "Free mode: no clock and no targets.\nDrive where you like and try the ramps and props.";
  controller.freeMode.parentLevelObject = Ref<GameObject>(root);
  controller.freeMode.vehiclePosition = Ref<GameObject>(start);
}

// A stored "SelectedLevel" can still name a level whose file could not be read (Next Level on
// the result screen, an old store): with nothing to play the scene hands back to the grid.
// Returns whether it does.
bool leaveIfUnplayable(const std::vector<LevelLayout>& table) {
  using Ravelin::PrefsConstants;
  engine::PrefStore& prefs = engine::PrefStore::active();
  if (prefs.getInt(PrefsConstants::FREE_MODE, 0) == 1) return false;
  const int stored = prefs.getInt(PrefsConstants::SELECTED_LEVEL, 0);
  const std::size_t level =  // out of range the controller plays level 0
      stored >= 0 && static_cast<std::size_t>(stored) < table.size() ? static_cast<std::size_t>(stored) : 0;
  if (level < table.size() && table[level].available) return false;
  const std::string what = level < table.size() ? table[level].name + " (" + table[level].file + ") is unavailable"
                                                : std::string("There are no levels");
  engine::Log::error(what + "; back to the level selection");
  engine::Engine::current().loadScene(PrefsConstants::LEVEL_SELECTION_SCENE_NAME());
  return true;
}

}  // namespace

void buildGamePlayScene() {
  GameObject& managers = menu_widgets::managers();
  managers.getComponent<Ravelin::SceneMusic>()->track = menu_widgets::kDrivingMusic;
  auto& controller = managers.addComponent<GameController>();
  Ref<GameController> controllerRef(controller);
  auto& timer = managers.addComponent<Timer>();
  auto& carControls = managers.addComponent<CarControls>();
  managers.addComponent<JointsCrashHandler>();
  menu_widgets::backKey(managers, Ravelin::ExitDialogScene::OtherScene);
  ui_helpers_wiring::mediationBridge();
  ui_helpers_wiring::screenLayoutSwitch();

  GameplayHud hud = GameplayHud::build();
  menu_widgets::pauseMenu(managers, hud.hud, settings_screen::build(managers));
  timer.TimerText = Ref<engine::Text>(hud.timerText);
  timer.HurryText = Ref<GameObject>(hud.hurryText);
  timer.timeUp.add(controllerRef, &GameController::levelFailed);
  controller.objectiveScreen = Ref<GameObject>(hud.objectivePanel);
  controller.objectiveText = Ref<engine::Text>(hud.objectiveText);
  controller.showObjectiveScreen = true;
  hud.objectiveOkButton.onClick.add(controllerRef, &GameController::objectiveOkClickListener);
  controller.gameCompleteDialog = Ref<GameObject>(hud.levelCompletePanel);
  controller.gameFailedDialog = Ref<GameObject>(hud.levelFailedPanel);
  controller.freeMode.objectsToDisable.push_back(Ref<GameObject>(hud.timerText.gameObject()));  // no clock there
  hud.resetButton.onClick.add(controllerRef, &GameController::resetCar);
  carControls.steerIcon = Ref<GameObject>(hud.steerIcon);
  carControls.tiltIcon = Ref<GameObject>(hud.tiltIcon);
  carControls.arrowIcon = Ref<GameObject>(hud.arrowIcon);
  hud.changeControlsButton.onClick.add(Ref<CarControls>(carControls), &CarControls::changeControls);

  auto& environments = GameObject::create("Environments");
  controller.fieldMat = std::make_shared<engine::Material>("Field");
  controller.fieldMat->setFloatProperty("_TileSize", 8.0f);
  // The random draw never takes the last candidate: three skies, two of them ever drawn.
  controller.skyboxesMat = {skybox("Clear Sky", "sky_clear"), skybox("Morning Sky", "sky_morning"),
                            skybox("Bright Sky", "sky_bright")};
  controller.environmentSelections = {
      environment(environments, kGreen, controller.fieldMat, nullptr),
      environment(environments, kDesert, controller.fieldMat, skybox("Desert Sky", "sky_desert"))};

  auto& levels = GameObject::create("Levels");
  auto& runs = managers.addComponent<RunRecorder>();
  runs.ghost = Ref<LevelGhost>(GameObject::create("Ghost").addComponent<LevelGhost>());
  const LevelContent::Wiring wiring{controllerRef, Ref<engine::Image>(hud.parkingIndicator),
                                    Ref<RunRecorder>(runs), Ref<Ravelin::PopBanner>(hud.parkedBanner)};
  const PlayedLevel::Own* own = PlayedLevel::own();
  const std::vector<LevelLayout> ownTable = own ? std::vector<LevelLayout>{own->layout} : std::vector<LevelLayout>{};
  const auto& table = own ? ownTable : levelTable();
  if (own) controller.ownLevel = GameController::OwnLevel{own->record, own->layout.name};
  for (std::size_t i = 0; i < table.size(); ++i) {
    controller.levelInfo.push_back(
        LevelContent::build(levels, static_cast<int>(i), table[i], wiring));
    hud.hints.hints.push_back(table[i].hints);
  }
  // On the way out the objective must not pause the game.
  if (leaveIfUnplayable(table)) controller.showObjectiveScreen = false;
  freeArea(controller);

  auto& vehicles = GameObject::create("Vehicles");
  for (const RosterVehicle& entry : vehicleRoster()) {
    auto& vehicle = engine::VehicleFactory::create(entry.drivingBlueprint(), &vehicles.transform());
    roofBox(vehicle);
    ParkingSensor::fit(vehicle);
    vehicle.gameObject().addComponent<VehicleSounds>();
    vehicle.gameObject().addComponent<BrakeLights>();
    vehicle.gameObject().addComponent<ScratchCounter>();
    vehicle.gameObject().addComponent<VehicleEffects>();
    controller.vehicleArray.push_back(Ref<GameObject>(vehicle.gameObject()));
  }
  WorldGuide::create();
  auto& followCamera = GameObject::create("VehicleCamera");
  auto& follow = followCamera.addComponent<engine::FollowCamera>();
  auto& views = followCamera.addComponent<CameraViewSwitch>();
  views.camera = Ref<engine::FollowCamera>(follow);
  hud.cameraButton.onClick.add(Ref<CameraViewSwitch>(views), &CameraViewSwitch::next);
  auto& camera = GameObject::create("Camera", &followCamera.transform());
  camera.addComponent<engine::Camera>();
  camera.addComponent<CameraShake>();
}

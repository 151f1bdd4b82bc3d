/*
 * Builds the gameplay scene for the level tests and wires the controller to it by hand. The
 * fixture's load registers the result scene, then runs build() and the test's addContent() inside
 * the scene builder, so both add to the same scene before its first frame. Inside build() the
 * order matters: the level table refers to markers, roots and panels by reference, so these are
 * created before the controller's fields are filled.
 */
#include "level/GameplayScene.h"

#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/FollowCamera.h"

namespace level_test {
namespace {

engine::GameObject& object(const std::string& name, bool active = true) {
  engine::GameObject& go = engine::GameObject::create(name);
  go.setActive(active);
  return go;
}

}  // namespace

void GameplayScene::build() {
  environments = {object("Green"), object("Desert")};
  // Each level gets its own start pose, so a test can tell which one was used: level 2 starts at x
  // = 20, turned 90 degrees.
  for (int i = 0; i < kLevels; ++i) {
    levelRoots.push_back(object("Level " + std::to_string(i)));
    engine::GameObject& marker = object("Start " + std::to_string(i));
    marker.transform().setPosition({10.0f * i, 1.0f, 5.0f});
    marker.transform().setEulerAngles({0.0f, 30.0f * (i + 1), 0.0f});
    markers.push_back(marker);
  }
  level0Enable = object("Level 0 extra", false);
  level0Disable = object("Level 0 blocker");
  freeRoot = object("Free Area", false);
  freeMarker = object("Free Start");
  freeMarker->transform().setPosition({-20.0f, 2.0f, 40.0f});
  freeMarker->transform().setEulerAngles({0.0f, 270.0f, 0.0f});
  freeEnable = object("Free extra", false);
  freeDisable = object("Free blocker");
  for (int i = 0; i < kVehicles; ++i) vehicles.push_back(object("Vehicle " + std::to_string(i)));

  engine::GameObject& follow = object("Follow Camera");
  follow.addComponent<engine::FollowCamera>();
  // The Camera sits on a child, so it moves with the follow camera's object.
  camera = engine::GameObject::create("Camera", &follow.transform()).addComponent<engine::Camera>();

  timerText = object("Timer Text").addComponent<engine::Text>();
  hurry = object("Hurry");
  objectiveScreen = object("Objective Screen", false);
  objectiveText = engine::GameObject::create("Objective", &objectiveScreen->transform())
                      .addComponent<engine::Text>();
  objectiveText->setText("Drive safely");
  completeDialog = object("Complete Dialog", false);
  failedDialog = object("Failed Dialog", false);

  Timer& t = object("Timer").addComponent<Timer>();
  t.TimerText = timerText;
  t.HurryText = hurry;
  timer = t;
  ads = object("Ads").addComponent<Ravelin::AdsHandler>();

  GameController& c = object("GameController").addComponent<GameController>();
  const float times[kLevels] = {60.0f, 3.0f, 30.5f};
  const Environment_Type types[kLevels] = {
      Environment_Type::Green_Track, Environment_Type::Desert_Track, Environment_Type::Green_Track};
  // Index i ties a level's marker, time, root and environment together, so the two arrays above
  // must stay in level order.
  for (int i = 0; i < kLevels; ++i) {
    LevelInfo level;
    level.vehiclePosition = markers[i];
    level.levelTime = times[i];
    level.parentLevelObject = levelRoots[i];
    level.environmentType = types[i];
    c.levelInfo.push_back(level);
  }
  // The loop stored copies of its local, so level 0's extras are set on the stored entry.
  c.levelInfo[0].objectiveInfo.objectiveText = "Reach the flag";
  // The handler captures this scene, which must outlive any firing of the event.
  c.levelInfo[0].objectiveInfo.objectiveOkEvent.add([this] { ++objectiveConfirmations; });
  c.levelInfo[0].objectsToEnable = {level0Enable};
  c.levelInfo[0].objectsToDisable = {level0Disable};
  c.freeMode = {freeMarker, freeRoot, {freeEnable}, {freeDisable}, ""};
  c.vehicleArray = vehicles;
  // Running out of time reaches the controller only through this event; without it the timer would
  // end and no level would fail.
  t.timeUp.add(engine::Ref<GameController>(c), &GameController::levelFailed);
  c.gameCompleteDialog = completeDialog;
  c.gameFailedDialog = failedDialog;
  c.objectiveText = objectiveText;
  c.objectiveScreen = objectiveScreen;
  c.fieldMat = field;
  EnvironmentSelection green;
  green.environment_Type = Environment_Type::Green_Track;
  green.environment = environments[0];
  green.fieldTexture = grass;
  green.isRandomSkybox = true;
  // The first material has one candidate texture, so its outcome is fixed; the second has two, so
  // a test must accept either.
  green.randomTextureGenerator = {{oneTexture, {scenery[0]}},
                                  {twoTextures, {scenery[0], scenery[1]}}};
  EnvironmentSelection desert;
  desert.environment_Type = Environment_Type::Desert_Track;
  desert.environment = environments[1];
  desert.fieldTexture = sand;
  desert.isSpecificSkybox = true;
  desert.skybox = desertSky;
  desert.randomTextureGenerator = {{threeTextures, scenery}};
  c.environmentSelections = {green, desert};
  c.skyboxesMat = skyboxes;
  controller = c;
}

void GameplayScene::addVehicleBodies() {
  for (const auto& vehicle : vehicles) {
    // build() makes no ground, so with gravity on the vehicles would fall away from where a test
    // puts them.
    vehicle->addComponent<engine::Rigidbody>().setUseGravity(false);
    vehicle->addComponent<engine::BoxCollider>();
    vehicle->setTag("Player");
  }
}

void GameplayFixture::loadGameplay() {
  // Registered before the gameplay scene loads, so the name is already known if play moves on to
  // it.
  engine().registerScene("GameComplete", [] {});
  loadSceneNow("GamePlay", [this] {
    scene.build();
    addContent();
  });
}

void GameplayFixture::startGameplay() {
  loadGameplay();
  runFrames(1);
}

}  // namespace level_test

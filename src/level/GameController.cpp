/*
 * Runs one level of play from the first frame to the jump to the result scene. start reads the
 * stored choices, dresses the surroundings and picks the vehicle before it sets up free mode or
 * the level, because both of those move currentVehicle. LevelCompleted and levelFailed slow the
 * game, open a dialog and leave the scene change to a routine that waits in real time. Respawning
 * puts the vehicle back on its marker and hands over to the blink, whose ticks share isShowing and
 * fluctuateTime. References from the scene are tested before use, so a gap costs one step and not
 * the whole start.
 */
#include "level/GameController.h"

#include "ads/AdsHandler.h"
#include "foundation/GameServices.h"
#include "foundation/GameSettings.h"
#include "foundation/PrefsConstants.h"
#include "foundation/SaturatingInt.h"
#include "foundation/SceneMusic.h"
#include "foundation/SoundManager.h"
#include "level/BlinkRhythm.h"
#include "level/Timer.h"
#include "level/VehicleSounds.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/RenderSettings.h"
#include "platform/store/PrefStore.h"
#include "platform/vehicle/FollowCamera.h"

using Ravelin::GameSettings;
using Ravelin::PrefsConstants;

namespace {

// Joins the two parts into one line, such as "GameController: objectiveScreen is missing; the
// level starts without pausing"; without a consequence the line ends after "is missing".
void reportMissing(const std::string& what, const std::string& consequence = {}) {
  engine::Log::error("GameController: " + what + " is missing" +
                     (consequence.empty() ? "" : "; " + consequence));
}

// Returns the registered ad handler, reporting when the scene has none.
engine::Ref<Ravelin::AdsHandler> adsHandler() {
  engine::Ref<Ravelin::AdsHandler> ads = Ravelin::AdsHandler::Instance();
  if (!ads) reportMissing("the AdsHandler", "no ad placement marked");
  return ads;
}

// Each layer has one bit in a culling mask. The vehicle's bit is 1 << 9 = 512, and inverting it
// leaves every other bit set.
constexpr int kEveryLayerButVehicle = ~(1 << engine::Layers::kVehicle);  // -513

}  // namespace

engine::RunStatic<LevelCompleteStatus> GameController::levelCompleteStatus;

void GameController::awake() { registerInstance(); }

// The order matters: selectEnvironment needs currentLevelNo, placing the vehicle needs the
// currentVehicle set by initVehicles, and initFreeMode needs vehicleCamera for its clipping
// distance. Pausing comes last, once the scene behind the objective screen is ready.
void GameController::start() {
  currentLevelNo = ownLevel ? 0 : storedIndex(PrefsConstants::SELECTED_LEVEL, levelInfo.size(), "levelInfo");
  auto* follow = engine::findObjectOfType<engine::FollowCamera>();
  vehicleCamera = follow ? follow->gameObject().getComponentInChildren<engine::Camera>() : nullptr;
  selectEnvironment();
  initVehicles();
  // A level of the player's own wins over a stored free mode flag, which counts only when it is
  // exactly 1.
  isFreeMode = !ownLevel && engine::PrefStore::active().getInt(PrefsConstants::FREE_MODE, 0) == 1;
  if (isFreeMode) {
    initFreeMode();
  } else {
    initLevel();
  }
  if (!showObjectiveScreen) return;
  if (!objectiveScreen) {
    // Pausing with no screen to confirm would leave the level crawling at the paused speed.
    reportMissing("objectiveScreen", "the level starts without pausing");
    return;
  }
  objectiveScreen->setActive(true);
  engine::Time::setTimeScale(GameSettings::getPausedTimeScale());
}

void GameController::selectEnvironment() {
  const LevelInfo* level = currentLevel();
  if (!level) return;
  selectedEnvironment = static_cast<int>(level->environmentType);
  const auto count = static_cast<int>(environmentSelections.size());
  // Checked before the loop below, which would otherwise switch every environment off when no
  // index matches.
  if (selectedEnvironment < 0 || selectedEnvironment >= count) {
    engine::Log::error("GameController: environment " + std::to_string(selectedEnvironment) +
                       " of level " + std::to_string(currentLevelNo) +
                       " has no entry in environmentSelections; the environment is left as it is");
    return;
  }
  for (int i = 0; i < count; ++i) {
    setActive(environmentSelections[i].environment, i == selectedEnvironment,
              "environment " + std::to_string(i));
  }
  dressEnvironment(environmentSelections[selectedEnvironment]);
}

void GameController::dressEnvironment(const EnvironmentSelection& entry) {
  // A random sky wins when both flags are set; with neither flag the scene keeps the sky it has.
  if (entry.isRandomSkybox) {
    if (skyboxesMat.empty()) {
      reportMissing("skyboxesMat", "the random skybox is left unchanged");
    } else {
      engine::RenderSettings::setSkybox(
          skyboxesMat[getRandomIndex(static_cast<int>(skyboxesMat.size()))]);
    }
  } else if (entry.isSpecificSkybox) {
    engine::RenderSettings::setSkybox(entry.skybox);
  }
  if (fieldMat) {
    fieldMat->setMainTexture(entry.fieldTexture);
  } else {
    reportMissing("fieldMat");
  }
  for (std::size_t k = 0; k < entry.randomTextureGenerator.size(); ++k) {
    const RandomTextureGenerator& generator = entry.randomTextureGenerator[k];
    if (!generator.material || generator.textures.empty()) {
      reportMissing("randomTextureGenerator " + std::to_string(k) +
                        (generator.material ? " textures" : " material"),
                    "no texture drawn");
      continue;
    }
    // Drawn once and used for both slots below; a second draw could give the emission map another
    // picture than the main texture.
    const auto& texture =
        generator.textures[getRandomIndex(static_cast<int>(generator.textures.size()))];
    generator.material->setMainTexture(texture);
    generator.material->setTexture("_EmissionMap", texture);
  }
}

void GameController::initVehicles() {
  // With no vehicles in the list currentVehicle stays as it was, possibly null, so its users test
  // it again.
  if (vehicleArray.empty()) return;
  const int selected =
      storedIndex(PrefsConstants::SELECTED_VEHICLE, vehicleArray.size(), "vehicleArray");
  currentVehicle = vehicleArray[selected];
  for (std::size_t i = 0; i < vehicleArray.size(); ++i) {
    setActive(vehicleArray[i], static_cast<int>(i) == selected, "vehicle " + std::to_string(i));
  }
}

// Walks the whole list so that the other levels' roots are switched off as well. The vehicle is
// placed and the countdown started before the current level's root becomes active.
void GameController::initLevel() {
  for (std::size_t i = 0; i < levelInfo.size(); ++i) {
    LevelInfo& level = levelInfo[i];
    const bool current = static_cast<int>(i) == currentLevelNo;
    if (current) {
      placeVehicle(level.vehiclePosition);
      if (engine::Ref<Timer> timer = Timer::Instance()) {
        timer->StartTimer(level.levelTime);
      } else {
        reportMissing("the Timer", "the level runs without a countdown");
      }
    }
    setActive(level.parentLevelObject, current, "parentLevelObject of level " + std::to_string(i));
  }
  LevelInfo* level = currentLevel();
  // Null when levelInfo is empty: currentLevelNo is then 0 but names no entry.
  if (!level) return;
  showObjective(level->objectiveInfo.objectiveText);
  const std::string suffix = " of level " + std::to_string(currentLevelNo);
  setAllActive(level->objectsToEnable, true, "objectsToEnable" + suffix);
  // Runs after the enabling pass, so an object named in both lists ends up inactive.
  setAllActive(level->objectsToDisable, false, "objectsToDisable" + suffix);
}

void GameController::showObjective(const std::string& objective) {
  if (objective.empty()) return;
  if (objectiveText) {
    objectiveText->setText(objective);
  } else {
    reportMissing("objectiveText");
  }
}

// Unlike initLevel it starts no Timer, so this set-up begins no countdown.
void GameController::initFreeMode() {
  placeVehicle(freeMode.vehiclePosition);
  showObjective(freeMode.objectiveText);
  setActive(freeMode.parentLevelObject, true, "parentLevelObject of freeMode");
  setAllActive(freeMode.objectsToEnable, true, "objectsToEnable of freeMode");
  setAllActive(freeMode.objectsToDisable, false, "objectsToDisable of freeMode");
  for (std::size_t i = 0; i < levelInfo.size(); ++i) {
    setActive(levelInfo[i].parentLevelObject, false,
              "parentLevelObject of level " + std::to_string(i));
  }
  setCameraFar(300);
}

void GameController::objectiveOkClickListener() {
  setActive(objectiveScreen, false, "objectiveScreen");
  // The level's event fires while the paused time scale still holds; normal speed returns only
  // after its listeners have run.
  if (const LevelInfo* level = currentLevel()) level->objectiveInfo.objectiveOkEvent.invoke();
  engine::Time::setTimeScale(GameSettings::getResumedTimeScale());
}

void GameController::setCameraFar(int far) {
  if (!vehicleCamera) {
    reportMissing("vehicleCamera (a FollowCamera with a Camera)", "far clipping distance not set");
    return;
  }
  vehicleCamera->setFarClipPlane(static_cast<float>(far));
}

int GameController::getRandomIndex(int length) {
  if (length < 1) return -1;
  return engine::Random::range(0, length - 1);
}

void GameController::fadeOutDriveSounds() {
  Ravelin::SceneMusic::fadeOut();
  if (!currentVehicle) return;
  if (auto* sounds = currentVehicle->getComponent<VehicleSounds>()) sounds->fadeOut();
}

// The paused time scale doesn't hold up the result scene, because showNextScreen counts real
// seconds. The status is set before that wait ends, so it is ready when the next scene loads.
void GameController::LevelCompleted() {
  engine::Time::setTimeScale(GameSettings::getPausedTimeScale());
  fadeOutDriveSounds();
  if (!ownLevel) payAndUnlock();
  setActive(gameCompleteDialog, true, "gameCompleteDialog");
  startRoutine(showNextScreen(PrefsConstants::GAME_COMPLETE_SCENE_NAME(), gameCompleteSceneTime));
  levelCompleteStatus = LevelCompleteStatus::Successful;
  if (auto ads = adsHandler()) ads->showGameCompleteAd();
}

void GameController::payAndUnlock() {
  engine::PrefStore& prefs = engine::PrefStore::active();
  const int unlocked = prefs.getInt(PrefsConstants::UNLOCKED_LEVELS_COUNT, 0);
  // Only finishing the newest open level opens another. With 3 unlocked, level 3 raises the count
  // to 4 while a replay of level 1 leaves it at 3; with 9 unlocked of 9, 9 + 1 exceeds the total
  // and the count stays. The coins below are paid in each case.
  if (unlocked == currentLevelNo) {
    const int total = prefs.getInt(PrefsConstants::TOTAL_LEVELS, 9);
    prefs.setInt(PrefsConstants::UNLOCKED_LEVELS_COUNT,
                 unlocked + 1 <= total ? unlocked + 1 : unlocked);
  }
  prefs.setInt(PrefsConstants::TOTAL_COINS,
               Ravelin::saturatingAdd(prefs.getInt(PrefsConstants::TOTAL_COINS, 0), coinsReward));
}

// Follows the same steps as LevelCompleted but without payAndUnlock, so coins and unlocked levels
// stay as they were.
void GameController::levelFailed() {
  engine::Time::setTimeScale(GameSettings::getPausedTimeScale());
  fadeOutDriveSounds();
  levelCompleteStatus = LevelCompleteStatus::Fail;
  setActive(gameFailedDialog, true, "gameFailedDialog");
  startRoutine(showNextScreen(PrefsConstants::GAME_COMPLETE_SCENE_NAME(), gameFailedSceneTime));
  if (auto ads = adsHandler()) ads->showGameFailAd();
}

// This delay stretches with the time scale, unlike the wait in showNextScreen.
void GameController::TimedLevelComplete(float time) {
  invoke(&GameController::LevelCompleted, time);
}

void GameController::TimedLevelFailed(float time) { invoke(&GameController::levelFailed, time); }

// Takes the name by value because the routine outlives the call that starts it; a reference could
// dangle by the time the wait is over.
engine::Routine GameController::showNextScreen(std::string nextSceneName, float delayTime) {
  co_await engine::waitRealSeconds(delayTime);
  engine::Engine::current().loadScene(nextSceneName);
}

void GameController::resetCar() {
  engine::GameObject* vehicle = vehicleFor("resetCar");
  if (!vehicle) return;
  engine::Transform& pose = vehicle->transform();
  // Identity drops the heading along with the roll and pitch, so the vehicle faces along world z.
  // From (10, 0.5, 20) it moves to (10, 3.5, 21).
  pose.setRotation(engine::Quaternion::identity());
  pose.setPosition(pose.position() + engine::Vector3{0.0f, 3.0f, 1.0f});
  Ravelin::GameServices::playClickSound();
}

void GameController::respawnDestroyedCar() {
  if (!vehicleFor("respawnDestroyedCar")) return;
  // Free mode is asked first because currentLevelNo still names a stored level there, and its
  // marker would be the wrong one.
  if (isFreeMode) {
    placeVehicle(freeMode.vehiclePosition);
  } else if (const LevelInfo* level = currentLevel()) {
    placeVehicle(level->vehiclePosition);
  } else {
    reportMissing("levelInfo entry " + std::to_string(currentLevelNo),
                  "the vehicle stays where it is");
  }
  fluctuateCar();
}

void GameController::fluctuateCar() {
  // Reported once per sequence; the ticks then skip what is missing without a word.
  if (!vehicleCamera) reportMissing("vehicleCamera", "the blink is not drawn");
  if (!currentVehicle) {
    reportMissing("currentVehicle", "the blink holds no vehicle still");
  } else if (!currentVehicle->getComponent<engine::Rigidbody>()) {
    engine::Log::error("GameController: " + currentVehicle->name() +
                       " has no Rigidbody; the blink cannot hold it still");
  }
  // The layer is hidden right here, so the next tick must be a showing one.
  isShowing = false;
  // Drops the ticks of a blink that is still running; with two repeating calls the view would
  // toggle twice per period.
  cancelInvoke(&GameController::fluctuating);
  layerMask = kEveryLayerButVehicle;
  setCullingMask(layerMask);
  invokeRepeating(&GameController::fluctuating, BlinkRhythm::kTickSeconds,
                  BlinkRhythm::kTickSeconds);
}

// Alternates between hiding and showing: hidden at 0 s by fluctuateCar, shown at 0.2 s, hidden at
// 0.4 s and so on.
void GameController::fluctuating() {
  if (isShowing) {
    if (currentVehicle) {
      if (auto* body = currentVehicle->getComponent<engine::Rigidbody>()) body->setVelocity({});
    }
    setCullingMask(kEveryLayerButVehicle);
  } else {
    // The count is taken on showing ticks only, so the blink can't stop with the vehicle layer
    // hidden.
    if (BlinkRhythm::countShowTick(fluctuateTime)) cancelInvoke(&GameController::fluctuating);
    setCullingMask(BlinkRhythm::kEveryLayer);
  }
  isShowing = !isShowing;
}

// The pointer leads into levelInfo and is valid only until that vector is resized.
LevelInfo* GameController::currentLevel() {
  if (currentLevelNo < 0 || currentLevelNo >= static_cast<int>(levelInfo.size())) return nullptr;
  return &levelInfo[currentLevelNo];
}

// With 5 entries a stored 7 logs the range 0-4 and gives 0. An empty list also gives 0, so the
// result is no proof that an entry exists. The stored value itself is not corrected.
int GameController::storedIndex(const char* key, std::size_t count, const char* list) {
  const int stored = engine::PrefStore::active().getInt(key, 0);
  if (stored >= 0 && static_cast<std::size_t>(stored) < count) return stored;
  if (count == 0) {
    engine::Log::error(std::string("GameController: ") + list + " is empty");
  } else {
    engine::Log::error(std::string("GameController: stored ") + key + " " + std::to_string(stored) +
                       " is outside " + list + " (0-" + std::to_string(count - 1) + "); using 0");
  }
  return 0;
}

// A null reference is logged under the name `what` and skipped, so callers can go through their
// lists without testing each entry.
void GameController::setActive(const engine::Ref<engine::GameObject>& object, bool active,
                               const std::string& what) {
  if (object) {
    object->setActive(active);
  } else {
    reportMissing(what);
  }
}

void GameController::setAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects,
                                  bool active, const std::string& what) {
  for (std::size_t i = 0; i < objects.size(); ++i) {
    setActive(objects[i], active, what + " entry " + std::to_string(i));
  }
}

// Copies position and angles from the marker and leaves the vehicle's velocity alone. Returns
// without a word when there is no vehicle; respawnDestroyedCar has reported that already through
// vehicleFor.
void GameController::placeVehicle(const engine::Ref<engine::GameObject>& marker) {
  if (!currentVehicle) return;
  if (!marker) {
    reportMissing("the vehiclePosition marker", "the vehicle stays where it is");
    return;
  }
  engine::Transform& vehicle = currentVehicle->transform();
  vehicle.setPosition(marker->transform().position());
  vehicle.setEulerAngles(marker->transform().eulerAngles());
}

// Returns null after reporting, and the caller has to stop then.
engine::GameObject* GameController::vehicleFor(const std::string& operation) {
  if (!currentVehicle) reportMissing("currentVehicle", operation + " does nothing");
  return currentVehicle.get();
}

void GameController::setCullingMask(int mask) {
  if (vehicleCamera) vehicleCamera->setCullingMask(mask);
}

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "level/EnvironmentSelection.h"
#include "level/FreeModeInfo.h"
#include "level/LevelCompleteStatus.h"
#include "level/LevelInfo.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/RunStatic.h"
#include "platform/core/SceneSingleton.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/ui/Text.h"

/// The gameplay scene's controller. On its first frame it starts the stored level (or free mode)
/// with the stored vehicle; LevelCompleted and levelFailed end it and open the result scene;
/// resetCar and respawnDestroyedCar get a stuck vehicle going again.
/// Missing references and stored indices outside the scene's lists get one error line each and
/// the rest goes on.
class GameController : public engine::Component, public engine::SceneSingleton<GameController> {
 public:
  /// Result of the last level; outlives the scene so the result scene can read it.
  static engine::RunStatic<LevelCompleteStatus> levelCompleteStatus;

  int currentLevelNo = 0;            // read from "SelectedLevel" on the first frame
  std::vector<LevelInfo> levelInfo;  // index = level number
  FreeModeInfo freeMode;
  std::vector<engine::Ref<engine::GameObject>> vehicleArray;  // in the garage's order
  engine::Ref<engine::GameObject> currentVehicle;
  float gameCompleteSceneTime = 2.0f;  // real seconds from completion to the result scene
  engine::Ref<engine::GameObject> gameCompleteDialog;
  float gameFailedSceneTime = 2.0f;  // real seconds from failure to the result scene
  engine::Ref<engine::GameObject> gameFailedDialog;
  bool showObjectiveScreen = false;
  engine::Ref<engine::Text> objectiveText;
  engine::Ref<engine::GameObject> objectiveScreen;
  int coinsReward = 1000;                                      // coins paid for a completed level
  std::shared_ptr<engine::Material> fieldMat;                  // shared ground material
  std::vector<EnvironmentSelection> environmentSelections;     // index = Environment_Type value
  std::vector<std::shared_ptr<engine::Material>> skyboxesMat;  // random skybox candidates
  engine::Ref<engine::Camera> vehicleCamera;  // found under the follow camera at start
  // Camera blink state for the vehicle respawn flicker.
  bool isShowing = true;  // the next tick shows the vehicle layer
  int layerMask = 0;      // culling mask while the vehicle layer is hidden
  int fluctuateTime = 4;  // show ticks left in the running blink
  bool isFreeMode = false;
  int selectedEnvironment = 0;
  // Set for a level from outside the level table (a player's own): levelInfo holds it alone,
  // its runs are kept under `record`, and completing it pays and unlocks nothing.
  struct OwnLevel {
    int record = 0;
    std::string name;  // shown where a level of the table shows its number
  };
  std::optional<OwnLevel> ownLevel;

  /// Returns the level number the current level's runs are kept under (LevelRecords, ghosts).
  int recordedLevel() const { return ownLevel ? ownLevel->record : currentLevelNo; }
  /// Registers this controller as Instance.
  void awake() override;
  /// Starts the stored level or free mode; may pause the game behind the objective screen.
  void start() override;

  /// Activates the current level's environment and dresses its skybox and textures.
  void selectEnvironment();
  /// Activates the stored vehicle only and makes it currentVehicle.
  void initVehicles();
  /// Places the vehicle, starts the countdown and activates the current level only.
  void initLevel();
  /// Places the vehicle in the free area, shows its objective text, activates it and deactivates
  /// every level.
  void initFreeMode();
  /// Closes the objective screen, fires the level's objective event and resumes normal speed.
  void objectiveOkClickListener();
  /// Sets the follow camera's far clipping distance in metres.
  void setCameraFar(int far);
  /// Returns a uniform index in 0 .. length-2 (0 when length is 1; -1 when length < 1).
  int getRandomIndex(int length);

  /// Ends the level with success: pauses, unlocks, pays coinsReward (neither for an own level),
  /// opens the result scene later.
  void LevelCompleted();
  /// Ends the level with failure: pauses and opens the result scene later; stores nothing.
  void levelFailed();
  /// Calls LevelCompleted after `time` seconds of scaled game time.
  void TimedLevelComplete(float time);
  /// Calls levelFailed after `time` seconds of scaled game time.
  void TimedLevelFailed(float time);
  /// Returns the routine that waits `delayTime` real seconds, then loads `nextSceneName`.
  engine::Routine showNextScreen(std::string nextSceneName, float delayTime);

  /// Puts currentVehicle upright, 3 m higher and 1 m further along world z; keeps its velocity.
  /// Plays the click.
  void resetCar();
  /// Puts currentVehicle back on the start marker of the level (or free mode), then blinks it.
  void respawnDestroyedCar();
  /// Starts blinking the vehicle layer in vehicleCamera every 0.2 s of scaled time, holding the
  /// vehicle still on each hidden tick; keeps the remaining fluctuateTime count.
  void fluctuateCar();
  /// Runs one blink tick: hides the vehicle layer and stops the vehicle, or shows every layer.
  void fluctuating();

 private:
  // Fades the music and the current vehicle's engine and skid out as the level ends.
  void fadeOutDriveSounds();
  // Opens the next level when this one was the newest open one and pays coinsReward.
  void payAndUnlock();
  // Returns the record of currentLevelNo; null when the scene has no such level.
  LevelInfo* currentLevel();
  // Keeps a stored index inside a list of `count`, falling back to 0 with an error line.
  static int storedIndex(const char* key, std::size_t count, const char* list);
  static void setActive(const engine::Ref<engine::GameObject>& object, bool active,
                        const std::string& what);
  static void setAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active,
                           const std::string& what);
  void placeVehicle(const engine::Ref<engine::GameObject>& marker);
  // Puts `objective` on the objective screen; an empty one leaves the text as it is.
  void showObjective(const std::string& objective);
  // Returns currentVehicle, reporting when there is none to work on.
  engine::GameObject* vehicleFor(const std::string& operation);
  void setCullingMask(int mask);
  void dressEnvironment(const EnvironmentSelection& entry);
};

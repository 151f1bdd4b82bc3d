#pragma once

#include <memory>
#include <string>

#include "foundation/PrefsConstants.h"
#include "level/GameController.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace bench {

/// The name of the empty scene every GameRun registers, the baseline scenes are measured against.
inline constexpr const char* kEmptyScene = "Empty";

/// One headless app run with every game scene registered, plus an empty one, and a count of the
/// error lines logged, so a scene that is missing a part shows in the figures.
struct GameRun {
  std::unique_ptr<engine::Engine> engine;
  int errorLines = 0;

  GameRun();
  /// Loads `name` and runs frames until its first frame has run: the load takes effect at the end
  /// of one frame and the scene's first-frame hooks run in the next.
  void load(const std::string& name);
  /// Returns whether the active scene is `name`.
  bool showing(const std::string& name) const;
};

/// A game scene by label and the function that names it.
struct SceneCase {
  const char* label;
  const std::string& (*name)();
};
/// The seven game scenes in the order a player meets them.
inline const SceneCase kGameScenes[] = {
    {"StartUpLoading", &Ravelin::PrefsConstants::START_UP_LOADING_SCENE_NAME},
    {"MainMenu", &Ravelin::PrefsConstants::MAIN_MENU_SCENE_NAME},
    {"LevelSelection", &Ravelin::PrefsConstants::LEVEL_SELECTION_SCENE_NAME},
    {"Garage", &Ravelin::PrefsConstants::GARAGE_SCENE_NAME},
    {"Loading", &Ravelin::PrefsConstants::LOADING_SCENE_NAME},
    {"GamePlay", &Ravelin::PrefsConstants::GAMEPLAY_SCENE_NAME},
    {"GameComplete", &Ravelin::PrefsConstants::GAME_COMPLETE_SCENE_NAME},
};

/// A drive through the first level at full throttle, started 1 s in.
struct Drive {
  engine::Ref<GameController> controller;
  engine::Vector3 start;
  int framesLeft = 0;
};

/// Reloads level 0, confirms its objective and drives 1 s at full throttle; the drive then has
/// `frames` frames to be measured.
Drive startDrive(GameRun& run, int frames);
/// Returns whether the level is still running: no result panel, the vehicle still there.
bool levelRunning(const Drive& drive);

}  // namespace bench

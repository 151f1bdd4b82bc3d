#pragma once

#include <memory>
#include <vector>

#include "ads/AdsHandler.h"
#include "level/GameController.h"
#include "level/Timer.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace level_test {

using engine::Ref;
using Texture = std::shared_ptr<engine::Texture>;
using Material = std::shared_ptr<engine::Material>;

/// A gameplay scene built from engine objects: three levels (0 green, 60 s, with an objective;
/// 1 desert, 3 s, no objective text; 2 green, 30.5 s), the free area, two environments, four
/// vehicles, a follow camera with a Camera child, the panels, a Timer, an AdsHandler and the
/// GameController wired to all of it. Created in this order, so the Timer starts first.
struct GameplayScene {
  static constexpr int kLevels = 3;
  static constexpr int kVehicles = 4;

  /// Creates every object; call from a scene builder.
  void build();
  /// Gives every vehicle a gravity-free Rigidbody and a 1 m BoxCollider and tags it "Player";
  /// call from the scene builder after build().
  void addVehicleBodies();

  std::vector<Ref<engine::GameObject>> environments;  // 0 green (random sky), 1 desert (fixed sky)
  std::vector<Ref<engine::GameObject>> levelRoots;
  std::vector<Ref<engine::GameObject>> markers;  // level start points, each placed and turned
  std::vector<Ref<engine::GameObject>> vehicles;
  Ref<engine::GameObject> level0Enable;   // starts inactive
  Ref<engine::GameObject> level0Disable;  // starts active
  Ref<engine::GameObject> freeRoot;       // starts inactive
  Ref<engine::GameObject> freeMarker;
  Ref<engine::GameObject> freeEnable;   // starts inactive
  Ref<engine::GameObject> freeDisable;  // starts active
  Ref<engine::Camera> camera;
  Ref<engine::Text> timerText;
  Ref<engine::GameObject> hurry;
  Ref<engine::GameObject> objectiveScreen;  // starts inactive
  Ref<engine::Text> objectiveText;          // reads "Drive safely" until set
  Ref<engine::GameObject> completeDialog;   // starts inactive
  Ref<engine::GameObject> failedDialog;     // starts inactive
  Ref<Timer> timer;
  Ref<Ravelin::AdsHandler> ads;
  Ref<GameController> controller;

  Texture grass = std::make_shared<engine::Texture>("grass", 64, 64);
  Texture sand = std::make_shared<engine::Texture>("sand", 64, 64);
  std::vector<Texture> scenery{std::make_shared<engine::Texture>("scenery0", 32, 32),
                               std::make_shared<engine::Texture>("scenery1", 32, 32),
                               std::make_shared<engine::Texture>("scenery2", 32, 32)};
  std::vector<Material> skyboxes{std::make_shared<engine::Material>("sky0"),
                                 std::make_shared<engine::Material>("sky1"),
                                 std::make_shared<engine::Material>("sky2")};
  Material desertSky = std::make_shared<engine::Material>("desertSky");
  Material field = std::make_shared<engine::Material>("field");
  Material oneTexture = std::make_shared<engine::Material>("oneTexture");    // green, 1 candidate
  Material twoTextures = std::make_shared<engine::Material>("twoTextures");  // green, 2 candidates
  Material threeTextures = std::make_shared<engine::Material>("threeTextures");  // desert, 3
  int objectiveConfirmations = 0;  // level 0's objectiveOkEvent count
};

/// A fresh run with the gameplay scene and an empty "GameComplete" result scene registered.
class GameplayFixture : public testing_support::EngineFixture {
 protected:
  /// Loads the gameplay scene; its components are created but have not had their first frame.
  void loadGameplay();
  /// Adds a test's own objects to the gameplay scene, inside its builder, after scene.build().
  virtual void addContent() {}
  /// Loads the gameplay scene and runs its first frame, which starts the level.
  void startGameplay();
  /// Returns the active scene's name.
  const std::string& sceneName() { return engine().activeScene().name(); }

  GameplayScene scene;
};

}  // namespace level_test

#include <gtest/gtest.h>

#include "foundation/PrefsConstants.h"
#include "level/GameController.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/Time.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventSystem.h"
#include "support/game/GameFixture.h"

namespace {

using Ravelin::PrefsConstants;

class GamePlaySceneTest : public testing_support::GameFixture {
 protected:
  // Opens level `level` with vehicle `vehicle` and confirms its objective.
  engine::GameObject& startLevel(int level, int vehicle) {
    prefs().setInt(PrefsConstants::SELECTED_LEVEL, level);
    prefs().setInt(PrefsConstants::SELECTED_VEHICLE, vehicle);
    open(PrefsConstants::GAMEPLAY_SCENE_NAME());
    command("tap Canvas/ObjectivePanel/OkButton");
    return *GameController::Instance()->currentVehicle;
  }
};

TEST_F(GamePlaySceneTest, EachLevelStartsItsOwnContentWithTheChosenVehicle) {
  engine::GameObject& vehicle = startLevel(3, 2);
  EXPECT_EQ(vehicle.name(), "Rally Coupe");
  EXPECT_TRUE(query("active Levels/Level 3").get<bool>());
  EXPECT_FALSE(query("active Levels/Level 0").get<bool>());
  EXPECT_TRUE(query("active Environments/Desert Environment").get<bool>());
  EXPECT_FALSE(query("active Environments/Green Environment").get<bool>());
  EXPECT_EQ(query("text Canvas/ObjectivePanel/ObjectiveText").get<std::string>(),
            "Slalom: pass each cone on the side its gate shows, then park at the end.");
}

// The objective panel lies over the HUD: a finger on the pause button hits the panel, so the
// game can't be paused and resumed behind the objective.
TEST_F(GamePlaySceneTest, TheObjectivePanelCoversThePauseButton) {
  prefs().setInt(PrefsConstants::SELECTED_LEVEL, 0);
  open(PrefsConstants::GAMEPLAY_SCENE_NAME());
  ASSERT_TRUE(query("active Canvas/ObjectivePanel").get<bool>());
  engine::GameObject* pause = find("Canvas/Hud/PauseButton");
  ASSERT_TRUE(pause);
  const engine::Vector2 point = pause->getComponent<engine::RectTransform>()->screenRect().center();
  engine::UiEventSystem::install().click(point);
  runFrames(1);
  EXPECT_FALSE(query("active PauseCanvas/PauseScreen").get<bool>());

  command("tap Canvas/ObjectivePanel/OkButton");
  engine::UiEventSystem::install().click(point);
  runFrames(1);
  EXPECT_TRUE(query("active PauseCanvas/PauseScreen").get<bool>());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.01f);
}

// A hard landing overloads the roof box's joint: the box comes off as a free part of its own.
// A stored vehicle the scene lacks drives vehicle 0, and the crash handler watches that one too.
class RoofBoxTest : public GamePlaySceneTest, public testing::WithParamInterface<int> {};

TEST_P(RoofBoxTest, AHardCrashTearsTheRoofBoxOffTheDrivenVehicle) {
  engine::GameObject& vehicle = startLevel(0, GetParam());
  EXPECT_EQ(&vehicle, GameController::Instance()->vehicleArray[0].get());
  engine::Transform* box = vehicle.transform().find("Roof Box");
  ASSERT_TRUE(box);
  runSeconds(1.0);
  ASSERT_EQ(box->parent(), &vehicle.transform()) << "normal driving keeps it on";

  vehicle.transform().setPosition(vehicle.transform().position() + engine::Vector3{0, 12, 0});
  vehicle.getComponent<engine::Rigidbody>()->setVelocity({0, -25, 0});
  runSeconds(2.0);
  EXPECT_EQ(box->parent(), nullptr);
  EXPECT_TRUE(box->gameObject().getComponent<engine::MeshCollider>());
}

INSTANTIATE_TEST_SUITE_P(StoredVehicle, RoofBoxTest, testing::Values(0, 99, -3));

}  // namespace

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "app/LevelDriver.h"
#include "foundation/PrefsConstants.h"
#include "level/GameController.h"
#include "level/LevelTable.h"
#include "support/game/GameFixture.h"

namespace {

using Ravelin::PrefsConstants;

class LevelDriverTest : public testing_support::GameFixture {
 protected:
  // Cones and barriers of `level`, with where they stand.
  std::map<engine::GameObject*, engine::Vector3> conesAndBarriers(int level) {
    std::map<engine::GameObject*, engine::Vector3> props;
    const std::string root = "Levels/Level " + std::to_string(level) + "/Props/Prop ";
    const auto& placements = levelTable()[static_cast<std::size_t>(level)].props;
    for (std::size_t i = 0; i < placements.size(); ++i) {
      if (placements[i].kind != PropKind::Cone && placements[i].kind != PropKind::Barrier) continue;
      if (engine::GameObject* prop = find(root + std::to_string(i))) {
        props[prop] = prop->transform().position();
      }
    }
    return props;
  }

  // What the bot's line did to a level's cones and barriers.
  struct Passes {
    int moved = -1;  // -1: the level did not end in time
    int near = 0;    // passed with the car's centre within kNear metres of theirs
  };
  static constexpr float kNear = 2.0f;

  // Drives `level` with the bot's driver to its end.
  Passes drive(int level) {
    prefs().setInt(PrefsConstants::SELECTED_LEVEL, level);
    open(PrefsConstants::GAMEPLAY_SCENE_NAME());
    tap("Canvas/ObjectivePanel/OkButton");
    auto controller = GameController::Instance();
    const auto before = conesAndBarriers(level);
    LevelDriver driver(*controller);
    std::map<engine::GameObject*, float> closest;
    const int limit = static_cast<int>(levelTable()[level].levelTime / kFrame);
    for (int frame = 0; frame < limit && !controller->gameCompleteDialog->activeSelf(); ++frame) {
      const DriveInputs in = driver.decide(*controller);
      engine().input().setAxis("Throttle", in.throttle);
      engine().input().setAxis("Brake", in.brake);
      engine().input().setAxis("Steer", in.steer);
      engine().input().setAxis("Handbrake", in.handbrake);
      runFrames(1);
      const engine::Vector3 car = controller->currentVehicle->transform().position();
      for (const auto& [prop, at] : before) {
        const float gap = engine::Vector3{car.x - at.x, 0.0f, car.z - at.z}.magnitude();
        auto [it, added] = closest.emplace(prop, gap);
        if (!added) it->second = std::min(it->second, gap);
      }
    }
    Passes passes;
    if (!controller->gameCompleteDialog->activeSelf()) return passes;
    passes.moved = 0;
    for (const auto& [prop, at] : before) {
      if ((prop->transform().position() - at).magnitude() > 0.05f) ++passes.moved;
      if (closest[prop] < kNear) ++passes.near;
    }
    return passes;
  }
};

// The levels are laid out for players: the bot's line past cones and between barriers is tight
// enough to pass many of them closely, and loose enough to touch only a few.
TEST_F(LevelDriverTest, TheBotTouchesFewConesAndBarriers) {
  int touched = 0, near = 0;
  for (int level = 0; level < static_cast<int>(levelTable().size()); ++level) {
    const Passes passes = drive(level);
    ASSERT_GE(passes.moved, 0) << "level " << level << " did not end";
    touched += passes.moved;
    near += passes.near;
  }
  EXPECT_GE(near, 6) << "the lanes of levels 6 and 10 are passed closely";
  EXPECT_LE(touched, static_cast<int>(levelTable().size())) << "at most one a level, on average";
}

}  // namespace

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/PrefsConstants.h"
#include "level/GameController.h"
#include "level/ScratchCounter.h"
#include "level/ScratchReadout.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "scenes/LevelContent.h"
#include "support/game/GameFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The free area's start: world (0, 0, -40) facing +z, its first ramp ("Prop 0") 40 m ahead and
// its south wall 14 m behind; props the tests add stand on open ground between.
constexpr Vector3 kFreeStart{0, 0, -40};

class ScratchesTest : public testing_support::GameFixture {
 protected:
  GameObject& begin(int level, bool freeMode) {
    GameObject& vehicle = startLevel(level, freeMode);
    runSeconds(0.5);  // settled on its wheels
    return vehicle;
  }
  // Puts the vehicle at `at` facing `yaw` degrees, rolling forward at `speed` m/s.
  static void launch(GameObject& vehicle, Vector3 at, float yaw, float speed) {
    vehicle.transform().setPosition(at);
    vehicle.transform().setEulerAngles({0, yaw, 0});
    auto* body = vehicle.getComponent<engine::Rigidbody>();
    body->setVelocity(vehicle.transform().forward() * speed);
    body->setAngularVelocity({});
  }
  // Builds a prop of the level kit at world `at`.
  GameObject& prop(PropKind kind, Vector3 at, float yaw = 0.0f) {
    GameObject& root = GameObject::create("Test Prop");
    LevelContent::buildProp(root, {kind, at, yaw}, 0);
    return root;
  }
  static int scratches(const GameObject& vehicle) { return vehicle.getComponent<ScratchCounter>()->count(); }
  static float halfWidth(const GameObject& vehicle) {
    return vehicle.getComponent<engine::BoxCollider>()->size().x / 2;
  }
  // Runs `seconds`, noting whether the vehicle touched an object named `name` meanwhile.
  bool runTouching(GameObject& vehicle, double seconds, const std::string& name) {
    bool touched = false;
    for (int frames = static_cast<int>(seconds / kFrame); frames > 0; --frames) {
      runFrames(1);
      for (const engine::Collision& c : vehicle.getComponent<engine::Rigidbody>()->touching()) {
        touched = touched || (c.gameObject && c.gameObject->name().rfind(name, 0) == 0);
      }
    }
    return touched;
  }
};

// Each case touches something it names, so none passes by missing it.
TEST_F(ScratchesTest, ABrushIsOneScratchRestingAgainstAWallOneAndTheGroundRampOrRoofBoxNone) {
  struct Case {
    const char* what;
    std::function<void(GameObject&)> setUp;
    const char* touches;  // name of what the vehicle must touch
    int scratches;
  };
  const Case cases[] = {
      {"brushing a cone at 3 m/s",
       [this](GameObject& v) {
         prop(PropKind::Cone, kFreeStart + Vector3{halfWidth(v) + 0.2f - 0.05f, 0, 8});
         launch(v, kFreeStart + Vector3{0, 0, 4}, 0, 3.0f);
         command("hold throttle 0.15");
       },
       "Prop", 1},
      {"held against the wall on full throttle",
       [this](GameObject& v) {
         launch(v, kFreeStart + Vector3{0, 0, -9}, 180, 1.0f);
         command("hold throttle 1");
       },
       "Wall South", 1},
      {"dropped on its roof onto the ground",
       [](GameObject& v) {
         launch(v, kFreeStart + Vector3{0, 1.5f, 6}, 0, 0.0f);
         v.transform().setEulerAngles({0, 0, 180});
       },
       "Ground", 0},
      {"dropped on its roof onto the ramp",
       [](GameObject& v) {
         launch(v, kFreeStart + Vector3{0, 2.5f, 40}, 0, 0.0f);
         v.transform().setEulerAngles({0, 0, 180});
       },
       "Prop 0", 0},
      {"the roof box torn off onto the car",
       [](GameObject& v) {
         GameObject& box = v.transform().find("Roof Box")->gameObject();
         engine::destroy(*box.getComponent<engine::FixedJoint>());
       },
       "Roof Box", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& vehicle = begin(0, true);
    c.setUp(vehicle);
    EXPECT_TRUE(runTouching(vehicle, 3.0, c.touches));
    EXPECT_EQ(scratches(vehicle), c.scratches);
  }
}

TEST_F(ScratchesTest, AHitOnAParkedCarFlashesTheCountOnTheHud) {
  const std::string chip = "Canvas/Hud/Scratches/Chip";
  GameObject& vehicle = begin(0, false);
  EXPECT_EQ(text(chip + "/Text"), "Scratches 0");
  auto* readout = find("Canvas/Hud/Scratches")->getComponent<ScratchReadout>();
  const engine::Color calm = find(chip)->getComponent<engine::Image>()->color();

  // A cone counts without a flash.
  const float half = vehicle.getComponent<engine::BoxCollider>()->size().z / 2;
  prop(PropKind::Cone, vehicle.transform().position() + Vector3{0, 0, half + 1.5f});
  command("hold throttle 0.5");
  runSeconds(1.5);
  command("hold throttle 0");
  EXPECT_EQ(text(chip + "/Text"), "Scratches 1");
  EXPECT_FALSE(readout->flashing());

  // A parked car across the way, hit at 5 m/s.
  const Vector3 at = vehicle.transform().position();
  prop(PropKind::ParkedCar, at + Vector3{0, 0, half + 4.0f}, 90);
  launch(vehicle, at, 0, 5.0f);
  runSeconds(1.0);
  EXPECT_EQ(text(chip + "/Text"), "Scratches 2");
  EXPECT_TRUE(readout->flashing());
  EXPECT_GT(find(chip)->getComponent<engine::Image>()->color().r, 0.5f) << "red";
  runSeconds(ScratchReadout::kFlashSeconds);
  EXPECT_FALSE(readout->flashing());
  EXPECT_EQ(find(chip)->getComponent<engine::Image>()->color(), calm);

  // Free mode shows no count.
  begin(0, true);
  runFrames(1);
  EXPECT_FALSE(active(chip));
}

}  // namespace

/*
 * Runs physics steps against a trigger zone and watches the fill of its indicator image. A test
 * moves a tagged body into the zone by setting its position; steps spent inside raise the fill,
 * and a full image raises the completion event, which bumps a counter and tells the game
 * controller that the level is done. The image carries the state the tests read: type, fill and
 * visibility. The gameplay scene has to be started first, because the zone and the spare bodies
 * are part of its content.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "level/GameplayScene.h"
#include "level/ParkingHandler.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace level_test {
namespace {

using engine::GameObject;
using engine::Vector3;
using Ravelin::Utilities::ParkingHandler;

constexpr Vector3 kZone{-30.0f, 1.0f, 5.0f};
constexpr Vector3 kAway{-60.0f, 1.0f, 5.0f};

// The gameplay scene with a 6 m parking zone whose completion ends the level, its indicator
// (hidden as authored), and a second tagged body and an untagged one parked out of the way.
class ParkingHandlerTest : public GameplayFixture {
 protected:
  void addContent() override {
    scene.addVehicleBodies();
    GameObject& indicator = GameObject::create("Parking Indicator");
    image = indicator.addComponent<engine::Image>();
    // The handler reports an image without a sprite and leaves it unfilled, so the indicator needs
    // one even though the sprite has no texture.
    image->setSprite(std::make_shared<engine::Sprite>("parkingFill", nullptr));
    indicator.setActive(false);

    GameObject& zone = GameObject::create("Parking Zone");
    zone.transform().setPosition(kZone);
    auto& trigger = zone.addComponent<engine::BoxCollider>();
    trigger.setSize({6.0f, 4.0f, 6.0f});
    trigger.setIsTrigger(true);
    parking = zone.addComponent<ParkingHandler>();
    parking->comparingTag = "Player";
    parking->parkingImage = image;
    // The counter shows how often the event fired; the controller's handler is what makes the
    // unlocked level and the coins appear in the preferences.
    parking->ParkingCompleteEvent.add([this] { ++completions; });
    parking->ParkingCompleteEvent.add(scene.controller, &GameController::LevelCompleted);

    helper = body("Helper Car", "Player");
    stranger = body("Traffic Cone", "Untagged");
  }
  GameObject& body(const std::string& name, const std::string& tag) {
    GameObject& go = GameObject::create(name);
    // The counter spaces the bodies 10 m apart, at z = -40 and then -50, well clear of the zone
    // around z = 5.
    go.transform().setPosition({0.0f, 1.0f, -40.0f - 10.0f * helperCount++});
    // Without gravity a body keeps its height of 1 m and stays inside the trigger, which spans y
    // from -1 to 3.
    go.addComponent<engine::Rigidbody>().setUseGravity(false);
    go.addComponent<engine::BoxCollider>();
    go.setTag(tag);
    return go;
  }
  GameObject& vehicle() { return *scene.controller->currentVehicle; }
  void moveTo(GameObject& object, Vector3 at) { object.transform().setPosition(at); }
  bool indicatorShown() { return image->gameObject().activeSelf(); }
  // Runs about `steps` physics steps of 0.02 s.
  void runSteps(int steps) { runSeconds(steps * 0.02); }

  Ref<engine::Image> image;
  Ref<ParkingHandler> parking;
  Ref<GameObject> helper;
  Ref<GameObject> stranger;
  int helperCount = 0;
  int completions = 0;
};

TEST_F(ParkingHandlerTest, StayingInTheZoneFillsTheIndicatorUntilTheLevelIsComplete) {
  startGameplay();
  EXPECT_EQ(image->type(), engine::Image::Type::Filled);
  EXPECT_EQ(image->fillAmount(), 0.0f);

  moveTo(vehicle(), kZone);
  runSteps(2);
  EXPECT_TRUE(indicatorShown());
  EXPECT_EQ(log.count("trigger enter" + vehicle().name()), 1);
  // About 100 stay steps at 0.004 each give 0.4; the tolerance of 0.01 absorbs two steps more or
  // less around the entry.
  runSteps(100);
  EXPECT_NEAR(image->fillAmount(), 0.4f, 0.01f) << "0.004 per step";
  EXPECT_EQ(completions, 0);

  // Together with the 102 steps before, this makes 262, safely past the 250 that fill the image
  // (250 x 0.004 = 1).
  runSteps(160);  // 250 steps fill it
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(indicatorShown());
  EXPECT_EQ(prefs().getInt("UnlockedLevelsCount", -1), 1);
  EXPECT_EQ(prefs().getInt("TotalCoins", -1), 1000);

  // runSeconds counts unscaled time, so the scale must be 1 here for the following calls to run
  // the number of physics steps they name.
  engine::Time::setTimeScale(1.0f);
  moveTo(vehicle(), kAway);
  runSteps(4);
  moveTo(vehicle(), kZone);
  runSteps(20);
  EXPECT_FALSE(indicatorShown()) << "a finished zone shows nothing";
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

TEST_F(ParkingHandlerTest, LeavingPausesTheFillOrEmptiesItWhenSoConfigured) {
  for (bool backToStart : {false, true}) {
    startGameplay();
    parking->imageBackToStartWhenExit = backToStart;
    moveTo(vehicle(), kZone);
    // Two steps are spare for the entry; 150 stays x 0.004 give the 0.6 checked below.
    runSteps(152);  // 150 stays
    const float before = image->fillAmount();
    ASSERT_NEAR(before, 0.6f, 0.01f);

    moveTo(vehicle(), kAway);
    runSteps(4);
    EXPECT_FALSE(indicatorShown());
    EXPECT_NEAR(image->fillAmount(), backToStart ? 0.0f : before, 1e-6f) << backToStart;

    moveTo(vehicle(), kZone);
    runSteps(2);
    EXPECT_TRUE(indicatorShown()) << backToStart;
    // The two steps after re-entry may already add 2 x 0.004 = 0.008, which the wider tolerance of
    // 0.009 allows.
    EXPECT_NEAR(image->fillAmount(), backToStart ? 0.0f : before, 0.009f) << backToStart;
    // Drops the handles of the first pass before the scene is built again; with the counter back
    // at 0 the spare bodies get the same places.
    scene = GameplayScene{};
    helperCount = 0;
  }
}

TEST_F(ParkingHandlerTest, AnotherTagNeitherFillsNorShowsTheIndicator) {
  startGameplay();
  moveTo(*stranger, kZone);
  runSteps(50);
  EXPECT_FALSE(indicatorShown());
  EXPECT_EQ(image->fillAmount(), 0.0f);
  EXPECT_EQ(log.countContaining("trigger enter"), 0);
}

TEST_F(ParkingHandlerTest, TwoTaggedBodiesInsideFillTwiceAsFast) {
  startGameplay();
  moveTo(vehicle(), kZone);
  // The zone reaches from x = -33 to -27, so the helper at -28 is inside as well.
  moveTo(*helper, kZone + Vector3{2.0f, 0.0f, 0.0f});
  // Each tagged body adds its own 0.004 per step: 50 stays x 2 x 0.004 = 0.4, where a single body
  // would reach 0.2.
  runSteps(52);
  EXPECT_NEAR(image->fillAmount(), 0.4f, 0.02f);
}

// ---- a zone without a usable indicator ---------------------------------------------------------

class ParkingIndicatorTest : public testing_support::EngineFixture {};

TEST_F(ParkingIndicatorTest, AMissingImageOrPictureIsReportedAndTheImageLeftAsItIs) {
  struct Case {
    bool image;
    const char* error;
  };
  for (const Case& c : {Case{false, "No Image passed in parking handler"},
                        Case{true, "Image Missing in parking image"}}) {
    // The first case's zone is still in the scene during the second, so the count of one error
    // also shows that it doesn't report again.
    log.clear();
    auto& parking = GameObject::create("Parking Zone").addComponent<ParkingHandler>();
    Ref<engine::Image> pictureless;
    if (c.image) pictureless = GameObject::create("Indicator").addComponent<engine::Image>();
    parking.parkingImage = pictureless;
    runFrames(1);
    EXPECT_EQ(log.count(c.error), 1);
    EXPECT_EQ(log.errorCount(), 1) << testing::PrintToString(log.errors());
    if (pictureless) {
      // Simple and 1.0 are the values of an untouched image; an accepted one would be Filled with
      // a fill of 0, as in the gameplay test.
      EXPECT_EQ(pictureless->type(), engine::Image::Type::Simple);
      EXPECT_EQ(pictureless->fillAmount(), 1.0f);
    }
  }
}

}  // namespace
}  // namespace level_test

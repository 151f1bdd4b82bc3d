/*
 * Drives the garage scene end to end: each test stores a coin balance, loads the scene, taps
 * objects found by hierarchy path and checks what the player would see, what the preference store
 * holds and which scene comes next. The fixture installs the audio recorder and the event system
 * before the scene is built, and enter() must run before any path lookup, since lookups search the
 * active scene. Results are read from text components, GarageManager's selected car and the stored
 * preferences.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "economy/GarageManager.h"
#include "economy/RecordingAudio.h"
#include "foundation/GameSettings.h"
#include "foundation/PrefsConstants.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/widgets/ColorPicker.h"
#include "scenes/GarageScene.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using Ravelin::GameSettings;
using Ravelin::PrefsConstants;

// The garage scene as the game builds it, driven by taps on its objects.
class GarageSceneTest : public testing_support::EngineFixture {
 protected:
  // Leaving the garage goes through the loading scene, so that name is registered with a builder
  // that does nothing; the tests can then check the change of scene without building a real one.
  GarageSceneTest()
      : audio_(economy_test::RecordingAudio::install()), ui_(engine::UiEventSystem::install()) {
    engine().registerScene(PrefsConstants::LOADING_SCENE_NAME(), [] {});
  }

  // The balance is stored before the load, so the scene already finds it in its first frames.
  void enter(int balance) {
    prefs().setInt(PrefsConstants::TOTAL_COINS, balance);
    loadSceneNow(PrefsConstants::GARAGE_SCENE_NAME(), buildGarageScene);
    runFrames(2);  // first frames and the paint handler's take-over
  }
  // Returns the object at `path` ("Canvas/LeadOn/PlayButton"), active or not.
  GameObject& at(std::string_view path) {
    // For "Canvas/LeadOn/PlayButton" the slash is at 6, so the root is "Canvas" and the rest
    // "LeadOn/PlayButton" is searched below it. A path without a slash gives npos, which makes the
    // root the whole path.
    const std::size_t slash = path.find('/');
    const std::string_view root = path.substr(0, slash);
    for (GameObject* object : engine().activeScene().rootObjects()) {
      if (object->name() != root) continue;
      if (slash == std::string_view::npos) return *object;
      // A root of the right name without the child doesn't end the search; a later root of the
      // same name may still have it.
      if (engine::Transform* found = object->transform().find(path.substr(slash + 1))) {
        return found->gameObject();
      }
    }
    // The failure is recorded but doesn't stop the test, so a reference is still needed; the first
    // root object stands in, which requires a scene with at least one root.
    ADD_FAILURE() << "no object " << path;
    return *engine().activeScene().rootObjects().front();
  }
  // True only if the object and all its parents are active, so a button inside a closed dialog
  // counts as closed.
  bool open(std::string_view path) { return at(path).activeInHierarchy(); }
  // A failed ASSERT here returns from tap() only; the calling test carries on with its next line.
  void tap(std::string_view path) { ASSERT_TRUE(ui_.clickObject(at(path))) << path; }
  std::string textOf(std::string_view path) {
    return at(path).getComponent<engine::Text>()->text();
  }
  // Looked up afresh on each call, so it follows the selection after a tap on NextButton.
  GameObject& vehicleOnShow() { return *GarageManager::Instance()->selectedCarWithProps.carModel; }

  economy_test::RecordingAudio& audio_;
  engine::UiEventSystem& ui_;
};

TEST_F(GarageSceneTest, EntersOnTheFreeVehicleWithTheBalanceShown) {
  enter(700);
  EXPECT_EQ(textOf("Canvas/TopBar/CoinsText"), "700");
  EXPECT_EQ(vehicleOnShow().name(), "Runabout");
  EXPECT_TRUE(open("Canvas/LeadOn"));
  EXPECT_FALSE(open("Canvas/PurchaseButton"));
  EXPECT_FALSE(open("Canvas/ColorPicker"));
  for (const char* dialog :
       {"PurchaseDialog", "NotEnoughCoinsDialog", "PurchaseConfirmationDialog"}) {
    EXPECT_FALSE(open(dialog)) << dialog;
  }
  EXPECT_EQ(GarageManager::Instance()->carsArray.size(), 4u);
  EXPECT_EQ(GarageManager::Instance()->carsArray[0].price, 0);
  // The message is evaluated only on failure, when the log holds at least one error, so front()
  // has an element to return.
  EXPECT_EQ(log.errorCount(), 0) << log.errors().front();
}

TEST_F(GarageSceneTest, TooFewCoinsShowTheNotEnoughDialogWhichItsOwnButtonCloses) {
  enter(100);
  tap("Canvas/NextButton");
  EXPECT_EQ(vehicleOnShow().name(), "Pickup");
  EXPECT_EQ(textOf("Canvas/PurchaseButton/Label"), "Purchase");
  EXPECT_EQ(textOf("Canvas/PurchaseButton/Price/Amount"), "2000");
  ASSERT_TRUE(open("Canvas/PurchaseButton/Shortfall"));
  // The shortfall is price minus balance: 2000 - 100 = 1900.
  EXPECT_EQ(textOf("Canvas/PurchaseButton/Shortfall/Chip/Text"), "1900 more coins needed");
  tap("Canvas/PurchaseButton");
  ASSERT_TRUE(open("PurchaseDialog"));
  EXPECT_EQ(textOf("PurchaseDialog/Panel/Message"), "Buy the Pickup?");
  EXPECT_EQ(textOf("PurchaseDialog/Panel/Price/Amount"), "2000");
  tap("PurchaseDialog/Panel/YesButton");
  EXPECT_FALSE(open("PurchaseDialog"));
  ASSERT_TRUE(open("NotEnoughCoinsDialog"));
  EXPECT_EQ(textOf("Canvas/TopBar/CoinsText"), "100");

  // Earlier taps may have played the same clip, so the count is taken just before the tap and
  // compared as a difference of one.
  const long clicks = audio_.count(GameSettings::getButtonClickSound());
  tap("NotEnoughCoinsDialog/Panel/OkButton");
  EXPECT_FALSE(open("NotEnoughCoinsDialog"));
  EXPECT_EQ(audio_.count(GameSettings::getButtonClickSound()), clicks + 1);
  EXPECT_TRUE(open("Canvas/PurchaseButton"));
}

TEST_F(GarageSceneTest, ABuyFollowsOnTheCoinDisplayAndLeadsIntoPlayWithTheVehicle) {
  enter(2500);
  tap("Canvas/NextButton");
  EXPECT_FALSE(open("Canvas/PurchaseButton/Shortfall")) << "the balance covers the price";
  tap("Canvas/PurchaseButton");
  tap("PurchaseDialog/Panel/YesButton");

  // 2500 - 2000 leaves 500, and SpentText shows the same price as a negative amount.
  EXPECT_EQ(textOf("Canvas/TopBar/CoinsText"), "500");
  EXPECT_TRUE(open("Canvas/TopBar/SpentText"));
  EXPECT_EQ(textOf("Canvas/TopBar/SpentText"), "-2000");
  ASSERT_TRUE(open("PurchaseConfirmationDialog"));
  tap("PurchaseConfirmationDialog/Panel/OkButton");
  EXPECT_FALSE(open("PurchaseConfirmationDialog"));
  EXPECT_FALSE(open("Canvas/PurchaseButton"));

  tap("Canvas/LeadOn/PlayButton");
  // One tap on NextButton moved from index 0 to index 1, and Play stores that index.
  EXPECT_EQ(prefs().getInt(PrefsConstants::SELECTED_VEHICLE), 1);
  // The destination is only stored at this point; the active scene is the loading scene, which is
  // checked after one more frame.
  EXPECT_EQ(prefs().getString(PrefsConstants::AFTER_LOADING_SCENE_NAME), "GamePlay");
  runFrames(1);
  EXPECT_EQ(engine().activeScene().name(), "Loading");
}

// A finger on the hue strip's top (red), then on the square's top-right corner (full saturation
// and value): the picker turns red and its colour-changed event paints the vehicle on show.
TEST_F(GarageSceneTest, ThePickerPaintsTheVehicleOnShow) {
  enter(0);
  tap("Canvas/PaintButton");
  ASSERT_TRUE(open("Canvas/ColorPicker"));
  // Turns fractions of an object's screen rectangle into a point, with `up` growing towards the
  // top: 0.5 and 0.99 give the middle of the width just below the top edge.
  auto point = [this](const char* path, float across, float up) {
    const engine::Rect r = at(path).getComponent<engine::RectTransform>()->screenRect();
    return engine::Vector2{r.x + r.width * across, r.y + r.height * up};
  };
  auto& events = engine::UiEventSystem::install();
  ASSERT_TRUE(events.click(point("Canvas/ColorPicker/Hue", 0.5f, 0.99f)));
  ASSERT_TRUE(events.click(point("Canvas/ColorPicker/SaturationValue", 0.99f, 0.99f)));

  const engine::Color red = at("Canvas/ColorPicker").getComponent<engine::ColorPicker>()->color();
  // The taps land at 0.99 to stay inside the rectangles, so the colour is near pure red and the
  // limits leave room for that.
  EXPECT_GT(red.r, 0.97f);
  EXPECT_LT(red.g, 0.1f);
  EXPECT_LT(red.b, 0.1f);
  auto* body =
      vehicleOnShow().transform().find("Body")->gameObject().getComponent<engine::MeshRenderer>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->sharedMaterial()->color(), red);
  // The renderer must share the very material listed in carsArray, so paint applied to one shows
  // on the other.
  EXPECT_EQ(body->sharedMaterial(), GarageManager::Instance()->carsArray[0].bodyMaterial);
  // Without this, a vehicle that was red from the start would pass with no paint applied.
  EXPECT_NE(red, GarageManager::Instance()->carsArray[0].defaultColor);

  // Lower left of the square is dark and grey, whatever the hue.
  ASSERT_TRUE(events.click(point("Canvas/ColorPicker/SaturationValue", 0.01f, 0.01f)));
  EXPECT_LT(body->sharedMaterial()->color().r, 0.05f);
}

TEST_F(GarageSceneTest, BackLeadsToTheMainMenuWithoutChangingTheVehicle) {
  // Index 3 is the last of the four cars. It is stored before entering, so the tap on NextButton
  // changes only the vehicle on show and Back must leave the 3 in place.
  prefs().setInt(PrefsConstants::SELECTED_VEHICLE, 3);
  enter(0);
  tap("Canvas/NextButton");
  tap("Canvas/BackButton");
  EXPECT_EQ(prefs().getInt(PrefsConstants::SELECTED_VEHICLE), 3);
  EXPECT_EQ(prefs().getString(PrefsConstants::AFTER_LOADING_SCENE_NAME), "MainMenu");
}

}  // namespace

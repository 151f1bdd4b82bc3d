/*
 * Checks on several screen shapes that the ad banner covers no text or tappable object, and that
 * these stay inside the safe area. Each test sets the shape, opens the main menu and waits for the
 * banner, then steers the game to a screen and calls expectClearOfTheBanner. That method walks the
 * object trees of the active and the kept scene, gathers what a player reads or taps, and compares
 * screen rectangles.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/PrefsConstants.h"
#include "platform/core/GameObject.h"
#include "platform/ui/PointerClickHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMarkup.h"
#include "support/game/GameFixture.h"

namespace {

using engine::GameObject;
using engine::Rect;
using Ravelin::PrefsConstants;

struct ScreenShape {
  const char* name;
  int width, height;
  float pixelsPerPoint = 1.0f;
  int inset = 0;  // pixels on every edge
};
// The phones: the shortest ones held across and upright, 800 × 360 points with 47-point insets (a
// notch and rounded corners on every side), so their own layout forms. Drawn at a pixel a point,
// as the browser's layout check draws them, the banner's 320 × 50 pixels are a device banner's
// 320 × 50 points.
constexpr ScreenShape kScreens[] = {{"16:9", 1280, 720},
                                    {"19.5:9", 2340, 1080},
                                    {"4:3", 1024, 768},
                                    {"portrait", 1080, 1920},
                                    {"phone across", 800, 360, 1.0f, 47},
                                    {"phone upright", 360, 800, 1.0f, 47}};

// What a player reads or taps: shown texts and everything that takes taps.
bool isInformation(const GameObject& object) {
  if (const auto* text = object.getComponent<engine::Text>()) {
    // Text that is only markup draws nothing, so it is stripped first; such an object can still
    // count through a click handler below.
    if (text->isActiveAndEnabled() && !engine::TextMarkup::strip(text->text()).empty()) return true;
  }
  for (const auto& component : object.components()) {
    // The cast finds any component that implements the handler, whatever its class, so new kinds
    // of button are covered without a change here.
    if (dynamic_cast<const engine::PointerClickHandler*>(component.get()) && component->isActiveAndEnabled()) return true;
  }
  return false;
}

void collect(const GameObject& object, std::vector<const GameObject*>& out) {
  // An inactive object ends the walk here, which leaves out its whole subtree.
  if (!object.activeInHierarchy()) return;
  // The RectTransform is required because the caller reads its screen rectangle without a null
  // check. Children are visited even when their parent doesn't qualify, so a button and its label
  // are checked separately.
  if (object.getComponent<engine::RectTransform>() && isInformation(object)) out.push_back(&object);
  const engine::Transform& t = object.transform();
  for (int i = 0; i < t.childCount(); ++i) collect(t.child(i)->gameObject(), out);
}

bool overlaps(const Rect& a, const Rect& b) {
  // Strict comparisons let rectangles share an edge: one spanning x 0 to 10 and one starting at x
  // 10 don't overlap, as 10 < 10 is false.
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string describe(const Rect& r) {
  return "[" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + ", " +
         std::to_string(r.height) + "]";
}

class BannerLayoutTest : public testing_support::GameFixture, public testing::WithParamInterface<ScreenShape> {
 protected:
  // Shows the banner the way the game does: the main menu's bridge puts it up after 2 s.
  void SetUp() override {
    const ScreenShape& shape = GetParam();
    // Size, density and insets are set before the scene opens, so the menu is laid out for this
    // shape from its first frame.
    engine::Screen::setSize(shape.width, shape.height);
    engine::Screen::setPixelsPerPoint(shape.pixelsPerPoint);
    engine::Screen::setSafeInsets({shape.inset, shape.inset, shape.inset, shape.inset});
    open(PrefsConstants::MAIN_MENU_SCENE_NAME());
    runSeconds(3.0);
    // Without a banner on screen the overlap checks would prove nothing, so the test stops here.
    ASSERT_TRUE(active("AdOverlay/Banner"));
  }

  void TearDown() override {
    // Insets and density are static state of Screen and would otherwise carry over into the next
    // test.
    engine::Screen::setSafeInsets({});
    engine::Screen::setPixelsPerPoint(1.0f);
    GameFixture::TearDown();
  }

  // Every shown text and button of the loaded scenes lies in the screen's safe area and off the banner.
  void expectClearOfTheBanner(const std::string& where) {
    runSeconds(1.0);  // panels have slid in
    // Read anew at each call, since the banner may have moved with the scene.
    const Rect banner = find("AdOverlay/Banner")->getComponent<engine::RectTransform>()->screenRect();
    const auto inset = static_cast<float>(GetParam().inset);
    // The inset comes off both sides: 800 × 360 with 47 leaves 706 × 266, starting at (47, 47).
    const Rect screen{inset, inset, static_cast<float>(GetParam().width) - 2 * inset,
                      static_cast<float>(GetParam().height) - 2 * inset};
    std::vector<const GameObject*> shown;
    for (engine::Scene* scene : {&engine().activeScene(), &engine().keptScene()}) {
      for (GameObject* root : scene->rootObjects()) {
        // The overlay's own tree is skipped, because the banner would be reported as lying under
        // itself.
        if (root->name() != "AdOverlay") collect(*root, shown);
      }
    }
    // An empty list would pass the loop below without checking anything.
    ASSERT_FALSE(shown.empty());
    for (const GameObject* object : shown) {
      const Rect r = object->getComponent<engine::RectTransform>()->screenRect();
      EXPECT_FALSE(overlaps(r, banner)) << where << ": " << object->name() << " " << describe(r)
                                        << " under the banner " << describe(banner);
      // Half a pixel of slack on each edge absorbs rounding in the layout.
      EXPECT_TRUE(r.x >= screen.x - 0.5f && r.y >= screen.y - 0.5f && r.x + r.width <= screen.x + screen.width + 0.5f &&
                  r.y + r.height <= screen.y + screen.height + 0.5f)
          << where << ": " << object->name() << " " << describe(r) << " leaves the safe area";
    }
  }
};

TEST_P(BannerLayoutTest, MenusKeepTheBannerBandFree) {
  expectClearOfTheBanner("main menu with the welcome bonus");
  // The dialog is checked first because claiming the bonus takes it away; the second check then
  // covers the menu beneath it.
  tap("WelcomeBonusDialog/Panel/ClaimButton");
  expectClearOfTheBanner("main menu");
  for (const std::string& scene : {PrefsConstants::LEVEL_SELECTION_SCENE_NAME(), PrefsConstants::GARAGE_SCENE_NAME(),
                                   PrefsConstants::LOADING_SCENE_NAME(), PrefsConstants::START_UP_LOADING_SCENE_NAME(),
                                   PrefsConstants::GAME_COMPLETE_SCENE_NAME()}) {
    open(scene);
    expectClearOfTheBanner(scene);
  }
}

TEST_P(BannerLayoutTest, TheGarageWithItsPickerAndTheLevelScreensKeepItFree) {
  open(PrefsConstants::GARAGE_SCENE_NAME());
  tap("Canvas/PaintButton");
  expectClearOfTheBanner("garage with the colour picker");
  open(PrefsConstants::LEVEL_SELECTION_SCENE_NAME());
  tap("Canvas/LevelSelectionPanel/GameModesButton");
  expectClearOfTheBanner("game modes");
}

TEST_P(BannerLayoutTest, TheLevelEndScreensKeepItFree) {
  open(PrefsConstants::GAME_COMPLETE_SCENE_NAME());
  for (const char* screen : {"Canvas/LevelCompleteScreen", "Canvas/LevelFailedScreen"}) {
    // The screens are switched on one at a time, so each is measured without the other; the path
    // also serves as the label in failure messages.
    find(screen)->setActive(true);
    expectClearOfTheBanner(screen);
    find(screen)->setActive(false);
  }
}

TEST_P(BannerLayoutTest, TheHudKeepsTheCountdownAndCountersInSight) {
  open(PrefsConstants::GAMEPLAY_SCENE_NAME());
  expectClearOfTheBanner("objective panel");
  // The objective panel has to be dismissed before the driving HUD can be checked.
  tap("Canvas/ObjectivePanel/OkButton");
  // These two are switched on by hand so that the fullest HUD is measured without driving until
  // they appear.
  find("Canvas/Hud/TimerText/HurryText")->setActive(true);
  find("Canvas/Hud/ParkingIndicator")->setActive(true);
  expectClearOfTheBanner("driving, hurry warning on");
  tap("Canvas/Hud/PauseButton");
  expectClearOfTheBanner("paused");
}

INSTANTIATE_TEST_SUITE_P(Screens, BannerLayoutTest, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<ScreenShape>& info) {
                           std::string name = info.param.name;
                           // Test names may hold only letters, digits and underscores, so "19.5:9"
                           // becomes "19_5_9".
                           for (char& c : name) {
                             if (c == ':' || c == '.' || c == ' ') c = '_';
                           }
                           return name;
                         });

}  // namespace

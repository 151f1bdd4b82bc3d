/*
 * Checks where ads are drawn and which taps they take. One root object named "AdOverlay" holds the
 * banner and the interstitial panel, and the tests compare its rectangles, texts and active state
 * with what was asked of BannerAd and InterstitialAd. Each test initialises the SDK with start(),
 * makes sure that an ad is loaded, shows it and runs a frame before looking at the result. Objects
 * are looked up by path at each use, since the overlay can be destroyed and made again.
 */
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AdSdkFixture.h"
#include "platform/ads_sdk/AdOverlay.h"
#include "platform/ads_sdk/AdSdkConfiguration.h"
#include "platform/ads_sdk/BannerAd.h"
#include "platform/ads_sdk/BannerClearance.h"
#include "platform/ads_sdk/BannerAlign.h"
#include "platform/ads_sdk/InterstitialAd.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiScene.h"

namespace {

using engine::AdEventType;
using engine::BannerAd;
using engine::GameObject;
using engine::InterstitialAd;
using engine::Rect;
using engine::Vector2;
namespace Align = engine::BannerAlign;

using ui_test::expectRect;

// Fixture that installs the UI event system, records interstitial events and finds overlay
// objects. A button in the game's own canvas can be laid beneath the ads, and its click count
// shows which taps got past them.
class AdOverlayTest : public ads_test::AdSdkFixture {
 protected:
  AdOverlayTest() : ui(engine::UiEventSystem::install()) {}
  // Only the interstitial's callback writes to events, so banner events never count towards its
  // size. The recorder keeps a reference to the vector, which tests read directly.
  void SetUp() override { InterstitialAd::setCallback(recorder(events)); }

  // Returns the root objects named "AdOverlay".
  std::vector<GameObject*> overlays() {
    std::vector<GameObject*> found;
    engine().forEachObject([&](GameObject& go) {
      // Requiring no parent keeps out an object of the same name nested somewhere else.
      if (!go.transform().parent() && go.name() == "AdOverlay") found.push_back(&go);
    });
    return found;
  }
  // Returns the object at `path` below the overlay, or nullptr.
  GameObject* overlay(const std::string& path) {
    std::vector<GameObject*> roots = overlays();
    if (roots.empty()) return nullptr;
    engine::Transform* t = roots.front()->transform().find(path);
    return t ? &t->gameObject() : nullptr;
  }
  // The path must exist and have a RectTransform, so the SDK has to be started first: overlay()
  // gives nullptr before that.
  Rect screenRectOf(const std::string& path) {
    return overlay(path)->getComponent<engine::RectTransform>()->screenRect();
  }
  // Makes a game canvas at the game's highest sort order with a full-screen button.
  void gameButtonUnderEverything() {
    GameObject& canvas = ui_test::canvas("GameCanvas", 200);
    auto& rect = ui_test::element(canvas, "GameButton", {0, 0, 1280, 720});
    rect.gameObject().addComponent<engine::Image>();
    rect.gameObject().addComponent<engine::Button>().onClick.add([this] { ++gameClicks; });
  }

  engine::UiEventSystem& ui;
  std::vector<ads_test::Received> events;
  int gameClicks = 0;
};

TEST_F(AdOverlayTest, InitialisationMakesOneKeptOverlayOverEveryGameCanvas) {
  gameButtonUnderEverything();
  EXPECT_TRUE(overlays().empty()) << "nothing before the SDK starts";
  start();
  ASSERT_EQ(overlays().size(), 1u);
  auto* canvas = overlays().front()->getComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->sortingOrder(), engine::AdOverlay::kSortingOrder);
  // Last in draw order means drawn on top, here above the game canvas at sort order 200.
  EXPECT_EQ(engine::Canvas::rootCanvasesInDrawOrder().back(), canvas);
  EXPECT_FALSE(overlay("Banner")->activeInHierarchy());
  EXPECT_FALSE(overlay("Interstitial")->activeInHierarchy());
  EXPECT_TRUE(ui.click({640, 360})) << "hidden ads take no taps";
  EXPECT_EQ(gameClicks, 1);

  ASSERT_TRUE(BannerAd::isLoaded());
  BannerAd::show(Align::Top);
  runFrames(1);
  // Held across the scene change to prove identity: a banner destroyed and rebuilt by the load
  // would leave this reference empty.
  engine::Ref<GameObject> banner(overlay("Banner"));
  loadSceneNow("Next", [] { GameObject::create("Thing"); });
  ASSERT_EQ(overlays().size(), 1u);
  EXPECT_TRUE(banner && banner->activeInHierarchy()) << "the same banner, still up";
}

TEST_F(AdOverlayTest, ADestroyedOverlayIsMadeAgainByTheNextShow) {
  start();
  engine::destroy(*overlays().front());
  // The destruction is complete only after a frame, as the assertion that follows requires.
  runFrames(1);
  ASSERT_TRUE(overlays().empty());
  // The loaded banner belongs to the SDK and not to the overlay object, so it outlives it and can
  // be shown without another load.
  ASSERT_TRUE(BannerAd::isLoaded());
  BannerAd::show(Align::Bottom);
  runFrames(1);
  ASSERT_EQ(overlays().size(), 1u);
  EXPECT_TRUE(overlay("Banner")->activeInHierarchy());
}

// One banner placement. A positive offsetX moves right and a positive offsetY moves down, while
// the expected rectangle counts y upwards, so an offsetY of 10 lowers the expected y by 10.
struct BannerCase {
  std::string name;
  int alignment;
  int offsetX, offsetY;
  Rect expected;  // screen pixels, origin lower left, on 1280 x 720
};

// Makes a failing case print its name in place of its raw bytes.
std::ostream& operator<<(std::ostream& o, const BannerCase& c) { return o << c.name; }

class AdOverlayBannerPlacement : public AdOverlayTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(AdOverlayBannerPlacement, SitsAtItsAlignmentMovedByItsOffsetWhileVisible) {
  const BannerCase& c = GetParam();
  start();
  ASSERT_TRUE(BannerAd::isLoaded());
  BannerAd::show(c.alignment, c.offsetX, c.offsetY);
  runFrames(1);
  ASSERT_TRUE(overlay("Banner")->activeInHierarchy());
  expectRect(screenRectOf("Banner"), c.expected, c.name);
  EXPECT_EQ(overlay("Banner/Label")->getComponent<engine::Text>()->text(), "Advertisement");

  // Hiding keeps the banner loaded, so the second show needs no new load.
  BannerAd::hide();
  runFrames(1);
  EXPECT_FALSE(overlay("Banner")->activeInHierarchy());
  BannerAd::show(c.alignment, c.offsetX, c.offsetY);
  runFrames(1);
  EXPECT_TRUE(overlay("Banner")->activeInHierarchy());
  // Destroying the banner ad only deactivates its object, which is still looked up and read two
  // lines below.
  BannerAd::destroy();
  runFrames(1);
  EXPECT_FALSE(overlay("Banner")->activeInHierarchy());
}

// On 1280 x 720 with a 320 x 50 banner, top centre gives x = (1280 - 320) / 2 + 10 = 490 and y =
// 720 - 50 - 10 = 660. Bottom right with -5, -20 gives x = 1280 - 320 - 5 = 955 and y = 20. The
// middle row is at (720 - 50) / 2 = 335.
INSTANTIATE_TEST_SUITE_P(
    Alignments, AdOverlayBannerPlacement,
    ::testing::Values(BannerCase{"TopCentreMovedRightAndDown", Align::Top | Align::HorizontalCenter, 10, 10,
                                 {490, 660, 320, 50}},
                      BannerCase{"BottomLeft", Align::Bottom | Align::Left, 0, 0, {0, 0, 320, 50}},
                      BannerCase{"BottomRightMovedLeftAndUp", Align::Bottom | Align::Right, -5, -20,
                                 {955, 20, 320, 50}},
                      BannerCase{"MiddleLeftMovedRight", Align::VerticalCenter | Align::Left, 30, 0,
                                 {30, 335, 320, 50}},
                      BannerCase{"TopRight", Align::Top | Align::Right, 0, 0, {960, 670, 320, 50}}),
    [](const auto& info) { return info.param.name; });

TEST_F(AdOverlayTest, BannersKeepTheirPixelSizeOnAnyScreen) {
  start();
  ASSERT_TRUE(BannerAd::isLoaded());
  BannerAd::show(Align::Top, 0, 10);
  // Resized after the show, so the banner must be placed anew: x = (2560 - 320) / 2 = 1120 and y =
  // 1440 - 50 - 10 = 1380. Top without a horizontal flag centres it.
  engine::Screen::setSize(2560, 1440);
  runFrames(1);
  expectRect(screenRectOf("Banner"), {1120, 1380, 320, 50}, "fixed banner on a bigger screen");
}

// A banner's size is a device banner's points: drawn at the screen's density, and smaller where
// it would not fit across the safe area (a 360-point phone with 47-point insets); the band the UI
// keeps free follows it.
TEST_F(AdOverlayTest, BannersTakeTheScreensDensityAndShrinkToFitAcrossTheSafeArea) {
  start();
  ASSERT_TRUE(BannerAd::isLoaded());
  BannerAd::show(Align::Top | Align::HorizontalCenter, 0, 10);
  engine::Screen::setSize(1600, 800);
  engine::Screen::setPixelsPerPoint(2.0f);
  runFrames(1);
  // At two pixels a point the banner is 640 x 100 and the offset of 10 becomes 20, so y = 800 -
  // 100 - 20 = 680. The band is the height plus the offset, 120.
  expectRect(screenRectOf("Banner"), {480, 680, 640, 100}, "a 2× screen");
  EXPECT_FLOAT_EQ(engine::BannerClearance::bandPixels(), 120.0f);

  engine::Screen::setSize(1080, 2400);
  engine::Screen::setSafeInsets({141, 141, 141, 141});  // 47 points at 3 pixels a point
  engine::Screen::setPixelsPerPoint(3.0f);
  runFrames(1);
  // The insets leave 1080 - 282 = 798 pixels, too few for 320 points at density 3 (960), so the
  // scale drops to 798 / 320 = 2.49375. The 60 below is the height of 50 plus the offset of 10,
  // both scaled; the band leaves out the inset.
  const float scale = (1080.0f - 282.0f) / 320.0f;
  expectRect(screenRectOf("Banner"), {141, 2400 - 141 - 60 * scale, 798, 50 * scale}, "a 360-point phone");
  EXPECT_FLOAT_EQ(engine::BannerClearance::bandPixels(), 60 * scale);
  // Screen is not part of the fixture, so the insets and density are put back before the test
  // ends.
  engine::Screen::setSafeInsets({});
  engine::Screen::setPixelsPerPoint(1.0f);
}

// The same fixture with adaptive banners switched on. The configuration is set in SetUp and so is
// in place before a test calls start().
class AdaptiveAdOverlayTest : public AdOverlayTest {
 protected:
  void SetUp() override {
    AdOverlayTest::SetUp();
    engine::AdSdkConfiguration adaptive;
    adaptive.adaptiveBanners = true;
    engine::AdSdk::setConfiguration(adaptive);
  }
};

TEST_F(AdaptiveAdOverlayTest, AdaptiveBannersSpanTheScreenWidth) {
  start();
  ASSERT_TRUE(BannerAd::isLoaded());
  // A negative offsetY moves up, which puts the lower edge at y = 4. Only the width follows the
  // screen; the height stays 50.
  BannerAd::show(Align::Bottom | Align::Left, 0, -4);
  runFrames(1);
  expectRect(screenRectOf("Banner"), {0, 4, 1280, 50}, "1280 wide");
  engine::Screen::setSize(1920, 1080);
  runFrames(1);
  expectRect(screenRectOf("Banner"), {0, 4, 1920, 50}, "follows the screen");
}

TEST_F(AdOverlayTest, TheBannerTakesTapsOverItsStripOnly) {
  gameButtonUnderEverything();
  start();
  ASSERT_TRUE(BannerAd::isLoaded());
  BannerAd::show(Align::Bottom | Align::Left);
  runFrames(1);
  // The strip covers x 0 to 320 and y 0 to 50. This tap is inside it; the next, at y = 75, is
  // above it and reaches the game button.
  EXPECT_FALSE(ui.click({100, 25})) << "the strip is over the game";
  EXPECT_TRUE(ui.click({100, 75}));
  EXPECT_EQ(gameClicks, 1);
}

// One way of tapping the close button; tap returns whether the tap was taken.
struct CloseTap {
  std::string name;
  std::function<bool(engine::UiEventSystem&, GameObject&)> tap;
};

std::ostream& operator<<(std::ostream& o, const CloseTap& c) { return o << c.name; }

class AdOverlayInterstitialClose : public AdOverlayTest, public ::testing::WithParamInterface<CloseTap> {};

TEST_P(AdOverlayInterstitialClose, TheCloseButtonHidesThePanelAndClosedComesNextFrame) {
  start();
  ASSERT_TRUE(InterstitialAd::isLoaded());
  InterstitialAd::show("LevelSelection");
  runFrames(1);
  ASSERT_TRUE(overlay("Interstitial")->activeInHierarchy());
  expectRect(screenRectOf("Interstitial"), {0, 0, 1280, 720}, "full screen");
  EXPECT_EQ(overlay("Interstitial/Label")->getComponent<engine::Text>()->text(),
            "Advertisement - LevelSelection");
  runFrames(3);
  EXPECT_TRUE(overlay("Interstitial")->activeInHierarchy()) << "stays until closed";
  // Showing the panel has produced one event, so the close event must be the second.
  ASSERT_EQ(events.size(), 1u);

  // Taken before the tap, so that the recorded frame of the close event can be compared with it.
  const std::uint64_t tapFrame = engine::Time::frameCount();
  EXPECT_TRUE(GetParam().tap(ui, *overlay("Interstitial/CloseButton")));
  EXPECT_EQ(events.size(), 1u) << "nothing is delivered inside the tap";
  EXPECT_FALSE(InterstitialAd::view().visible);
  EXPECT_FALSE(overlay("Interstitial")->activeInHierarchy()) << "hidden at once";
  runFrames(1);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].event, AdEventType::Closed);
  EXPECT_EQ(events[1].frame, tapFrame + 1);
  EXPECT_EQ(log.errorCount(), 0);
}

// The tap by screen point also proves that the button can be hit where it is drawn, while the tap
// by object names it directly.
INSTANTIATE_TEST_SUITE_P(
    Taps, AdOverlayInterstitialClose,
    ::testing::Values(CloseTap{"AtTheButtonsScreenPoint",
                               [](engine::UiEventSystem& ui, GameObject& button) {
                                 return ui.click(button.getComponent<engine::RectTransform>()->screenRect().center());
                               }},
                      CloseTap{"ByObject", [](engine::UiEventSystem& ui, GameObject& button) {
                                 return ui.clickObject(button);
                               }}),
    [](const auto& info) { return info.param.name; });

TEST_F(AdOverlayTest, TheInterstitialBlocksTapsToTheGameUntilClosed) {
  gameButtonUnderEverything();
  start();
  ASSERT_TRUE(InterstitialAd::isLoaded());
  InterstitialAd::show("Menu");
  runFrames(1);
  // The centre and a point one pixel in from two opposite corners stand for the whole screen.
  for (Vector2 point : {Vector2{640, 360}, Vector2{1, 1}, Vector2{1279, 719}}) {
    // The panel itself is hit but has no click of its own, so the tap is swallowed and click
    // returns false.
    EXPECT_EQ(ui.raycast(point), overlay("Interstitial")) << point.x << ", " << point.y;
    EXPECT_FALSE(ui.click(point));
  }
  EXPECT_EQ(gameClicks, 0);
  EXPECT_TRUE(ui.clickObject(*overlay("Interstitial/CloseButton")));
  // The same point as the first blocked tap, and no frame is run in between: closing frees the
  // game at once.
  EXPECT_TRUE(ui.click({640, 360}));
  EXPECT_EQ(gameClicks, 1);
}

}  // namespace

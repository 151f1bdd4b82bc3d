/*
 * Drives the static BannerAd calls against a simulated ad network and checks filling, placement,
 * alignment and the events raised. Tests that need a special fill pattern pass an
 * AdNetworkSimulation to start() or swap it in later with setSimulation(); the others rely on the
 * default, which has a banner ready at the first isLoaded(). The callback installed in SetUp
 * collects into `events`, and the tests run at least one frame before reading it. Error events and
 * log lines are separate channels, so some tests check both.
 */
#include <vector>

#include <gtest/gtest.h>

#include "AdSdkFixture.h"
#include "platform/ads_sdk/BannerAd.h"
#include "platform/ads_sdk/BannerAlign.h"

namespace {

using engine::AdErrorCode;
using engine::AdEventType;
using engine::BannerAd;
namespace Align = engine::BannerAlign;

class BannerAdTest : public ads_test::AdSdkFixture {
 protected:
  // Installed before the test body calls start(), so `events` also catches whatever the first
  // frames raise.
  void SetUp() override { BannerAd::setCallback(recorder(events)); }
  std::vector<ads_test::Received> events;
};

TEST_F(BannerAdTest, LoadsAfterTheConfiguredNumberOfRequests) {
  start();
  // isLoaded() is itself a request, so the polls drive the count. With after = 3 the inner loop
  // sees two refusals and the check behind it is the third request, which fills; with after = 1
  // the loop is skipped and the first poll succeeds.
  for (int after : {1, 3, 5}) {
    SCOPED_TRACE(after);
    engine::AdNetworkSimulation sim;
    sim.banner.afterRequests = after;
    engine::AdSdk::setSimulation(sim);
    for (int request = 1; request < after; ++request) {
      EXPECT_FALSE(BannerAd::isLoaded()) << "request " << request;
      runSeconds(2.0);  // the bridge's retry interval; time alone does not fill it
    }
    EXPECT_TRUE(BannerAd::isLoaded());
    EXPECT_TRUE(BannerAd::isLoaded());  // stays loaded until used
    BannerAd::destroy();                // the next case starts a fresh fill cycle
  }
  EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(BannerAdTest, LoadsAfterTheConfiguredRealTimeEvenWhilePaused) {
  engine::AdNetworkSimulation sim;
  sim.banner.afterSeconds = 3.0;
  start(sim);
  // At this scale the 3.1 real seconds below are only 0.031 s of game time, so the load can only
  // come from a wait measured in real time.
  engine::Time::setTimeScale(0.01f);
  runSeconds(2.9);
  EXPECT_FALSE(BannerAd::isLoaded());
  runSeconds(0.2);
  EXPECT_TRUE(BannerAd::isLoaded());
}

TEST_F(BannerAdTest, ExplicitLoadsCountAsRequestsAndANoFillNetworkReportsAnError) {
  engine::AdNetworkSimulation sim;
  sim.banner.afterRequests = 3;
  start(sim);
  // Two explicit loads plus the isLoaded() poll make the three requests the simulation asks for.
  BannerAd::load();
  BannerAd::load();
  EXPECT_TRUE(BannerAd::isLoaded());  // the third request

  engine::AdNetworkSimulation never;
  never.banner.fills = false;
  engine::AdSdk::setSimulation(never);
  BannerAd::load();
  EXPECT_FALSE(BannerAd::isLoaded());
  runFrames(1);
  // The ASSERT ends the test on a wrong count, so events[0] is never read from an empty vector.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].event, AdEventType::Error);
  EXPECT_EQ(events[0].code, AdErrorCode::NoFill);
}

TEST_F(BannerAdTest, ShowPlacesAVisibleBannerAndRaisesOpenedOnce) {
  start();
  ASSERT_TRUE(BannerAd::isLoaded());
  BannerAd::show(Align::Top | Align::HorizontalCenter, 10, 10);
  // A copy, so the second show() below cannot alter the values checked here.
  engine::BannerView v = BannerAd::view();
  EXPECT_TRUE(v.visible);
  EXPECT_EQ(v.alignment, 10);
  EXPECT_EQ(v.offsetX, 10);
  EXPECT_EQ(v.offsetY, 10);
  EXPECT_EQ(v.width, 320);
  EXPECT_EQ(v.height, 50);
  // Without offsets they fall back to 0 instead of keeping the earlier 10, and the missing
  // horizontal part becomes centred.
  BannerAd::show(Align::Bottom);  // moving a visible banner opens nothing new
  EXPECT_EQ(BannerAd::view().alignment, Align::Bottom | Align::HorizontalCenter);
  EXPECT_EQ(BannerAd::view().offsetX, 0);
  runFrames(2);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].event, AdEventType::Opened);
}

TEST_F(BannerAdTest, HideAndDestroyRaiseClosedWhileVisible) {
  start();
  ASSERT_TRUE(BannerAd::isLoaded());
  BannerAd::show(Align::Top);
  BannerAd::hide();
  EXPECT_FALSE(BannerAd::view().visible);
  EXPECT_TRUE(BannerAd::isLoaded());  // hidden, still loaded
  BannerAd::hide();                   // already hidden: nothing
  BannerAd::show(Align::Top);
  BannerAd::destroy();
  EXPECT_FALSE(BannerAd::view().visible);
  runFrames(1);
  // All four events are read after a single frame, so this also checks that they arrive in the
  // order of the calls, and that the second hide() added none.
  std::vector<AdEventType> kinds;
  for (const auto& e : events) kinds.push_back(e.event);
  EXPECT_EQ(kinds, (std::vector<AdEventType>{AdEventType::Opened, AdEventType::Closed,
                                             AdEventType::Opened, AdEventType::Closed}));
  // Two requests are needed to tell the cases apart: with the default simulation the first poll
  // would answer true whether or not destroy() had dropped the banner.
  engine::AdNetworkSimulation sim;
  sim.banner.afterRequests = 2;
  engine::AdSdk::setSimulation(sim);
  EXPECT_FALSE(BannerAd::isLoaded());  // destroyed: the next one needs its own requests
  EXPECT_TRUE(BannerAd::isLoaded());
}

TEST_F(BannerAdTest, ShowWithoutALoadedBannerReportsNotLoaded) {
  engine::AdNetworkSimulation sim;
  sim.banner.afterRequests = 2;
  start(sim);
  BannerAd::show(Align::Top);
  EXPECT_FALSE(BannerAd::view().visible);
  runFrames(1);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].event, AdEventType::Error);
  EXPECT_EQ(events[0].code, AdErrorCode::NotLoaded);
  // A missing banner is reported through the callback alone; nothing goes to the error log.
  EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(BannerAdTest, AlignmentsAreNormalisedOrRefused) {
  start();
  // Asked once for the whole table: hide() keeps the banner loaded, so each case can show it
  // again.
  ASSERT_TRUE(BannerAd::isLoaded());
  struct Case {
    int passed;
    int shown;  // 0: refused with one error line
  };
  // A missing vertical part becomes Bottom and a missing horizontal part HorizontalCenter, so 0
  // ends up as both. Two opposite sides on one axis, or values such as 64 and -1, are refused.
  const Case cases[] = {
      {Align::Left, Align::Left | Align::Bottom},
      {Align::Right, Align::Right | Align::Bottom},
      {Align::HorizontalCenter, Align::HorizontalCenter | Align::Bottom},
      {Align::Top | Align::HorizontalCenter, 10},
      {Align::VerticalCenter | Align::HorizontalCenter, 18},
      {Align::Bottom | Align::HorizontalCenter, 34},
      {Align::Top, Align::Top | Align::HorizontalCenter},
      {0, Align::HorizontalCenter | Align::Bottom},
      {Align::Left | Align::Right, 0},
      {Align::Top | Align::Bottom, 0},
      {64, 0},
      {-1, 0},
  };
  for (const Case& c : cases) {
    log.clear();
    // Without this a refused case would still find the banner of the previous case visible.
    BannerAd::hide();
    BannerAd::show(c.passed);
    EXPECT_EQ(log.errorCount(), c.shown == 0 ? 1 : 0) << c.passed;
    EXPECT_EQ(BannerAd::view().visible, c.shown != 0) << c.passed;
    if (c.shown) {
      EXPECT_EQ(BannerAd::view().alignment, c.shown) << c.passed;
    }
  }
}

TEST_F(BannerAdTest, AdaptiveBannersSpanTheWidth) {
  engine::AdSdkConfiguration config;
  config.adaptiveBanners = true;
  // Set before start(), so the SDK comes up with adaptive banners already chosen.
  engine::AdSdk::setConfiguration(config);
  start();
  ASSERT_TRUE(BannerAd::isLoaded());
  BannerAd::show(Align::Bottom);
  EXPECT_TRUE(BannerAd::view().adaptive);
}

}  // namespace

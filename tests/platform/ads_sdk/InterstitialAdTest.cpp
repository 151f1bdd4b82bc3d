/*
 * Takes simulated interstitials through load, show and close, and checks the view, the events and
 * the error log. An ad stays open until close() is called, and showing it uses it up, so the next
 * one has to fill again. Events gather in `events` and are read after a frame has run; calls made
 * out of turn are counted in the log instead.
 */
#include <vector>

#include <gtest/gtest.h>

#include "AdSdkFixture.h"
#include "platform/ads_sdk/InterstitialAd.h"

namespace {

using engine::AdErrorCode;
using engine::AdEventType;
using engine::InterstitialAd;

class InterstitialAdTest : public ads_test::AdSdkFixture {
 protected:
  void SetUp() override { InterstitialAd::setCallback(recorder(events)); }
  std::vector<ads_test::Received> events;
};

TEST_F(InterstitialAdTest, ShowPassesThePlacementAndCloseRaisesClosed) {
  start();
  // The default simulation fills again at each round's first poll, so one start() serves all three
  // placements. The empty name must pass through like the others.
  for (const char* placement : {"MainMenu", "Garage", ""}) {
    events.clear();
    ASSERT_TRUE(InterstitialAd::isLoaded());
    InterstitialAd::show(placement);
    EXPECT_TRUE(InterstitialAd::view().visible);
    EXPECT_EQ(InterstitialAd::view().placement, placement);
    runFrames(5);
    EXPECT_TRUE(InterstitialAd::view().visible);  // stays until the close button
    InterstitialAd::close();
    EXPECT_FALSE(InterstitialAd::view().visible);
    runFrames(1);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].event, AdEventType::Opened);
    EXPECT_EQ(events[1].event, AdEventType::Closed);
  }
  EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(InterstitialAdTest, NoFillMeansNeverLoaded) {
  engine::AdNetworkSimulation sim;
  sim.interstitial.fills = false;
  start(sim);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(InterstitialAd::isLoaded());
  InterstitialAd::load();
  InterstitialAd::show("Menu");
  runFrames(1);
  // Exactly two events: load() gives NoFill and show() gives NotLoaded, while the five isLoaded()
  // polls before them raise nothing.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].code, AdErrorCode::NoFill);
  EXPECT_EQ(events[1].code, AdErrorCode::NotLoaded);
  EXPECT_FALSE(InterstitialAd::view().visible);
}

TEST_F(InterstitialAdTest, ShowingUsesTheAdUp) {
  engine::AdNetworkSimulation sim;
  sim.interstitial.afterSeconds = 1.0;
  start(sim);
  runSeconds(1.1);
  ASSERT_TRUE(InterstitialAd::isLoaded());
  InterstitialAd::show("Menu");
  InterstitialAd::close();
  EXPECT_FALSE(InterstitialAd::isLoaded());  // the next one takes its own second
  runSeconds(1.1);
  EXPECT_TRUE(InterstitialAd::isLoaded());
}

TEST_F(InterstitialAdTest, CloseOrShowOutOfTurnLogsOneError) {
  start();
  // Nothing is open yet, so this close() is the first call out of turn.
  InterstitialAd::close();
  EXPECT_EQ(log.errorCount(), 1);
  ASSERT_TRUE(InterstitialAd::isLoaded());
  InterstitialAd::show("Menu");
  log.clear();
  InterstitialAd::show("Again");
  EXPECT_EQ(log.errorCount(), 1);
  // The refused second show() must leave the open ad and its placement as they were.
  EXPECT_EQ(InterstitialAd::view().placement, "Menu");
}

}  // namespace

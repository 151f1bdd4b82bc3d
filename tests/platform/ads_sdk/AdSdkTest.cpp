/*
 * Checks the ad SDK's contract with its callers: how initialisation reports, which calls count as
 * misuse, when callbacks run, and what is reset between engine runs. Results are never handed over
 * inside the call that causes them, so tests make a call, run a frame and then look at what was
 * recorded. Tests based on the fixture share its engine run and start(); those about
 * initialisation or teardown create their own Engine, because initialisation is allowed once per
 * run. The log tells misuse, which writes an error line, from ordinary failures, which go to the
 * callback.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AdSdkFixture.h"
#include "platform/ads_sdk/AdEventType.h"
#include "platform/ads_sdk/BannerAlign.h"
#include "platform/ads_sdk/BannerAd.h"
#include "platform/ads_sdk/InterstitialAd.h"
#include "platform/ads_sdk/RewardedVideoAd.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {

using engine::AdError;
using engine::AdErrorCode;
using engine::AdEventType;
using engine::AdSdk;
using engine::BannerAd;
using engine::InterstitialAd;
using engine::RewardedVideoAd;

class AdSdkTest : public ads_test::AdSdkFixture {};

// The numeric codes are pinned along with the names, so renumbering an event fails here. The value
// 7 belongs to none of the listed events and shows the fallback name.
TEST_F(AdSdkTest, EventKindsHaveTheirCodesAndNames) {
  struct Case {
    AdEventType type;
    int code;
    const char* name;
  };
  const Case cases[] = {
      {AdEventType::Error, -1, "AdError"},
      {AdEventType::Opened, 1001, "AdOpened"},
      {AdEventType::Closed, 1002, "AdClosed"},
      {AdEventType::Reward, 2001, "AdReward"},
      {static_cast<AdEventType>(7), 7, "AdUnknown"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<int>(c.type), c.code);
    EXPECT_EQ(engine::adEventTypeName(c.type), c.name);
  }
  EXPECT_EQ(AdError{}.toString(), "No error (code 0)");
  EXPECT_EQ((AdError{AdErrorCode::NoFill, "No ad to show"}.toString()), "No ad to show (code 2)");
}

// One run per case: initialisation happens once per run.
TEST(AdSdkInitialisation, ReportsItsOutcomeInALaterFrame) {
  struct Case {
    bool succeeds;
    AdErrorCode code;
  };
  for (Case c : {Case{true, AdErrorCode::None}, Case{false, AdErrorCode::NotInitialized}}) {
    // A new engine per pass gives a fresh SDK, so the second case can initialise again. The
    // simulation has to be set before initialize() for its outcome to apply.
    engine::Engine run;
    engine::AdNetworkSimulation sim;
    sim.initializeSucceeds = c.succeeds;
    AdSdk::setSimulation(sim);
    std::vector<std::pair<bool, AdError>> calls;
    AdSdk::setInitializationCallback([&](bool ok, const AdError& e) { calls.emplace_back(ok, e); });
    AdSdk::initialize();
    EXPECT_TRUE(calls.empty());  // never from inside initialize()
    EXPECT_FALSE(AdSdk::isInitialized());
    run.frame(1.0 / 60);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, c.succeeds);
    EXPECT_EQ(calls[0].second.code, c.code);
    EXPECT_EQ(AdSdk::isInitialized(), c.succeeds);
    // Three more frames would expose an outcome that was reported repeatedly.
    for (int i = 0; i < 3; ++i) run.frame(1.0 / 60);
    EXPECT_EQ(calls.size(), 1u);  // once
  }
}

TEST_F(AdSdkTest, FailedInitialisationMakesLoadsReportErrors) {
  engine::AdNetworkSimulation sim;
  sim.initializeSucceeds = false;
  // start() still runs the frame that ends initialisation, so the failure is already known when
  // load() is called.
  start(sim);
  std::vector<ads_test::Received> events;
  BannerAd::setCallback(recorder(events));
  BannerAd::load();
  EXPECT_FALSE(BannerAd::isLoaded());
  runFrames(1);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].event, AdEventType::Error);
  EXPECT_EQ(events[0].code, AdErrorCode::NotInitialized);
  EXPECT_EQ(log.errorCount(), 0);  // not misuse: reported through the callback
}

// Goes through the calls that are wrong before initialisation and then those that are wrong after
// it. Each must write exactly one error, and that line must contain the given text, so an error
// from some other call does not pass.
TEST_F(AdSdkTest, MisuseLogsOneErrorLineEach) {
  const std::vector<std::pair<const char*, std::function<void()>>> beforeInitialize = {
      {"BannerAd::load", [] { BannerAd::load(); }},
      {"BannerAd::show", [] { BannerAd::show(engine::BannerAlign::Top, 10, 10); }},
      {"BannerAd::hide", [] { BannerAd::hide(); }},
      {"BannerAd::destroy", [] { BannerAd::destroy(); }},
      {"InterstitialAd::load", [] { InterstitialAd::load(); }},
      {"InterstitialAd::show", [] { InterstitialAd::show("Menu"); }},
      {"InterstitialAd::close", [] { InterstitialAd::close(); }},
      {"RewardedVideoAd::load", [] { RewardedVideoAd::load(); }},
      {"RewardedVideoAd::show", [] { RewardedVideoAd::show(); }},
      {"RewardedVideoAd::close", [] { RewardedVideoAd::close(); }},
  };
  for (const auto& [name, call] : beforeInitialize) {
    // Cleared per call, because the count would otherwise include the errors of earlier entries.
    log.clear();
    call();
    EXPECT_EQ(log.errorCount(), 1) << name;
    EXPECT_EQ(log.countContaining(name), 1) << name;
  }
  // Starts from an empty log again, so the zero count below speaks for the three queries alone.
  log.clear();
  EXPECT_FALSE(BannerAd::isLoaded());  // a query is not misuse
  EXPECT_FALSE(InterstitialAd::isLoaded());
  EXPECT_FALSE(RewardedVideoAd::isLoaded());
  EXPECT_EQ(log.errorCount(), 0);

  // The failed calls above must not have left the SDK unable to start, since the second half
  // depends on this initialisation.
  start();
  const std::vector<std::pair<const char*, std::function<void()>>> afterInitialize = {
      {"initialize was called twice", [] { AdSdk::initialize(); }},
      {"setConfiguration after initialize", [] { AdSdk::setConfiguration({}); }},
      {"refused", [] {
         engine::AdNetworkSimulation bad;
         // A negative duration makes the whole simulation unacceptable; the check after the loop
         // confirms that the value in use is still the default that start() installed.
         bad.rewardedVideoSeconds = -1;
         AdSdk::setSimulation(bad);
       }},
  };
  for (const auto& [part, call] : afterInitialize) {
    log.clear();
    call();
    EXPECT_EQ(log.errorCount(), 1) << part;
    EXPECT_EQ(log.countContaining(part), 1) << part;
  }
  EXPECT_EQ(AdSdk::simulation().rewardedVideoSeconds, engine::AdNetworkSimulation{}.rewardedVideoSeconds);
}

// Uses two flags: `insideCall` is up while an SDK call is running, and the callback notes in
// `reentered` if it is ever entered during that time. The callback itself calls hide(), so the
// nested case is covered as well.
TEST_F(AdSdkTest, CallbacksNeverReenterTheCallThatCausedThem) {
  start();
  std::vector<ads_test::Received> events;
  bool insideCall = false;
  bool reentered = false;
  BannerAd::setCallback([&](AdEventType e, const AdError& error) {
    // Or-ing keeps an earlier violation, which a plain assignment would overwrite at the next
    // event.
    reentered |= insideCall;
    events.push_back({engine::Time::frameCount(), e, error.code});
    if (e == AdEventType::Opened) {
      insideCall = true;
      BannerAd::hide();  // calls back into the SDK: its Closed comes a frame later
      insideCall = false;
    }
  });
  ASSERT_TRUE(BannerAd::isLoaded());
  insideCall = true;
  BannerAd::show(engine::BannerAlign::Bottom);
  insideCall = false;
  // Timeline for show() in frame n: Opened arrives in n + 1, its handler calls hide(), and Closed
  // arrives in n + 2. The third frame run below would reveal any surplus event.
  const std::uint64_t shownIn = engine::Time::frameCount();
  EXPECT_TRUE(events.empty());
  runFrames(3);
  EXPECT_FALSE(reentered);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].event, AdEventType::Opened);
  EXPECT_EQ(events[0].frame, shownIn + 1);
  EXPECT_EQ(events[1].event, AdEventType::Closed);
  EXPECT_EQ(events[1].frame, shownIn + 2);
}

TEST_F(AdSdkTest, ANewRegistrationReplacesTheOldForPendingEvents) {
  start();
  std::vector<ads_test::Received> first;
  std::vector<ads_test::Received> second;
  InterstitialAd::setCallback(recorder(first));
  ASSERT_TRUE(InterstitialAd::isLoaded());
  // The Opened event is pending when the callback is replaced, so the receiver must be looked up
  // at delivery and not when the ad is shown.
  InterstitialAd::show("Garage");
  InterstitialAd::setCallback(recorder(second));  // before delivery: the new one receives it
  runFrames(1);
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(ads_test::AdSdkFixture::countOf(second, AdEventType::Opened), 1);
}

TEST_F(AdSdkTest, CallbacksArriveAcrossASceneLoad) {
  start();
  std::vector<ads_test::Received> events;
  InterstitialAd::setCallback(recorder(events));
  ASSERT_TRUE(InterstitialAd::isLoaded());
  InterstitialAd::show("Menu");
  // The load comes between show() and close(). Both events must arrive exactly once, neither lost
  // with the old scene nor delivered twice.
  loadSceneNow("Next", [] { engine::GameObject::create("Thing"); });
  InterstitialAd::close();
  runFrames(2);
  EXPECT_EQ(ads_test::AdSdkFixture::countOf(events, AdEventType::Opened), 1);
  EXPECT_EQ(ads_test::AdSdkFixture::countOf(events, AdEventType::Closed), 1);
}

TEST_F(AdSdkTest, ConfigurationIsKeptForTheInitialisation) {
  engine::AdSdkConfiguration config;
  config.userPrivacyDialog = true;
  // Set before start(), as the SDK refuses a configuration after initialisation. The fields not
  // touched here must still hold their defaults afterwards.
  AdSdk::setConfiguration(config);
  start();
  EXPECT_TRUE(AdSdk::configuration().userPrivacyDialog);
  EXPECT_FALSE(AdSdk::configuration().adaptiveBanners);
  EXPECT_TRUE(AdSdk::configuration().userAgreementUrl.empty());
  EXPECT_TRUE(AdSdk::configuration().privacyPolicyUrl.empty());
}

// Two runs in a row: the second starts with a fresh, uninitialised SDK and no callbacks.
TEST(AdSdkRunState, ResetsWithTheEngine) {
  // Lives outside both runs, because the callbacks hold a reference to it and one is still
  // registered when the first engine is destroyed.
  int calls = 0;
  {
    engine::Engine run;
    AdSdk::setInitializationCallback([&](bool, const AdError&) { ++calls; });
    AdSdk::initialize();
    run.frame(1.0 / 60);
    ASSERT_TRUE(AdSdk::isInitialized());
    // Registered after the first outcome was delivered, so it never fires in this run. If it
    // survived into the next one, `calls` would end at 2 instead of 1.
    AdSdk::setInitializationCallback([&](bool, const AdError&) { ++calls; });
  }
  engine::Engine next;
  EXPECT_FALSE(AdSdk::isInitialized());
  AdSdk::initialize();  // allowed again: a new run
  next.frame(1.0 / 60);
  EXPECT_EQ(calls, 1);  // the first run's callback is gone
  EXPECT_TRUE(AdSdk::isInitialized());
}

// Game code may call the SDK from its onDestroy while the run is torn down.
class HidesBannerOnDestroy : public engine::Component {
 public:
  // Reaches the SDK at whatever point the holder is destroyed, which in the test below is during
  // engine shutdown.
  void onDestroy() override { BannerAd::hide(); }
};

TEST(AdSdkRunState, CallsDuringTeardownAreHarmless) {
  // The real check is this object's destructor at the end of the test: it destroys the holder,
  // whose component then calls hide() on a banner that is still showing. The test passes if that
  // call returns normally.
  engine::Engine run;
  AdSdk::initialize();
  run.frame(1.0 / 60);
  ASSERT_TRUE(BannerAd::isLoaded());
  BannerAd::show(engine::BannerAlign::Top);
  run.frame(1.0 / 60);
  engine::GameObject& holder = engine::GameObject::create("Holder");
  engine::dontDestroyOnLoad(holder);  // torn down after the SDK's own kept object
  holder.addComponent<HidesBannerOnDestroy>();
}

}  // namespace

/*
 * Checks a watcher that shows a dialog while the device has no network and removes it once any
 * network returns. Tests set the reachability by override, run frames and count the dialogs in
 * existence. An active watcher must outlive its scene and serve the later ones with a single
 * dialog, while a switched-off one goes away with its scene. A watcher without a dialog template
 * reports the problem once.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/device/Reachability.h"
#include "support/EngineFixture.h"
#include "ui/InternetCheck.h"

namespace {

using engine::NetworkReachability;
using engine::Reachability;
using Ravelin::InternetCheck;

class InternetCheckTest : public testing_support::EngineFixture {
 protected:
  /// Loads "StartupLoading" with a watcher; `checking` is its isToCheckInternetConnection.
  void loadWatcher(bool checking, bool withTemplate = true) {
    // The flags are captured by copy, so the builder does not depend on this call's parameters.
    loadSceneNow("StartupLoading", [=, this] {
      auto& check = engine::GameObject::create("InternetCheck").addComponent<InternetCheck>();
      check.isToCheckInternetConnection = checking;
      if (withTemplate) {
        check.noInternetDialog = engine::Prefab("NoInternetDialog", []() -> engine::GameObject& {
          return engine::GameObject::create("NoInternetDialog");
        });
      }
      watcher = engine::Ref<InternetCheck>(check);
    });
  }

  int dialogs() { return count("NoInternetDialog"); }

  engine::Ref<InternetCheck> watcher;
};

TEST_F(InternetCheckTest, AnOutageShowsOneDialogUntilAnyNetworkIsBack) {
  // The override is set before the watcher exists, so the real network of the test machine cannot
  // affect its first frames.
  Reachability::setOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
  loadWatcher(true);
  runFrames(5);
  EXPECT_EQ(dialogs(), 0);

  Reachability::setOverride(NetworkReachability::NotReachable);
  runFrames(1);
  EXPECT_EQ(dialogs(), 1);
  EXPECT_TRUE(watcher->isDialogShown);
  // The outage goes on for 30 more frames, which would pile up dialogs if one were made per frame.
  runFrames(30);
  EXPECT_EQ(dialogs(), 1);

  Reachability::setOverride(NetworkReachability::ReachableViaCarrierDataNetwork);
  runFrames(1);
  EXPECT_EQ(dialogs(), 0);
  EXPECT_FALSE(watcher->isDialogShown);

  Reachability::setOverride(NetworkReachability::NotReachable);
  runFrames(1);
  EXPECT_EQ(dialogs(), 1);
  Reachability::setOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
  runFrames(1);
  EXPECT_EQ(dialogs(), 0);
}

TEST_F(InternetCheckTest, OneWatcherAndOneDialogServeEveryScene) {
  Reachability::setOverride(NetworkReachability::NotReachable);
  loadWatcher(true);
  runFrames(2);
  ASSERT_EQ(dialogs(), 1);

  loadSceneNow("MainMenu", [] { engine::GameObject::create("Menu"); });
  runFrames(3);
  // The reference still holds after the scene change, so the watcher itself was carried over and
  // not created anew.
  EXPECT_TRUE(watcher);
  EXPECT_EQ(dialogs(), 1);

  Reachability::setOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
  runFrames(1);
  EXPECT_EQ(dialogs(), 0);

  // This scene is empty, so a dialog appearing in it can only come from the watcher that was
  // carried along.
  loadSceneNow("Garage", [] {});
  Reachability::setOverride(NetworkReachability::NotReachable);
  runFrames(2);
  EXPECT_EQ(dialogs(), 1);
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

TEST_F(InternetCheckTest, ASwitchedOffWatcherShowsNothingAndStaysWithItsScene) {
  Reachability::setOverride(NetworkReachability::NotReachable);
  loadWatcher(false);
  runFrames(5);
  EXPECT_EQ(dialogs(), 0);
  loadSceneNow("MainMenu", [] {});
  // The reference is now empty: the watcher was destroyed together with its scene.
  EXPECT_FALSE(watcher);
}

TEST_F(InternetCheckTest, AWatcherWithoutADialogTemplateSaysSoOnce) {
  Reachability::setOverride(NetworkReachability::NotReachable);
  loadWatcher(true, false);
  runFrames(10);
  EXPECT_EQ(log.errorCount(), 1);
  EXPECT_EQ(dialogs(), 0);
}

}  // namespace

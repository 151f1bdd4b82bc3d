#pragma once

#include <functional>
#include <string_view>

#include "platform/ads_sdk/AdError.h"
#include "platform/ads_sdk/AdNetworkSimulation.h"
#include "platform/ads_sdk/AdSdkConfiguration.h"
#include "platform/ads_sdk/SimulatedAdNetwork.h"

namespace engine {

/// The ad mediation SDK over the simulated network: configuration and initialisation. The ad
/// kinds are BannerAd, InterstitialAd and RewardedVideoAd. Every callback runs on the main thread
/// in the update step of a later frame than the call that caused it, from the kept object
/// "Ad SDK"; the ads on screen are UI on the kept object "AdOverlay" (AdOverlay). Both objects are
/// made by initialize(). Misuse logs one error line; everything else is reported through the
/// callbacks.
class AdSdk {
 public:
  /// Receives the outcome of initialize().
  using InitializationCallback = std::function<void(bool success, const AdError& error)>;

  /// Sets the configuration the following initialize() uses; after initialize() it is refused.
  static void setConfiguration(const AdSdkConfiguration& configuration);
  /// Returns the configuration set (defaults when none was).
  static const AdSdkConfiguration& configuration();
  /// Registers the initialisation callback, replacing any earlier one.
  static void setInitializationCallback(InitializationCallback callback);
  /// Starts the SDK; the outcome arrives through the initialisation callback. Only once per run.
  static void initialize();
  /// Returns whether initialisation has finished successfully.
  static bool isInitialized();
  /// Returns whether initialize() was called in this run, whatever its outcome.
  static bool initializeCalled();

  /// Replaces the network's behaviour for this run; unusable settings log one error line.
  static void setSimulation(const AdNetworkSimulation& simulation);
  /// Returns the network's behaviour: set in code, else the asset, else the defaults.
  static const AdNetworkSimulation& simulation();

 private:
  friend class AdSdkDispatcher;
  friend class AdSlot;
  friend class BannerAd;
  friend class InterstitialAd;
  friend class RewardedVideoAd;

  // Returns whether initialize() was called; otherwise logs that `operation` was misused.
  static bool requireInitialize(std::string_view operation);
  // Returns whether initialisation failed.
  static bool initializationFailed();
  static SimulatedAdNetwork& network();
  // Returns real seconds since the run began.
  static double now();
  // Runs `task` in a later frame.
  static void post(std::function<void()> task);
  // Runs `task` in a later frame once `realSeconds` of real time have passed.
  static void postAfter(double realSeconds, std::function<void()> task);
  // Runs the tasks that are due; called by the dispatcher every frame.
  static void runDueTasks();
};

}  // namespace engine

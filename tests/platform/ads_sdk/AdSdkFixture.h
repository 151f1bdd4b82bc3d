#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ads_sdk/AdCallback.h"
#include "platform/ads_sdk/AdNetworkSimulation.h"
#include "platform/ads_sdk/AdSdk.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace ads_test {

/// One event as a callback received it.
struct Received {
  std::uint64_t frame;
  engine::AdEventType event;
  engine::AdErrorCode code;
};

/// An engine run plus helpers to start the SDK and record what its callbacks deliver.
class AdSdkFixture : public testing_support::EngineFixture {
 protected:
  /// Returns a callback that appends to `into` with the frame it was called in.
  static engine::AdCallback recorder(std::vector<Received>& into) {
    return [&into](engine::AdEventType e, const engine::AdError& error) {
      into.push_back({engine::Time::frameCount(), e, error.code});
    };
  }
  /// Uses `simulation`, initialises the SDK and runs the frame that finishes initialisation.
  void start(const engine::AdNetworkSimulation& simulation = {}) {
    engine::AdSdk::setSimulation(simulation);
    engine::AdSdk::initialize();
    runFrames(1);
  }
  /// Returns the events in `events` of kind `e`.
  static int countOf(const std::vector<Received>& events, engine::AdEventType e) {
    int n = 0;
    for (const Received& r : events) n += r.event == e;
    return n;
  }
};

}  // namespace ads_test

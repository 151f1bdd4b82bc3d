#pragma once

#include <array>

#include "platform/ads_sdk/AdKind.h"
#include "platform/ads_sdk/AdNetworkSimulation.h"

namespace engine {

/// The pretend ad network behind the SDK: decides, per ad kind, when an ad is ready, following
/// its AdNetworkSimulation settings. No network traffic; times are real seconds.
class SimulatedAdNetwork {
 public:
  /// Returns the settings in use.
  const AdNetworkSimulation& settings() const { return settings_; }
  /// Replaces the settings; fill cycles already under way keep their counts.
  void setSettings(AdNetworkSimulation settings) { settings_ = std::move(settings); }
  /// Starts serving at `now`: every kind begins its first fill cycle.
  void start(double now);
  /// Counts one request for an ad of `kind`.
  void request(AdKind kind) { ++cycles_[index(kind)].requests; }
  /// Returns whether `kind` ever fills.
  bool fills(AdKind kind) const { return fillOf(kind).fills; }
  /// Returns whether an ad of `kind` is ready at `now`.
  bool isReady(AdKind kind, double now) const;
  /// Takes the ready ad of `kind`; its next fill cycle begins at `now`.
  void consume(AdKind kind, double now);

 private:
  struct Cycle {
    int requests = 0;
    double startedAt = 0.0;
  };
  static std::size_t index(AdKind kind) { return static_cast<std::size_t>(kind); }
  const AdNetworkSimulation::Fill& fillOf(AdKind kind) const;

  AdNetworkSimulation settings_;
  bool started_ = false;
  std::array<Cycle, 3> cycles_{};
};

}  // namespace engine

#pragma once

#include <functional>
#include <optional>

#include "platform/device/NetworkReachability.h"

namespace engine {

/// The device's network reachability, read from the machine's network interfaces (in the browser:
/// navigator.onLine, and navigator.connection's type for a mobile network).
class Reachability {
 public:
  /// Returns the override when set; otherwise a local-area network when any non-loopback interface
  /// is up with an IPv4 or IPv6 address, else not reachable. Reads the interfaces at most once per
  /// second of real time and reuses the last reading in between.
  static NetworkReachability current();
  /// Replaces the reading for this run (tests, automation); nullopt goes back to the interfaces.
  static void setOverride(std::optional<NetworkReachability> reachability);
  /// Passes every answer of current() through `hook` (null: none) for this run: a recorded run
  /// keeps the answers, a replay gives back the kept ones.
  static void setAnswerHook(std::function<NetworkReachability(NetworkReachability)> hook);

 private:
  static NetworkReachability reading();
};

}  // namespace engine

#pragma once

namespace engine {

/// Which kind of network the device has; says nothing about whether a server answers.
enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork,
};

}  // namespace engine

/*
 * Answers which network the device has. A set override wins, otherwise a recent reading is reused,
 * and otherwise the platform's readInterfaces() runs. current() then passes that answer, an
 * override included, through the hook if one is set. Override, reading and hook share one
 * RunStatic state.
 */
#include "platform/device/Reachability.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#else
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#endif

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/RunStatic.h"
#include "platform/core/Time.h"

namespace engine {
namespace {

constexpr double kRefreshSeconds = 1.0;

struct ReachabilityState {
  std::optional<NetworkReachability> override;
  std::optional<NetworkReachability> reading;
  double readAt = 0.0;  // real seconds since the run began
  std::function<NetworkReachability(NetworkReachability)> hook;
};
RunStatic<ReachabilityState> reachabilityState;

#ifdef __EMSCRIPTEN__
// 0: offline, 1: online over a mobile network, 2: online otherwise. The page keeps the answer
// current from the browser's online and offline events.
EM_JS(int, browserNetwork, (), {
  if (typeof navigator === 'undefined' || !navigator.onLine) return 0;
  const connection = navigator.connection;
  return connection && connection.type === 'cellular' ? 1 : 2;
});

NetworkReachability readInterfaces() {
  switch (browserNetwork()) {
    case 0: return NetworkReachability::NotReachable;
    case 1: return NetworkReachability::ReachableViaCarrierDataNetwork;
    default: return NetworkReachability::ReachableViaLocalAreaNetwork;
  }
}
#else
NetworkReachability readInterfaces() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) {
    Log::error(std::string("Couldn't read the network interfaces: ") + std::strerror(errno));
    // A failure counts as offline and is cached like a normal reading, so repeated calls log the
    // error at most once per refresh interval.
    return NetworkReachability::NotReachable;
  }
  bool reachable = false;
  for (ifaddrs* i = list; i && !reachable; i = i->ifa_next) {
    // ifa_addr can be null for an interface without an address, so it is tested before sa_family
    // is read.
    if (!i->ifa_addr || !(i->ifa_flags & IFF_UP) || (i->ifa_flags & IFF_LOOPBACK)) continue;
    int family = i->ifa_addr->sa_family;
    reachable = family == AF_INET || family == AF_INET6;
  }
  // getifaddrs allocated the list, and the caller has to free it; the loop ends early on a match
  // but still comes through here.
  freeifaddrs(list);
  // The interface list is not asked about mobile networks, so this branch never answers
  // ReachableViaCarrierDataNetwork.
  return reachable ? NetworkReachability::ReachableViaLocalAreaNetwork
                   : NetworkReachability::NotReachable;
}
#endif

}  // namespace

NetworkReachability Reachability::current() {
  const NetworkReachability answer = reading();
  // The hook runs on each call, even when the reading came from the cache.
  return reachabilityState->hook ? reachabilityState->hook(answer) : answer;
}

void Reachability::setAnswerHook(std::function<NetworkReachability(NetworkReachability)> hook) {
  // An empty function tests false in current(), which is how passing null removes the hook.
  reachabilityState->hook = std::move(hook);
}

NetworkReachability Reachability::reading() {
  if (reachabilityState->override) return *reachabilityState->override;
  double now = Time::realtimeSinceStartup();
  // The empty reading forces the first read whatever the clock says, since readAt starts at 0.
  // After a read at 10.0 s, a call at 10.5 s reuses it and one at 11.0 s reads again.
  if (!reachabilityState->reading || now - reachabilityState->readAt >= kRefreshSeconds) {
    reachabilityState->reading = readInterfaces();
    reachabilityState->readAt = now;
  }
  return *reachabilityState->reading;
}

void Reachability::setOverride(std::optional<NetworkReachability> reachability) {
  reachabilityState->override = reachability;
}

}  // namespace engine

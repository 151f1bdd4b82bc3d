#include "platform/device/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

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
RunStatic<ReachabilityState> state;

NetworkReachability readInterfaces() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) {
    Log::error(std::string("Couldn't read the network interfaces: ") + std::strerror(errno));
    return NetworkReachability::NotReachable;
  }
  bool reachable = false;
  for (ifaddrs* i = list; i && !reachable; i = i->ifa_next) {
    if (!i->ifa_addr || !(i->ifa_flags & IFF_UP) || (i->ifa_flags & IFF_LOOPBACK)) continue;
    int family = i->ifa_addr->sa_family;
    reachable = family == AF_INET || family == AF_INET6;
  }
  freeifaddrs(list);
  return reachable ? NetworkReachability::ReachableViaLocalAreaNetwork
                   : NetworkReachability::NotReachable;
}

}  // namespace

NetworkReachability Reachability::current() {
  const NetworkReachability answer = reading();
  return state->hook ? state->hook(answer) : answer;
}

void Reachability::setAnswerHook(std::function<NetworkReachability(NetworkReachability)> hook) {
  state->hook = std::move(hook);
}

NetworkReachability Reachability::reading() {
  if (state->override) return *state->override;
  double now = Time::realtimeSinceStartup();
  if (!state->reading || now - state->readAt >= kRefreshSeconds) {
    state->reading = readInterfaces();
    state->readAt = now;
  }
  return *state->reading;
}

void Reachability::setOverride(std::optional<NetworkReachability> reachability) {
  state->override = reachability;
}

}  // namespace engine

/*
 * Models filling as one cycle per ad kind, ready once enough requests and enough time have
 * gathered.
 */
#include "platform/ads_sdk/SimulatedAdNetwork.h"

namespace engine {

void SimulatedAdNetwork::start(double now) {
  started_ = true;
  // Only the clock restarts; requests counted earlier are kept.
  for (Cycle& c : cycles_) c.startedAt = now;
}

bool SimulatedAdNetwork::isReady(AdKind kind, double now) const {
  const AdNetworkSimulation::Fill& fill = fillOf(kind);
  const Cycle& c = cycles_[index(kind)];
  // With afterRequests 2 and afterSeconds 5, a cycle begun at 10 is ready from 15 on, if two
  // requests came.
  return started_ && fill.fills && c.requests >= fill.afterRequests &&
         now - c.startedAt >= fill.afterSeconds;
}

void SimulatedAdNetwork::consume(AdKind kind, double now) { cycles_[index(kind)] = {0, now}; }

const AdNetworkSimulation::Fill& SimulatedAdNetwork::fillOf(AdKind kind) const {
  switch (kind) {
    case AdKind::Banner: return settings_.banner;
    case AdKind::Interstitial: return settings_.interstitial;
    case AdKind::RewardedVideo: return settings_.rewardedVideo;
  }
  return settings_.banner;
}

}  // namespace engine

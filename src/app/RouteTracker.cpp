/*
 * Moves an index along the course's waypoints as the car is observed. next() skips waypoints that
 * are both due and passed, then returns the one it stops at, or nothing when the objective comes
 * first. The index only grows, so a passed waypoint isn't offered again.
 */
#include "app/RouteTracker.h"

#include <cmath>

using engine::Vector3;

namespace {

float groundDistance(Vector3 a, Vector3 b) { return Vector3{a.x - b.x, 0.0f, a.z - b.z}.magnitude(); }

}  // namespace

bool RouteTracker::entersBackwards(BayEntry entry, bool afterReverse) {
  switch (entry) {
    case BayEntry::ReverseIn: return true;
    case BayEntry::NoseIn: return false;
    case BayEntry::Any: break;
  }
  return afterReverse;
}

bool RouteTracker::stopsAt(std::size_t i, bool toBay) const {
  const auto& points = course_.waypoints;
  const bool reverse = points[i].reverse;
  // Before the bay shows, a forward waypoint ahead of a reverse one is simply driven through.
  if (i + 1 < points.size()) return toBay && points[i + 1].reverse != reverse;
  // After the last waypoint the bay decides. An either-way bay keeps the waypoint's direction, so
  // it asks for no stop.
  return course_.bay && entersBackwards(course_.bay->entry, reverse) != reverse;
}

bool RouteTracker::passed(std::size_t i, const DriveObservation& seen, bool toBay) const {
  const Vector3 at = course_.waypoints[i].position;
  const Vector3 from = i > 0 ? course_.waypoints[i - 1].position : course_.start;
  const Vector3 path{at.x - from.x, 0.0f, at.z - from.z};
  const Vector3 beyond{seen.position.x - at.x, 0.0f, seen.position.z - at.z};
  const bool stops = stopsAt(i, toBay);
  // The dot product catches a car that misses the circle: driving from (0, 0) to (0, 10), a car at
  // (5, 11) is 5.1 m off, but 1 * 10 > 0 counts as beyond.
  const bool there = groundDistance(seen.position, at) < (stops || course_.waypoints[i].reverse ? kStopReach : kReach) ||
                     Vector3::dot(beyond, path) > 0.0f;
  return there && (!stops || std::abs(seen.forwardSpeed) < kStoppedSpeed);
}

bool RouteTracker::due(std::size_t i, const DriveObservation& seen, bool toBay) const {
  if (toBay) return true;
  // While a checkpoint shows, a waypoint beyond it is not yet due, nor one backing into the bay.
  const auto& point = course_.waypoints[i];
  return !point.reverse && groundDistance(seen.position, point.position) <
                               groundDistance(seen.position, seen.objective->position);
}

std::optional<RouteTracker::Step> RouteTracker::next(const DriveObservation& seen) {
  if (!seen.objective) return std::nullopt;
  const bool toBay = seen.objective->parking;
  const auto& points = course_.waypoints;
  while (next_ < points.size()) {
    if (!due(next_, seen, toBay) || !passed(next_, seen, toBay)) break;
    ++next_;
  }
  // The loop also breaks on a waypoint that is due but not passed; asking due() again tells the
  // two cases apart.
  if (next_ >= points.size() || !due(next_, seen, toBay)) return std::nullopt;
  return Step{points[next_].position, points[next_].reverse, stopsAt(next_, toBay)};
}

#pragma once

#include <string_view>
#include <utility>

#include "level/LevelTable.h"

/// The names level files give environments, bay entries and prop kinds (docs/levels.md), shared
/// by the reader and the writer so the two can't drift apart.
namespace LevelFileNames {

constexpr std::pair<std::string_view, Environment_Type> kEnvironments[] = {
    {"green", Environment_Type::Green_Track}, {"desert", Environment_Type::Desert_Track}};
constexpr std::pair<std::string_view, BayEntry> kEntries[] = {
    {"any", BayEntry::Any}, {"nose-in", BayEntry::NoseIn}, {"reverse-in", BayEntry::ReverseIn}};
constexpr std::pair<std::string_view, PropKind> kPropKinds[] = {
    {"pusher", PropKind::PushingObstacle}, {"crawler", PropKind::RoadCrawler},
    {"gate", PropKind::HingedGate},        {"brick-wall", PropKind::ShatteringWall},
    {"spring", PropKind::Spring},          {"fan", PropKind::Fan},
    {"turntable", PropKind::Turntable},    {"timed-barrier", PropKind::TimedBarrier},
    {"ramp", PropKind::Ramp},              {"cone", PropKind::Cone},
    {"barrier", PropKind::Barrier},        {"parked-car", PropKind::ParkedCar}};
constexpr std::pair<std::string_view, SceneryKind> kSceneryKinds[] = {
    {"tree", SceneryKind::Tree}, {"house", SceneryKind::House}, {"rock", SceneryKind::Rock},
    {"cactus", SceneryKind::Cactus}};

/// Returns the name `value` has in `choices` (every enumerator has one).
template <class T, std::size_t N>
constexpr std::string_view nameOf(const std::pair<std::string_view, T> (&choices)[N], T value) {
  for (const auto& [name, v] : choices) {
    if (v == value) return name;
  }
  return choices[0].first;
}

}  // namespace LevelFileNames

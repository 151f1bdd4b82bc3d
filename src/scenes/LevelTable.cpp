#include "scenes/LevelTable.h"

#include <algorithm>

namespace {

using K = PropKind;
constexpr auto Green = Environment_Type::Green_Track;
constexpr auto Desert = Environment_Type::Desert_Track;

}  // namespace

// Paths between consecutive targets are kept clear of solid props, except those that give way
// (the hinged gate, the shattering wall) and the timed barrier, which opens on its own.
const std::vector<LevelLayout>& levelTable() {
  static const std::vector<LevelLayout> levels = {
      {60, Green, "Drive through the three checkpoints.",
       {{0, 0, 30}, {0, 0, 60}, {0, 0, 90}}, std::nullopt, {}},
      {60, Desert, "Park the car in the marked zone.", {}, engine::Vector3{0, 0, 35},
       {{K::PushingObstacle, {7, 0, 18}}, {K::PushingObstacle, {-7, 0, 26}}}},
      {75, Green, "Follow the checkpoints around the bend.",
       {{0, 0, 30}, {12, 0, 55}, {35, 0, 66}, {60, 0, 64}}, std::nullopt,
       {{K::Fan, {-6, 0, 40}}, {K::Turntable, {24, 0, 50}}}},
      {75, Desert, "Ram the gate open and park behind it.", {}, engine::Vector3{0, 0, 45},
       {{K::HingedGate, {0, 0, 22}}, {K::RoadCrawler, {9, 0, 30}}}},
      {60, Green, "Smash through the wall and reach both checkpoints.",
       {{0, 0, 25}, {0, 0, 70}}, std::nullopt, {{K::ShatteringWall, {0, 0, 45}}}},
      {75, Desert, "Wait for the barrier to open, then park.", {}, engine::Vector3{0, 0, 45},
       {{K::TimedBarrier, {0, 0, 20}}}},
      {90, Green, "Weave past the springs through four checkpoints.",
       {{-6, 0, 30}, {6, 0, 60}, {-6, 0, 90}, {0, 0, 120}}, std::nullopt,
       {{K::Spring, {8, 0, 30}}, {K::Spring, {-8, 0, 60}}, {K::Spring, {8, 0, 90}}}},
      {60, Desert, "Take the ramp and reach the checkpoints.", {{0, 0, 20}, {0, 0, 75}},
       std::nullopt, {{K::Ramp, {0, 0, 40}}}},
      {120, Green, "Drive the loop, then park.", {{0, 0, 40}, {40, 0, 45}, {45, 0, 5}},
       engine::Vector3{44, 0, -28}, {{K::Turntable, {20, 0, 22}}, {K::Fan, {60, 0, 25}}}},
      {120, Desert, "The long run: six checkpoints and a parking zone.",
       {{0, 0, 40}, {-15, 0, 85}, {0, 0, 130}, {20, 0, 170}, {10, 0, 215}, {0, 0, 260}},
       engine::Vector3{0, 0, 290},
       {{K::PushingObstacle, {-10, 0, 60}}, {K::Spring, {12, 0, 130}}, {K::Fan, {-12, 0, 190}},
        {K::RoadCrawler, {15, 0, 240}}}},
  };
  return levels;
}

DrivableArea drivableArea(const LevelLayout& layout) {
  constexpr float kMargin = 14.0f;  // metres beyond the outermost placement: a U-turn's width
  DrivableArea area{0, 0, 0, 0};    // the start marker sits at the origin
  auto include = [&area](const engine::Vector3& p) {
    area.minX = std::min(area.minX, p.x);
    area.maxX = std::max(area.maxX, p.x);
    area.minZ = std::min(area.minZ, p.z);
    area.maxZ = std::max(area.maxZ, p.z);
  };
  for (const engine::Vector3& p : layout.checkpoints) include(p);
  if (layout.parkingZone) include(*layout.parkingZone);
  for (const PropPlacement& prop : layout.props) include(prop.position);
  return {area.minX - kMargin, area.maxX + kMargin, area.minZ - kMargin, area.maxZ + kMargin};
}

#include "scenes/LevelTable.h"

#include <algorithm>
#include <utility>

namespace {

using engine::Vector3;
using K = PropKind;
using Props = std::vector<PropPlacement>;
constexpr auto Green = Environment_Type::Green_Track;
constexpr auto Desert = Environment_Type::Desert_Track;
constexpr float kAlongZ = 90.0f;  // yaw that turns a barrier's length from x to z

// `count` props of `kind` spaced evenly from `from` to `to` (both ends included), each at `yaw`.
void line(Props& props, PropKind kind, Vector3 from, Vector3 to, int count, float yaw = 0.0f) {
  for (int i = 0; i < count; ++i) {
    const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
    props.push_back({kind, from + (to - from) * t, yaw});
  }
}

// Barriers on both sides of a straight lane along z, centred on `x`, `width` metres between them.
void lane(Props& props, float x, float fromZ, float toZ, float width) {
  const int count = std::max(2, static_cast<int>((toZ - fromZ) / 2.2f) + 1);  // 2 m segments, gaps between
  line(props, K::Barrier, {x - width / 2, 0, fromZ}, {x - width / 2, 0, toZ}, count, kAlongZ);
  line(props, K::Barrier, {x + width / 2, 0, fromZ}, {x + width / 2, 0, toZ}, count, kAlongZ);
}

// A parking bay at `bay` between two parked cars `gap` metres apart (centre to centre), with a
// further car beyond each, all nosed along z.
void parkedRow(Props& props, Vector3 bay, float gap) {
  for (float side : {-1.0f, 1.0f}) {
    props.push_back({K::ParkedCar, bay + Vector3{side * gap / 2, 0, 0}});
    props.push_back({K::ParkedCar, bay + Vector3{side * (gap / 2 + 3.4f), 0, 0}});
  }
}

// A layout from the figures every level has; the bay, when given, accepts either direction.
LevelLayout level(float time, StarTimes stars, Environment_Type environment, std::string objective,
                  std::vector<Vector3> checkpoints, std::optional<Vector3> bay, Props props,
                  std::vector<Vector3> waypoints) {
  LevelLayout layout;
  layout.levelTime = time;
  layout.stars = stars;
  layout.environment = environment;
  layout.objective = std::move(objective);
  layout.checkpoints = std::move(checkpoints);
  if (bay) layout.parkingZone = BayPlacement{*bay};
  layout.props = std::move(props);
  for (const Vector3& p : waypoints) layout.waypoints.push_back({p});
  return layout;
}

LevelLayout firstGates() {
  Props props;
  line(props, K::Cone, {-9, 0, 20}, {-9, 0, 110}, 6);
  line(props, K::Cone, {11, 0, 20}, {11, 0, 110}, 6);
  props.push_back({K::Fan, {-16, 0, 60}});
  return level(16, {12, 8}, Green, "Drive through the four gates. Steer gently where the road bends.",
          {{0, 0, 30}, {5, 0, 60}, {0, 0, 90}, {-4, 0, 118}}, std::nullopt, props, {});
}

LevelLayout firstBay() {
  Props props;
  for (float x : {-3.8f, 3.8f}) line(props, K::Cone, {x, 0, 62}, {x, 0, 72}, 3);
  return level(20, {15, 11}, Desert, "Pass the gate, then stop inside the blue bay until it fills.",
          {{0, 0, 28}}, Vector3{0, 0, 67}, props, {});
}

LevelLayout tightBay() {
  Props props;
  parkedRow(props, {12, 0, 84}, 6.4f);
  line(props, K::Barrier, {0, 0, 91}, {24, 0, 91}, 13);
  props.push_back({K::Turntable, {-12, 0, 56}});
  return level(21, {16, 12}, Green, "Park in the tight bay between the parked cars without scraping them.",
          {{0, 0, 30}, {10, 0, 55}}, Vector3{12, 0, 84}, props, {{12, 0, 66}});
}

LevelLayout slalom() {
  Props props;
  line(props, K::Cone, {0, 0, 25}, {0, 0, 85}, 6);
  for (float x : {-1.9f, 1.9f}) props.push_back({K::Cone, {x, 0, 96}});
  line(props, K::Cone, {-3.8f, 0, 104}, {-3.8f, 0, 112}, 3);
  line(props, K::Cone, {3.8f, 0, 104}, {3.8f, 0, 112}, 3);
  return level(30, {22.5f, 16.5f}, Desert,
          "Slalom: pass each cone on the side its gate shows, then park at the end.",
          {{-5, 0, 25}, {5, 0, 37}, {-5, 0, 49}, {5, 0, 61}, {-5, 0, 73}, {5, 0, 85}},
          Vector3{0, 0, 108}, props, {{0, 0, 96}});
}

LevelLayout deadEndBay() {
  Props props;
  lane(props, 14, 27, 45, 6);
  line(props, K::Barrier, {12, 0, 25.4f}, {16, 0, 25.4f}, 3);
  line(props, K::Cone, {-4, 0, 40}, {-4, 0, 56}, 3);
  props.push_back({K::PushingObstacle, {-9, 0, 72}});
  return level(28, {21, 15}, Green,
          "Pass the gate, then park in the dead-end bay behind you: there is no room to turn inside it.",
          {{0, 0, 62}}, Vector3{14, 0, 32}, props,
          {{0, 0, 62}, {8, 0, 74}, {16, 0, 70}, {14, 0, 52}});
}

LevelLayout laneAndRamps() {
  Props props;
  lane(props, 0, 18, 38, 4.2f);
  lane(props, 2.5f, 48, 66, 4.2f);
  props.push_back({K::Ramp, {2.5f, 0, 82}});
  props.push_back({K::Ramp, {0, 0, 118}});
  props.push_back({K::Fan, {-12, 0, 100}});
  return level(18, {13.5f, 9}, Desert,
          "Thread the narrow lane between the barriers, then take both ramps to the last gate.",
          {{0, 0, 14}, {2.5f, 0, 70}, {1, 0, 100}, {0, 0, 135}}, std::nullopt, props,
          {{0, 0, 36}, {2.5f, 0, 50}});
}

LevelLayout gateAndWall() {
  Props props;
  props.push_back({K::HingedGate, {0, 0, 30}});
  props.push_back({K::ShatteringWall, {8, 0, 75}});
  line(props, K::Barrier, {13, 0, 62}, {13, 0, 88}, 8, kAlongZ);
  props.push_back({K::PushingObstacle, {6, 0, 50}});
  return level(17, {13, 8.5f}, Green,
          "Ram the swinging gate open, smash through the brick wall and reach the gates behind.",
          {{0, 0, 16}, {0, 0, 48}, {8, 0, 92}, {0, 0, 120}}, std::nullopt, props,
          {{0, 0, 38}, {8, 0, 62}});
}

LevelLayout pushersAndBarrier() {
  Props props;
  props.push_back({K::PushingObstacle, {4, 0, 24}});
  props.push_back({K::PushingObstacle, {-4, 0, 40}});
  props.push_back({K::RoadCrawler, {6, 0, 56}});
  props.push_back({K::RoadCrawler, {-6, 0, 64}});
  props.push_back({K::TimedBarrier, {0, 0, 88}});
  lane(props, 0, 80, 104, 11.5f);
  return level(26, {19.5f, 15}, Desert,
          "Dodge the pushers and the road crawlers, wait for the barrier to open and park behind it.",
          {{-3, 0, 24}, {3, 0, 40}, {0, 0, 70}}, Vector3{0, 0, 100}, props, {{0, 0, 84}});
}

LevelLayout turntablesAndSprings() {
  Props props;
  props.push_back({K::Turntable, {0, 0, 40}});
  props.push_back({K::Turntable, {18, 0, 80}});
  for (float z : {100.0f, 116.0f}) props.push_back({K::Spring, {14, 0, z}, kAlongZ});
  for (float z : {108.0f, 124.0f}) props.push_back({K::Spring, {22, 0, z}, kAlongZ});
  lane(props, 18, 96, 128, 12);
  parkedRow(props, {18, 0, 150}, 6.2f);
  return level(30, {22.5f, 17.5f}, Green,
          "Round both turntables, get past the springs and park between the cars.",
          {{-8, 0, 40}, {8, 0, 62}, {26, 0, 80}, {18, 0, 132}}, Vector3{18, 0, 150}, props,
          {{-8, 0, 30}, {-8, 0, 50}, {4, 0, 60}, {26, 0, 72}, {26, 0, 90}, {18, 0, 96}});
}

LevelLayout finalRun() {
  Props props;
  line(props, K::Cone, {0, 0, 30}, {0, 0, 66}, 4);
  for (float x : {-1.9f, 1.9f}) props.push_back({K::Cone, {x, 0, 78}});
  lane(props, 0, 82, 110, 4.4f);
  props.push_back({K::RoadCrawler, {8, 0, 126}});
  props.push_back({K::ShatteringWall, {0, 0, 140}});
  props.push_back({K::Ramp, {-10, 0, 160}});
  props.push_back({K::PushingObstacle, {-18, 0, 170}});
  props.push_back({K::Spring, {-4, 0, 168}, kAlongZ});
  props.push_back({K::Turntable, {8, 0, 178}});
  lane(props, -14, 196, 214, 6);
  line(props, K::Barrier, {-16, 0, 216}, {-12, 0, 216}, 3);
  parkedRow(props, {-14, 0, 226}, 6.2f);
  return level(40, {30, 23}, Desert,
          "The final run: the slalom, the narrow lane, the wall and the ramp, then park at the "
          "end of the dead-end bay.",
          {{-5, 0, 30}, {5, 0, 42}, {-5, 0, 54}, {5, 0, 66}, {0, 0, 120}, {-10, 0, 178}},
          Vector3{-14, 0, 208}, props,
          {{0, 0, 78}, {0, 0, 112}, {0, 0, 150}, {-10, 0, 154}, {-14, 0, 192}});
}

}  // namespace

// Each level's countdown leaves the autoplay bot 20-50% of it with every vehicle, two stars come
// within three quarters of it, and three stars at about 80% of the bot's best time
// (docs/gameplay-scene.md has the figures). Paths between consecutive targets are kept clear of
// solid props, except those that give way (the hinged gate, the shattering wall) and the timed
// barrier, which opens on its own; cones and barriers line them closely.
const std::vector<LevelLayout>& levelTable() {
  static const std::vector<LevelLayout> levels = {
      firstGates(),  firstBay(),          tightBay(),           slalom(),   deadEndBay(),
      laneAndRamps(), gateAndWall(), pushersAndBarrier(), turntablesAndSprings(), finalRun()};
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
  if (layout.parkingZone) include(layout.parkingZone->position);
  for (const PropPlacement& prop : layout.props) include(prop.position);
  for (const Waypoint& w : layout.waypoints) include(w.position);
  return {area.minX - kMargin, area.maxX + kMargin, area.minZ - kMargin, area.maxZ + kMargin};
}

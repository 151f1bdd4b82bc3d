#include "scenes/LevelDressing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "level/BayMarkings.h"
#include "level/PavedArea.h"
#include "platform/core/Angles.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/SceneShapes.h"
#include "scenes/WorldMaterials.h"

using engine::GameObject;
using engine::Vector3;
using Primitive = SceneShapes::Primitive;

namespace {

constexpr float kLotTop = 0.02f;         // metres: the asphalt lies this thick on the ground
// Must stay above kLotTop, or the asphalt would cover the paint.
constexpr float kPaintTop = 0.03f;       // and road paint this high
constexpr float kFenceOut = 1.6f;        // metres beyond the area edge, outside the walls
constexpr float kFenceHeight = 1.2f;
constexpr float kPostSpacing = 6.0f;
constexpr float kDash = 2.0f, kDashGap = 3.0f;

// A small deterministic generator, so scenery is the same every run.
class Scatter {
 public:
  // The multiplication spreads neighbouring seeds far apart, and adding 1 keeps seed 0 from
  // starting at state zero. Unsigned arithmetic wraps by definition, so overflow here is harmless
  // and repeatable.
  explicit Scatter(unsigned seed) : state_(seed * 2654435761u + 1u) {}
  float next() {  // 0..1
    state_ = state_ * 1664525u + 1013904223u;
    // Keeps the upper 24 bits, which a float holds exactly, and divides by 2^24, so the result can
    // be 0 but stays below 1.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
  }
  float between(float a, float b) { return a + (b - a) * next(); }

 private:
  unsigned state_;
};

// Yaw 0 looks along +z and grows towards +x, hence x as the first argument: a target straight
// along +x gives 90. Identical points give 0.
float yawTowards(Vector3 from, Vector3 to) {
  return std::atan2(to.x - from.x, to.z - from.z) * engine::kRadToDeg;
}

// A shape under a scaled parent, placed and sized in metres of the parent's unscaled frame.
GameObject& under(GameObject& parent, Vector3 parentSize, const std::string& name, Primitive primitive,
                  const std::shared_ptr<engine::Material>& material, Vector3 position, Vector3 size) {
  // Dividing by the parent's size cancels its scale. In a gate 9 m wide, a pillar at x = 4.8 m
  // gets local x 4.8 / 9 = 0.533 and, being 0.6 m wide, scale 0.067. No component of parentSize
  // may be zero.
  const Vector3 local{position.x / parentSize.x, position.y / parentSize.y, position.z / parentSize.z};
  const Vector3 scale{size.x / parentSize.x, size.y / parentSize.y, size.z / parentSize.z};
  return SceneShapes::shape(&parent, name, primitive, material, local, scale);
}

void lot(GameObject& root, const DrivableArea& area) {
  const WorldMaterials& m = WorldMaterials::get();
  const float w = area.maxX - area.minX, d = area.maxZ - area.minZ;
  const Vector3 mid{(area.minX + area.maxX) / 2, 0, (area.minZ + area.maxZ) / 2};
  SceneShapes::flat(
      SceneShapes::shape(&root, "Lot", Primitive::Cube, m.asphalt, mid + Vector3{0, kLotTop / 2, 0}, {w, kLotTop, d}))
      .addComponent<PavedArea>();
  constexpr float kKerb = 0.6f, kKerbHeight = 0.12f;
  const struct {
    const char* name;
    Vector3 centre, size;
  } kerbs[] = {{"Kerb North", {mid.x, 0, area.maxZ + kKerb / 2}, {w + 2 * kKerb, kKerbHeight, kKerb}},
               {"Kerb South", {mid.x, 0, area.minZ - kKerb / 2}, {w + 2 * kKerb, kKerbHeight, kKerb}},
               {"Kerb East", {area.maxX + kKerb / 2, 0, mid.z}, {kKerb, kKerbHeight, d}},
               {"Kerb West", {area.minX - kKerb / 2, 0, mid.z}, {kKerb, kKerbHeight, d}}};
  for (const auto& k : kerbs) {
    SceneShapes::flat(
        SceneShapes::shape(&root, k.name, Primitive::Cube, m.kerb, k.centre + Vector3{0, kKerbHeight / 2, 0}, k.size));
  }
}

// Posts at even spacing along one side and two rails between the corners.
void fenceSide(GameObject& fence, Vector3 from, Vector3 to) {
  const WorldMaterials& m = WorldMaterials::get();
  const Vector3 span = to - from;
  const float length = std::sqrt(span.x * span.x + span.z * span.z);
  // Rounding up keeps the gaps at 6 m or less: a side of 43.2 m gets 8 posts, 5.4 m apart. The
  // minimum of 1 prevents a division by zero on a side without length.
  const int posts = std::max(1, static_cast<int>(std::ceil(length / kPostSpacing)));
  for (int i = 0; i < posts; ++i) {
    // The fraction never reaches 1, so the far corner gets no post here; the next side places it
    // as its first.
    const Vector3 at = from + span * (static_cast<float>(i) / static_cast<float>(posts));
    // Cylinders are two units tall, so the y scale is half the wanted height.
    SceneShapes::shape(&fence, "Post", Primitive::Cylinder, m.fencePost, at + Vector3{0, kFenceHeight / 2, 0},
                       {0.16f, kFenceHeight / 2, 0.16f});
  }
  const float yaw = yawTowards(from, to);
  const Vector3 mid = (from + to) * 0.5f;
  for (const float height : {0.5f, 1.0f}) {
    // The rail is a box with its length along z, which the yaw turns to point from one corner to
    // the other.
    SceneShapes::shape(&fence, "Rail", Primitive::Cube, m.fenceRail, mid + Vector3{0, height, 0},
                       {0.08f, 0.16f, length}, {0, yaw, 0});
  }
}

void fence(GameObject& root, const DrivableArea& area) {
  auto& fence = GameObject::create("Fence", &root.transform());
  const float x0 = area.minX - kFenceOut, x1 = area.maxX + kFenceOut;
  const float z0 = area.minZ - kFenceOut, z1 = area.maxZ + kFenceOut;
  // The sides must form a closed loop, each beginning where the previous one ended, because a side
  // leaves out the post at its end. Reversing one would double a post at one corner and drop it at
  // another.
  fenceSide(fence, {x0, 0, z0}, {x1, 0, z0});
  fenceSide(fence, {x1, 0, z0}, {x1, 0, z1});
  fenceSide(fence, {x1, 0, z1}, {x0, 0, z1});
  fenceSide(fence, {x0, 0, z1}, {x0, 0, z0});
}

// Whether a dash centred at `at` would run under a prop standing on the route (a cone in a
// slalom, a barrier across it).
bool underProp(Vector3 at, const LevelLayout& layout) {
  // Half a dash plus 0.8 m makes 1.8 m. The distance is taken to the prop's centre, so a prop's
  // own size plays no part.
  constexpr float kClearance = kDash / 2 + 0.8f;  // metres from the dash's centre
  for (const PropPlacement& prop : layout.props) {
    const float dx = prop.position.x - at.x, dz = prop.position.z - at.z;
    if (dx * dx + dz * dz < kClearance * kClearance) return true;
  }
  return false;
}

// A dashed centre line along the route the objectives make, broken where props stand on it.
void routeLine(GameObject& root, const LevelLayout& layout) {
  std::vector<Vector3> route{Vector3::zero()};
  route.insert(route.end(), layout.checkpoints.begin(), layout.checkpoints.end());
  if (layout.parkingZone) route.push_back(layout.parkingZone->position);
  auto& line = GameObject::create("Route Line", &root.transform());
  const auto& paint = WorldMaterials::get().paint;
  for (std::size_t i = 0; i + 1 < route.size(); ++i) {
    const Vector3 a{route[i].x, 0, route[i].z}, b{route[i + 1].x, 0, route[i + 1].z};
    const Vector3 span = b - a;
    const float length = std::sqrt(span.x * span.x + span.z * span.z);
    const float yaw = yawTowards(a, b);
    // Dashes start clear of the gate or bay at either end.
    for (float s = 5.0f; s + kDash < length - 4.0f; s += kDash + kDashGap) {
      const Vector3 at = a + span * ((s + kDash / 2) / length);
      if (underProp(at, layout)) continue;
      SceneShapes::flat(SceneShapes::shape(&line, "Dash", Primitive::Cube, paint,
                                           at + Vector3{0, kPaintTop - 0.005f, 0}, {0.22f, 0.01f, kDash}, {0, yaw, 0}));
    }
  }
}

void tree(GameObject& parent, Vector3 at, float height, bool dark) {
  const WorldMaterials& m = WorldMaterials::get();
  auto& tree = GameObject::create("Tree", &parent.transform());
  tree.transform().setLocalPosition(at);
  // With a cylinder two units tall, the trunk reaches 0.4 of the height and ends inside the lowest
  // tier, which spans 0.30 to 0.54.
  SceneShapes::shape(&tree, "Trunk", Primitive::Cylinder, m.trunk, {0, height * 0.2f, 0},
                     {0.35f, height * 0.2f, 0.35f});
  const auto& leaves = dark ? m.darkLeaves : m.leaves;
  // Three tiers narrowing upwards: a low-poly pine.
  for (int tier = 0; tier < 3; ++tier) {
    // Widths are 0.55, 0.41 and 0.27 of the height. Tiers are 0.24 of the height tall and sit 0.2
    // apart, so they overlap and leave no gap between them; each is turned 30 degrees further than
    // the one below.
    const float width = height * (0.55f - 0.14f * static_cast<float>(tier));
    SceneShapes::shape(&tree, "Leaves", Primitive::Cylinder, leaves,
                       {0, height * (0.42f + 0.2f * static_cast<float>(tier)), 0}, {width, height * 0.12f, width},
                       {0, 30.0f * static_cast<float>(tier), 0});
  }
}

// A house of `w` × `d` metres, `h` high to the eaves.
void house(GameObject& parent, Vector3 at, float yaw, float w, float d, float h) {
  const WorldMaterials& m = WorldMaterials::get();
  auto& house = GameObject::create("House", &parent.transform());
  house.transform().setLocalPosition(at);
  house.transform().setLocalEulerAngles({0, yaw, 0});
  SceneShapes::shape(&house, "Walls", Primitive::Cube, m.building, {0, h / 2, 0}, {w, h, d});
  SceneShapes::shape(&house, "Roof", Primitive::Cube, m.roof, {0, h + 0.4f, 0}, {w + 0.6f, 0.8f, d + 0.6f});
  for (const float side : {-1.0f, 1.0f}) {
    SceneShapes::shape(&house, "Window", Primitive::Cube, m.window, {side * w / 4, h * 0.55f, -d / 2 - 0.02f},
                       {w / 5, h / 4, 0.05f});
  }
}

// Raised by 0.3 of its height, not half as the boxes are, so it sits lower in the ground. The
// slight fixed tilt adds to the yaw.
void rock(GameObject& parent, Vector3 at, float size, float yaw) {
  SceneShapes::shape(&parent, "Rock", Primitive::Rock, WorldMaterials::get().desertRock,
                     at + Vector3{0, size * 0.8f * 0.3f, 0}, {size, size * 0.8f, size * 0.9f}, {4, yaw, 6});
}

void cactus(GameObject& parent, Vector3 at, float height) {
  const auto& green = WorldMaterials::get().cactus;
  auto& cactus = GameObject::create("Cactus", &parent.transform());
  cactus.transform().setLocalPosition(at);
  // Stem and arms use half-lengths as y scales: a 3 m cactus has a 3 m stem and arms of 1.08 m and
  // 0.84 m.
  SceneShapes::shape(&cactus, "Stem", Primitive::Cylinder, green, {0, height / 2, 0}, {0.5f, height / 2, 0.5f});
  SceneShapes::shape(&cactus, "Arm", Primitive::Cylinder, green, {0.55f, height * 0.6f, 0}, {0.3f, height * 0.18f, 0.3f});
  SceneShapes::shape(&cactus, "Arm", Primitive::Cylinder, green, {-0.5f, height * 0.45f, 0}, {0.3f, height * 0.14f, 0.3f});
}

// Scenery in a band beyond the fence, so it never stands where anyone drives.
void scenery(GameObject& root, const DrivableArea& area, Environment_Type environment, unsigned seed) {
  auto& group = GameObject::create("Scenery", &root.transform());
  Scatter random(seed);
  const float x0 = area.minX - kFenceOut, x1 = area.maxX + kFenceOut;
  const float z0 = area.minZ - kFenceOut, z1 = area.maxZ + kFenceOut;
  constexpr int kPieces = 22;
  for (int i = 0; i < kPieces; ++i) {
    const float out = random.between(5.0f, 30.0f);  // metres beyond the fence
    const int side = static_cast<int>(random.next() * 4.0f) % 4;
    const float along = random.next();
    Vector3 at = side == 0   ? Vector3{x0 + (x1 - x0) * along, 0, z0 - out}
                 : side == 1 ? Vector3{x0 + (x1 - x0) * along, 0, z1 + out}
                 : side == 2 ? Vector3{x0 - out, 0, z0 + (z1 - z0) * along}
                             : Vector3{x1 + out, 0, z0 + (z1 - z0) * along};
    const float yaw = random.between(0, 360);
    if (environment == Environment_Type::Desert_Track) {
      if (i % 3 == 0) cactus(group, at, random.between(2.0f, 3.5f));
      else rock(group, at, random.between(1.5f, 5.0f), yaw);
    } else if (i % 6 == 5 && out > 14.0f) {
      const float w = random.between(7, 11), d = random.between(6, 9), h = random.between(4, 7);
      house(group, at, side < 2 ? 0.0f : 90.0f, w, d, h);
    } else {
      tree(group, at, random.between(4.0f, 8.0f), i % 2 == 0);
    }
  }
}

// What a maker placed, each with an unseen solid block round it so the car can't pass through.
void placedScenery(GameObject& root, const std::vector<SceneryPlacement>& pieces) {
  if (pieces.empty()) return;
  auto& group = GameObject::create("Placed Scenery", &root.transform());
  for (const SceneryPlacement& piece : pieces) {
    const float size = piece.size > 0.0f ? piece.size : LevelDressing::usualSize(piece.kind);
    const Vector3 at = piece.position;
    Vector3 solid{size * 0.15f, size, size * 0.15f};  // a trunk or a stem
    switch (piece.kind) {
      case SceneryKind::Tree: tree(group, at, size, false); break;
      case SceneryKind::House:
        house(group, at, piece.yawDegrees, size * 1.6f, size * 1.3f, size);
        solid = {size * 1.6f, size, size * 1.3f};
        break;
      case SceneryKind::Rock:
        rock(group, at, size, piece.yawDegrees);
        solid = {size * 0.9f, size * 0.8f * 0.6f, size * 0.9f};
        break;
      case SceneryKind::Cactus: cactus(group, at, size); break;
    }
    solid = {std::max(solid.x, 0.5f), solid.y, std::max(solid.z, 0.5f)};
    SceneShapes::cube(&group, "Solid", at + Vector3{0, solid.y / 2, 0}, solid, nullptr, SceneShapes::Body::Static,
                      piece.yawDegrees);
  }
}

}  // namespace

float LevelDressing::usualSize(SceneryKind kind) {
  switch (kind) {
    case SceneryKind::Tree: return 6.0f;
    case SceneryKind::House: return 5.0f;
    case SceneryKind::Rock: return 3.0f;
    case SceneryKind::Cactus: return 2.8f;
  }
  return 1.0f;
}

void LevelDressing::dress(GameObject& root, const LevelLayout& layout, unsigned seed) {
  const DrivableArea area = drivableArea(layout);
  auto& dressing = GameObject::create("Dressing", &root.transform());
  lot(dressing, area);
  fence(dressing, area);
  routeLine(dressing, layout);
  scenery(dressing, area, layout.environment, seed);
  placedScenery(dressing, layout.scenery);
}

void LevelDressing::frameCheckpoint(GameObject& gate, Vector3 size) {
  const WorldMaterials& m = WorldMaterials::get();
  const float h = size.y / 2;  // the gate is centred on its box
  constexpr float kPillar = 0.6f;
  for (const float side : {-1.0f, 1.0f}) {
    // The pillars stand outside the trigger, so the full width stays open. For a gate 4 m high
    // they run from -2 to 2.6 m around its centre, from the ground to the underside of the beam.
    under(gate, size, side < 0 ? "Left Pillar" : "Right Pillar", Primitive::Cube, m.checkpointFrame,
          {side * (size.x / 2 + kPillar / 2), kPillar / 2, 0}, {kPillar, size.y + kPillar, kPillar});
  }
  under(gate, size, "Beam", Primitive::Cube, m.checkpointFrame, {0, h + kPillar * 1.5f, 0},
        {size.x + 2 * kPillar, kPillar, kPillar});
  // Hangs in the gap between the trigger's top at 2 m and the beam's underside at 2.6 m, clear of
  // the opening.
  under(gate, size, "Banner", Primitive::Cube, m.checkpointBanner, {0, h + 0.25f, 0}, {size.x, 0.5f, 0.12f});
}

void LevelDressing::paintBay(GameObject& zone, const BayPlacement& bay) {
  const WorldMaterials& m = WorldMaterials::get();
  const float w = bay.width, l = bay.length;
  auto paint = [&zone](const char* name, const std::shared_ptr<engine::Material>& material, Vector3 centre,
                       Vector3 size, float yaw = 0.0f) -> GameObject& {
    return SceneShapes::flat(SceneShapes::shape(&zone, name, Primitive::Cube, material, centre, size, {0, yaw, 0}));
  };
  auto& markings = zone.addComponent<BayMarkings>();
  markings.idleLines = m.bayLine;
  markings.standingLines = m.bayLineAligned;
  // The lines lie just outside the inner rectangle; the entry end (-z) is open.
  for (const float side : {-1.0f, 1.0f}) {
    markings.lines.emplace_back(paint("Bay Side", m.bayLine, {side * (w + kBayLine) / 2, kPaintTop, kBayLine / 2},
                                      {kBayLine, 0.012f, l + kBayLine})
                                    .getComponent<engine::MeshRenderer>());
  }
  markings.lines.emplace_back(paint("Bay End", m.bayLine, {0, kPaintTop, (l + kBayLine) / 2},
                                    {w + 2 * kBayLine, 0.012f, kBayLine})
                                  .getComponent<engine::MeshRenderer>());
  // Side by side at one height, so neither flickers through the other; BayMarkings sizes them.
  markings.pad = paint("Bay Pad", m.bayPad, {0, kPaintTop - 0.002f, 0}, {w, 0.01f, l});
  markings.fill = paint("Bay Fill", m.bayFill, {0, kPaintTop - 0.002f, 0}, {w, 0.01f, l});
  markings.fill->getComponent<engine::MeshRenderer>()->setEnabled(false);  // empty until a car parks

  // A painted "P", read from the open end the car drives in by; a bay that asks for a direction
  // moves it to the far half and paints an arrow the way the car must face in the near half.
  const bool directed = bay.entry != BayEntry::Any;
  constexpr float kStroke = 0.35f;
  const float letter = directed ? std::min(2.2f, l / 2 - 0.6f) : std::min(2.6f, l - 1.0f);
  const float mid = directed ? l / 4 : 0.0f;
  const float letterWidth = letter * 0.6f, bowl = letter * 0.5f;
  const float left = kStroke / 2 - letterWidth / 2;  // the stem on the left of a driver heading along +z
  const float top = kPaintTop + 0.001f;
  const struct {
    const char* name;
    Vector3 centre, size;
  } strokes[] = {{"P Stem", {left, top, mid}, {kStroke, 0.01f, letter}},
                 {"P Top", {0, top, mid + letter / 2 - kStroke / 2}, {letterWidth, 0.01f, kStroke}},
                 {"P Middle", {0, top, mid + letter / 2 - bowl + kStroke / 2}, {letterWidth, 0.01f, kStroke}},
                 {"P Bowl", {-left, top, mid + letter / 2 - bowl / 2}, {kStroke, 0.01f, bowl}}};
  for (const auto& stroke : strokes) paint(stroke.name, m.bayLine, stroke.centre, stroke.size);
  if (!directed) return;

  // The arrow points along the axis for a nose-in bay, back out of it for a reverse-in one.
  const float way = bay.entry == BayEntry::NoseIn ? 1.0f : -1.0f;
  const float arrow = letter;
  const Vector3 tip{0, top, -l / 4 + way * arrow / 2};
  paint("Arrow Shaft", m.bayLine, {0, top, -l / 4 - way * kStroke / 2}, {kStroke, 0.01f, arrow - kStroke});
  constexpr float kHead = 0.9f;  // metres each side of the head
  const float reach = kHead / 2 * std::sqrt(0.5f);
  for (const float side : {-1.0f, 1.0f}) {
    const float yaw = std::atan2(side, -way) * engine::kRadToDeg;
    paint("Arrow Head", m.bayLine, tip + Vector3{side * reach, 0, -way * reach}, {kStroke, 0.01f, kHead}, yaw);
  }
}

/*
 * Draws a level as coloured blocks on a gridded ground, and finds which of its parts lies near a
 * ground point. show() builds the whole picture under one root object and lists each block with
 * its pick, so preview() can move a dragged block through that list without touching the level.
 * pickAt() ignores the picture and measures from the positions the LevelEditor gives, so it does
 * not see a previewed move. A pick is a part and an index into the level's lists, so after parts
 * are added or removed the blocks match their picks again only once show() has run.
 */
#include "scenes/EditorMarkers.h"

#include <cmath>
#include <string>

#include "level/ParkingSensor.h"
#include "platform/core/Color.h"
#include "platform/core/Transform.h"
#include "scenes/LevelDressing.h"
#include "scenes/SceneShapes.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using Part = EditorPick::Part;

namespace {

struct Look {
  Vector3 size;  // metres
  Color color;
};

// Gives each kind its size as width, height and length, and its colour. A value outside the listed
// kinds drops through to the white one-metre cube at the end.
Look lookOf(PropKind kind) {
  switch (kind) {
    case PropKind::PushingObstacle: return {{2, 1.5f, 2}, {0.55f, 0.12f, 0.1f, 1}};
    case PropKind::RoadCrawler: return {{2, 1, 3}, {0.95f, 0.55f, 0.1f, 1}};
    case PropKind::HingedGate: return {{4, 1.5f, 0.3f}, {0.5f, 0.33f, 0.18f, 1}};
    case PropKind::ShatteringWall: return {{4, 2, 0.4f}, {0.7f, 0.3f, 0.22f, 1}};
    case PropKind::Spring: return {{1.5f, 1, 1.5f}, {0.55f, 0.3f, 0.75f, 1}};
    case PropKind::Fan: return {{1, 3, 1}, {0.5f, 0.8f, 0.95f, 1}};
    case PropKind::Turntable: return {{6, 0.2f, 6}, {0.6f, 0.6f, 0.65f, 1}};
    case PropKind::TimedBarrier: return {{4, 1.2f, 0.4f}, {0.95f, 0.85f, 0.1f, 1}};
    case PropKind::Ramp: return {{3, 0.8f, 5}, {0.45f, 0.45f, 0.5f, 1}};
    case PropKind::Cone: return {{0.6f, 0.8f, 0.6f}, {1, 0.45f, 0.05f, 1}};
    case PropKind::Barrier: return {{2, 0.8f, 0.5f}, {0.9f, 0.9f, 0.92f, 1}};
    case PropKind::ParkedCar: return {{1.9f, 1.4f, 4.5f}, {0.2f, 0.35f, 0.8f, 1}};
  }
  return {{1, 1, 1}, {1, 1, 1, 1}};
}

// Derives all three sides from one size, so a kind keeps its proportions: a tree of size 6 becomes
// a block 3 by 6 by 3. A size of zero or less takes the kind's usual size instead.
Look lookOf(const SceneryPlacement& piece) {
  const float s = piece.size > 0.0f ? piece.size : LevelDressing::usualSize(piece.kind);
  switch (piece.kind) {
    case SceneryKind::Tree: return {{s * 0.5f, s, s * 0.5f}, {0.12f, 0.4f, 0.15f, 1}};
    case SceneryKind::House: return {{s * 1.6f, s, s * 1.3f}, {0.85f, 0.78f, 0.62f, 1}};
    case SceneryKind::Rock: return {{s, s * 0.8f, s * 0.9f}, {0.55f, 0.5f, 0.45f, 1}};
    case SceneryKind::Cactus: return {{s * 0.3f, s, s * 0.3f}, {0.3f, 0.55f, 0.25f, 1}};
  }
  return {{1, 1, 1}, {1, 1, 1, 1}};
}

constexpr float kGridHalf = 100.0f;  // metres each way the grid lines reach

// The drivable area's edge as four dark strips on the ground.
void outline(GameObject& root, const DrivableArea& area) {
  auto paint = SceneShapes::paint("Area Edge", {0.15f, 0.15f, 0.18f, 1});
  constexpr float kWidth = 0.4f;
  const float midX = (area.minX + area.maxX) / 2, midZ = (area.minZ + area.maxZ) / 2;
  const float spanX = area.maxX - area.minX, spanZ = area.maxZ - area.minZ;
  // Each strip is centred on its edge and one strip width longer than the span, which fills the
  // corners: for x from -10 to 10 it is 20.4 long and ends at 10.2, flush with the outer side of
  // the strip it meets. Lying from 0.02 to 0.04 high, the strips cover the grid lines, which end
  // at 0.02.
  for (const float z : {area.minZ, area.maxZ}) {
    SceneShapes::flat(SceneShapes::shape(&root, "Area Edge", SceneShapes::Primitive::Cube, paint, {midX, 0.03f, z},
                                         {spanX + kWidth, 0.02f, kWidth}));
  }
  for (const float x : {area.minX, area.maxX}) {
    SceneShapes::flat(SceneShapes::shape(&root, "Area Edge", SceneShapes::Primitive::Cube, paint, {x, 0.03f, midZ},
                                         {kWidth, 0.02f, spanZ + kWidth}));
  }
}

}  // namespace

void EditorMarkers::show(const LevelLayout& level, std::optional<EditorPick> selected) {
  // The listed refs point into the old picture, so the list is emptied along with it before new
  // blocks are added.
  if (drawn_) engine::destroy(*drawn_);
  blocks_.clear();
  GameObject& root = GameObject::create("Drawn", &transform());
  drawn_ = engine::Ref<GameObject>(root);
  const bool desert = level.environment == Environment_Type::Desert_Track;
  SceneShapes::flat(SceneShapes::shape(&root, "Ground", SceneShapes::Primitive::Cube,
                                       SceneShapes::paint(desert ? "Sand" : "Grass",
                                                          desert ? Color{0.76f, 0.6f, 0.38f, 1} : Color{0.3f, 0.52f, 0.25f, 1}),
                                       {0, -0.05f, 0}, {2 * kGridHalf + 40, 0.1f, 2 * kGridHalf + 40}));
  auto line = SceneShapes::paint("Grid Line", {1, 1, 1, 0.35f});
  // Steps of ten from -100 are exact in float, so the comparison with 0 does hit the two middle
  // lines, drawn wider, and the lines at 100 are included: 21 each way.
  for (float at = -kGridHalf; at <= kGridHalf; at += 10.0f) {
    const float width = at == 0.0f ? 0.25f : 0.08f;
    SceneShapes::flat(SceneShapes::shape(&root, "Grid", SceneShapes::Primitive::Cube, line, {at, 0.01f, 0},
                                         {width, 0.02f, 2 * kGridHalf}));
    SceneShapes::flat(SceneShapes::shape(&root, "Grid", SceneShapes::Primitive::Cube, line, {0, 0.01f, at},
                                         {2 * kGridHalf, 0.02f, width}));
  }
  outline(root, drivableArea(level));
  // Adds one block. The holder takes the part's position and yaw; body, nose and ring are its
  // children, so they turn and move with it. The body is raised by half its height to stand on the
  // holder's origin.
  auto block = [&](EditorPick pick, const std::string& name, Vector3 at, Look look, float yaw) {
    GameObject& holder = GameObject::create(name, &root.transform());
    holder.transform().setPosition(at);
    holder.transform().setEulerAngles({0, yaw, 0});
    SceneShapes::shape(&holder, "Body", SceneShapes::Primitive::Cube, SceneShapes::paint(name, look.color),
                       {0, look.size.y / 2, 0}, look.size);
    // A nose shows which way it faces.
    SceneShapes::shape(&holder, "Nose", SceneShapes::Primitive::Cube, SceneShapes::paint("Nose", {0.1f, 0.1f, 0.1f, 1}),
                       {0, look.size.y + 0.05f, look.size.z / 2 - 0.2f}, {0.3f, 0.1f, 0.4f});
    // An empty selection equals no pick, so nothing is ringed then. Sizing the ring from the
    // longer side lets it show past the block: 4.2 + 1.5 = 5.7 for the start.
    if (selected == pick) {
      const float ring = std::max(look.size.x, look.size.z) + 1.5f;
      SceneShapes::flat(SceneShapes::shape(&holder, "Selected", SceneShapes::Primitive::Cylinder,
                                           SceneShapes::paint("Selected", {1, 0.95f, 0.2f, 1}), {0, 0.02f, 0},
                                           {ring, 0.02f, ring}));
    }
    blocks_.emplace_back(pick, engine::Ref<GameObject>(holder));
    return &holder;
  };
  // The start stands for the car, and carries its tags: the tag pickers offer them.
  GameObject* start = block({Part::Start, 0}, "Start", Vector3::zero(), {{1.9f, 1.2f, 4.2f}, {0.15f, 0.75f, 0.95f, 1}}, 0);
  start->setTag(kDefaultCheckpointTag);
  GameObject::create("Parking Sensor", &start->transform()).setTag(ParkingSensor::kTag);
  // Each checkpoint is 0.3 m taller than the one before, 0.3 for the first and 0.9 for the third,
  // so height tells their order. The name counts from 1, the pick from 0.
  for (std::size_t i = 0; i < level.checkpoints.size(); ++i) {
    block({Part::Checkpoint, static_cast<int>(i)}, "Checkpoint" + std::to_string(i + 1), level.checkpoints[i],
          {{5, 0.3f + 0.3f * static_cast<float>(i), 1}, {1, 0.85f, 0.1f, 1}}, 0);
  }
  if (level.parkingZone) {
    const BayPlacement& bay = *level.parkingZone;
    block({Part::Bay, 0}, "Bay", bay.position, {{bay.width, 0.05f, bay.length}, {0.95f, 0.95f, 0.95f, 1}}, bay.yawDegrees);
  }
  for (std::size_t i = 0; i < level.props.size(); ++i) {
    const PropPlacement& prop = level.props[i];
    block({Part::Prop, static_cast<int>(i)}, "Prop" + std::to_string(i), prop.position, lookOf(prop.kind),
          prop.yawDegrees);
  }
  for (std::size_t i = 0; i < level.scenery.size(); ++i) {
    const SceneryPlacement& piece = level.scenery[i];
    block({Part::Scenery, static_cast<int>(i)}, "Scenery" + std::to_string(i), piece.position, lookOf(piece),
          piece.yawDegrees);
  }
}

void EditorMarkers::preview(EditorPick pick, Vector3 at) {
  // Only the holder moves; the next show() puts the block back where the level has it.
  for (auto& [shown, holder] : blocks_) {
    if (shown == pick && holder) holder->transform().setPosition(at);
  }
}

std::optional<EditorPick> EditorMarkers::pickAt(const LevelEditor& editor, Vector3 at, float radius) {
  const LevelLayout& level = editor.level();
  std::optional<EditorPick> best;
  // Starting at the radius makes it the limit too: a part exactly that far away still counts. With
  // a radius of 3, parts at 2.5 and then 1 leave the second as best, and a later one at 2 is
  // passed over.
  float bestDistance = radius;
  auto consider = [&](EditorPick pick) {
    const std::optional<Vector3> place = editor.positionOf(pick);
    if (!place) return;
    // Height is left out, so only the distance along the ground decides.
    const float distance = std::hypot(place->x - at.x, place->z - at.z);
    if (distance <= bestDistance) {
      bestDistance = distance;
      best = pick;
    }
  };
  // Later ones are drawn over earlier ones, so on a tie the later wins.
  consider({Part::Start, 0});
  for (std::size_t i = 0; i < level.checkpoints.size(); ++i) consider({Part::Checkpoint, static_cast<int>(i)});
  if (level.parkingZone) consider({Part::Bay, 0});
  for (std::size_t i = 0; i < level.props.size(); ++i) consider({Part::Prop, static_cast<int>(i)});
  for (std::size_t i = 0; i < level.scenery.size(); ++i) consider({Part::Scenery, static_cast<int>(i)});
  return best;
}

#include "scenes/LevelContent.h"

#include <cmath>

#include <string>

#include "foundation/GameServices.h"
#include "level/CheckPointCollectorManager.h"
#include "level/GameController.h"
#include "level/ParkingBay.h"
#include "level/ParkingHandler.h"
#include "level/ParkingSensor.h"
#include "level/RunRecorder.h"
#include "level/ScratchSurface.h"
#include "level/VehicleRecovery.h"
#include "physics/CollisionAndTriggerHandler.h"
#include "physics/JointHandler.h"
#include "physics/MeshBreaker.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Angles.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "props/CrawlerPath.h"
#include "props/FanBlower.h"
#include "props/HitReaction.h"
#include "props/RoadCrawlerReaction.h"
#include "props/RotationHandler.h"
#include "props/SpringHandler.h"
#include "props/TimedObjectActivator.h"
#include "scenes/BarrierCountdown.h"
#include "scenes/GameplayHud.h"
#include "scenes/LevelDressing.h"
#include "scenes/PropSizes.h"
#include "scenes/SceneShapes.h"
#include "scenes/WorldMaterials.h"
#include "ui/PopBanner.h"

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using Body = SceneShapes::Body;

namespace {

constexpr const char* kPlayerTag = "Player";
constexpr float kBarrierOpensAfter = 10.0f;  // scaled seconds from the scene's start
constexpr float kWallHeight = 4.0f;          // metres: no ramp in a level clears it
constexpr float kWallThickness = 1.0f;       // metres, outside the area
constexpr float kBayTriggerHeight = 2.0f;    // metres above the bay's ground
constexpr float kTurntableStep = 0.3f;       // degrees per 0.02 s physics step: 15 a second

const WorldMaterials& palette() { return WorldMaterials::get(); }

// Makes touching `thing` a scratch of the given kind; returns it.
GameObject& scratches(GameObject& thing, ScratchSurface::Kind kind) {
  thing.addComponent<ScratchSurface>().kind = kind;
  return thing;
}

// Plays the sound asset `name` once on the scene's event player.
void playSound(const char* name) {
  // The clip is loaded when the event fires, not while the level is built, because the callers
  // wrap this call in a lambda.
  Ravelin::GameServices::playClip(engine::Resources::load<engine::AudioClip>(name), name);
}

// A checkpoint gate: a wide trigger whose relay reports to the collector once.
void checkpoint(GameObject& collector, int number, Vector3 position, const std::string& tag,
                const Ref<Ravelin::Utilities::CheckPointCollectorManager>& manager) {
  const Vector3 size = prop_sizes::kCheckpointGate;
  auto& gate = SceneShapes::cube(&collector, "Checkpoint " + std::to_string(number), position, size,
                                 palette().checkpoint, Body::Trigger);
  gate.transform().translate({0, size.y / 2, 0});
  LevelDressing::frameCheckpoint(gate, size);
  auto& relay = gate.addComponent<Ravelin::Utilities::CollisionAndTriggerHandler>();
  relay.comparingTag = tag;
  relay.isTriggerToBeCalled = true;
  relay.triggerCallBack.add(manager, &Ravelin::Utilities::CheckPointCollectorManager::CheckpointCovered);
  relay.triggerCallBack.add(manager, [] { playSound("checkpoint"); });
}

// The level's end: the run's time is taken before the controller pauses and pays.
void completesLevel(engine::SceneEvent& event, const LevelContent::Wiring& wiring) {
  // Shared by the two ways a level can end: parking completed, or the last checkpoint when the
  // layout has no parking zone.
  event.add(wiring.runs, &RunRecorder::runFinished);
  event.add(wiring.controller, &GameController::LevelCompleted);
}

void pushingObstacle(GameObject& parent, const std::string& name, const PropPlacement& prop) {
  constexpr Vector3 size = prop_sizes::kPushingObstacle;
  auto& block = SceneShapes::cube(&parent, name, prop.position + Vector3{0, size.y / 2, 0}, size, palette().obstacle);
  scratches(block, ScratchSurface::Kind::Obstacle);
  block.addComponent<engine::Rigidbody>().setMass(300.0f);
  auto& reaction = block.addComponent<HitReaction>();
  reaction.ObjectShowReaction = true;
  if (prop.push) reaction.playerHitDirection = *prop.push;
}

// A block crawling to and fro along its facing, a kinematic body so it shoves what it meets.
void roadCrawler(GameObject& parent, const std::string& name, const PropPlacement& prop) {
  auto& crawler = SceneShapes::cube(&parent, name, prop.position + Vector3{0, 0.5f, 0}, {3, 1, 3},
                                    palette().metal, Body::Static, prop.yawDegrees);
  scratches(crawler, ScratchSurface::Kind::Obstacle);
  crawler.addComponent<engine::Rigidbody>().setIsKinematic(true);
  crawler.addComponent<CrawlerPath>();
  auto& reaction = crawler.addComponent<RoadCrawlerReaction>();
  if (prop.push) reaction.hitDirection = *prop.push;
}

// A gate on a hinge at its left edge that swings open when rammed and breaks off when rammed hard.
void hingedGate(GameObject& parent, const std::string& name, Vector3 at) {
  // The root stays unscaled so that posts and gate can be placed in metres. Making the gate a
  // child of a post would stretch it by the post's scale.
  auto& root = GameObject::create(name, &parent.transform());
  root.transform().setLocalPosition(at);
  SceneShapes::cube(&root, "Left Post", {-4.5f, 1.5f, 0}, {0.5f, 3, 0.5f}, palette().concrete);
  SceneShapes::cube(&root, "Right Post", {4.5f, 1.5f, 0}, {0.5f, 3, 0.5f}, palette().concrete);
  // The posts' inner faces are at 4.5 - 0.25 = 4.25 m and the gate reaches 8.4 / 2 = 4.2 m,
  // leaving 5 cm on either side. Its lower edge hangs 1.2 - 1 = 0.2 m above the ground, so it can
  // swing without scraping.
  auto& gate = SceneShapes::cube(&root, "Gate", {0, 1.2f, 0}, {8.4f, 2, 0.2f}, palette().wood);
  gate.addComponent<engine::Rigidbody>().setMass(60.0f);
  auto& hinge = gate.addComponent<engine::HingeJoint>();
  // Being in scaled space, -0.5 means -0.5 * 8.4 = -4.2 m from the gate's centre, so the anchor
  // stays on the edge if the width changes.
  hinge.setAnchor({-0.5f, 0, 0});  // the left edge, in the gate's scaled local space
  hinge.setAxis({0, 1, 0});
  hinge.setBreakForce(30000.0f);
  gate.addComponent<JointHandler>();
}

// A brick wall that bursts into its triangles when the vehicle reaches it.
void shatteringWall(GameObject& parent, const std::string& name, Vector3 at) {
  constexpr Vector3 size = prop_sizes::kShatteringWall;
  auto& wall = SceneShapes::cube(&parent, name, at + Vector3{0, size.y / 2, 0}, size, palette().brick);
  auto& breaker = wall.addComponent<MeshBreaker>();
  // The trigger reaches a little in front, so the wall is gone before the bumper arrives.
  auto& sensor = SceneShapes::cube(&parent, name + " Sensor", at + Vector3{0, 1.5f, -2.5f},
                                   {9, 3, 5}, nullptr, Body::Trigger);
  auto& relay = sensor.addComponent<Ravelin::Utilities::CollisionAndTriggerHandler>();
  relay.comparingTag = kPlayerTag;
  relay.isTriggerToBeCalled = true;
  relay.triggerCallBack.add(Ref<MeshBreaker>(breaker), [raw = &breaker] { raw->startRoutine(raw->SplitMesh(true)); });
}

// A piston that snaps out and back along its facing.
void spring(GameObject& parent, const std::string& name, const PropPlacement& prop) {
  auto& piston = SceneShapes::cube(&parent, name, prop.position + Vector3{0, 1, 0}, {1.5f, 1.5f, 3},
                                   palette().metal, Body::Static, prop.yawDegrees);
  scratches(piston, ScratchSurface::Kind::Obstacle);
  auto& handler = piston.addComponent<SpringHandler>();
  handler.minScale = 0.3f;
  handler.maxScale = 3.0f;
  handler.gapTime = prop.gapSeconds > 0 ? prop.gapSeconds : kDefaultSpringGap;
}

// A spinning blade on a post, blowing along its facing: the draught is a trigger cone's box.
void fan(GameObject& parent, const std::string& name, Vector3 at, float yaw) {
  scratches(SceneShapes::cube(&parent, name + " Post", at + Vector3{0, 2, 0}, {0.3f, 4, 0.3f}, palette().metal),
            ScratchSurface::Kind::Obstacle);
  auto& blade = SceneShapes::cube(&parent, name, at + Vector3{0, 4, 0}, {4, 0.6f, 0.1f},
                                  palette().obstacle, Body::None, yaw);
  blade.addComponent<RotationHandler>().rotationAngle = {0, 0, 1};
  auto& draught = GameObject::create(name + " Draught", &parent.transform());
  draught.transform().setLocalPosition(at + Vector3{0, 1, 0});
  draught.transform().setLocalEulerAngles({0, yaw, 0});
  auto& blower = draught.addComponent<FanBlower>();
  auto& volume = draught.addComponent<engine::BoxCollider>();
  volume.setIsTrigger(true);
  volume.setSize({2 * blower.reach * std::tan(blower.halfAngle * engine::kDegToRad), 4, blower.reach});
  volume.setCenter({0, 1, blower.reach / 2});
}

// A disc on a kinematic body, turning steadily every physics step: it carries what stands on it.
void turntable(GameObject& parent, const std::string& name, Vector3 at) {
  auto& stand = SceneShapes::cylinder(&parent, name, at + Vector3{0, 0.15f, 0}, {6, 0.15f, 6},
                                      palette().concrete, Body::None);
  stand.addComponent<engine::MeshCollider>().setConvex(true);
  stand.addComponent<engine::Rigidbody>().setIsKinematic(true);
  stand.addComponent<RotationHandler>().rotationAngle = {0, kTurntableStep, 0};
  // The sign stands on the rim, clear of the longest car parked on the middle.
  SceneShapes::cube(&stand, "Display", {0.47f, 4, 0}, {0.05f, 4, 0.1f}, palette().obstacle);
}

// A sign on top counts down the seconds until it opens.
void timedBarrier(GameObject& parent, const std::string& name, Vector3 at) {
  const Vector3 size{10, 2, 0.5f};
  auto& barrier = SceneShapes::cube(&parent, name, at + Vector3{0, 1, 0}, size, palette().obstacle);
  scratches(barrier, ScratchSurface::Kind::Obstacle);
  auto& activator = barrier.addComponent<Ravelin::Utilities::TimedObjectActivator>();
  using Activator = Ravelin::Utilities::TimedObjectActivator;
  activator.entries.entries.push_back(
      Activator::Entry{Ref<GameObject>(barrier), Activator::Action::Deactivate, kBarrierOpensAfter});
  BarrierCountdown::add(barrier, size, activator, 0);
}

void ramp(GameObject& parent, const std::string& name, Vector3 at, float yaw) {
  SceneShapes::ramp(&parent, name, at + Vector3{0, 0.6f, 0}, {8, 1.2f, 8}, palette().concrete, yaw);
}

// Light enough to topple at a touch: a knocked cone shows where a line was too tight. The
// cylinder is its collider's shape; what shows is the cone model, standing on the same ground.
void cone(GameObject& parent, const std::string& name, Vector3 at) {
  const Vector3 size{0.4f, 0.375f, 0.4f};
  auto& body = SceneShapes::cylinder(&parent, name, at + Vector3{0, size.y, 0}, size, palette().cone);
  scratches(body, ScratchSurface::Kind::Cone);
  body.addComponent<engine::Rigidbody>().setMass(4.0f);
  body.getComponent<engine::MeshRenderer>()->setEnabled(false);
  if (Ref<GameObject> look = SceneShapes::model("traffic_cone").instantiate(&body.transform())) {
    look->transform().setLocalPosition({0, -1, 0});  // the model's origin is its base
    look->transform().setLocalScale({1 / size.x, 1 / size.y, 1 / size.z});
  }
}

// A water-filled lane barrier, 2 m long across its facing: it gives a little when scraped.
void barrier(GameObject& parent, const std::string& name, Vector3 at, float yaw) {
  constexpr Vector3 size = prop_sizes::kBarrier;
  auto& block = SceneShapes::cube(&parent, name, at + Vector3{0, size.y / 2, 0}, size, palette().barrier,
                                  Body::Static, yaw);
  scratches(block, ScratchSurface::Kind::Barrier);
  block.addComponent<engine::Rigidbody>().setMass(250.0f);
}

void parkedCar(GameObject& parent, const std::string& name, Vector3 at, float yaw) {
  constexpr Vector3 size = prop_sizes::kParkedCar;
  scratches(SceneShapes::cube(&parent, name, at + Vector3{0, size.y / 2, 0}, size, palette().parkedCar,
                              Body::Static, yaw),
            ScratchSurface::Kind::ParkedCar);
}

}  // namespace

GameObject& LevelContent::parkingBay(GameObject& parent, const BayPlacement& bay, const Wiring& wiring) {
  auto& zone = GameObject::create(kParkingZoneName, &parent.transform());
  zone.transform().setLocalPosition(bay.position);
  zone.transform().setLocalEulerAngles({0, bay.yawDegrees, 0});
  // Over the lines too, so a parked car's sensor (at its centre) is always inside.
  const Vector3 size{bay.width + 2 * LevelDressing::kBayLine, kBayTriggerHeight, bay.length + 2 * LevelDressing::kBayLine};
  auto& trigger = zone.addComponent<engine::BoxCollider>();
  trigger.setSize(size);
  trigger.setCenter({0, size.y / 2, 0});
  trigger.setIsTrigger(true);
  auto& rule = zone.addComponent<ParkingBay>();
  rule.width = bay.width;
  rule.length = bay.length;
  rule.entry = bay.entry;
  LevelDressing::paintBay(zone, bay);
  auto& parking = zone.addComponent<Ravelin::Utilities::ParkingHandler>();
  parking.comparingTag = ParkingSensor::kTag;
  parking.parkingImage = wiring.parkingIndicator;
  // The sensor is on only while the car is parked, so settling or a nudge to straighten up
  // pauses the fill rather than starting it over.
  parking.imageBackToStartWhenExit = false;
  completesLevel(parking.ParkingCompleteEvent, wiring);
  parking.ParkingCompleteEvent.add(wiring.controller, [] { playSound("parking_complete"); });
  parking.ParkingCompleteEvent.add(wiring.parkedBanner, &Ravelin::PopBanner::show);
  return zone;
}

void LevelContent::buildProp(GameObject& parent, const PropPlacement& prop, int number) {
  const std::string name = "Prop " + std::to_string(number);
  switch (prop.kind) {
    case PropKind::PushingObstacle: return pushingObstacle(parent, name, prop);
    case PropKind::RoadCrawler: return roadCrawler(parent, name, prop);
    case PropKind::HingedGate: return hingedGate(parent, name, prop.position);
    case PropKind::ShatteringWall: return shatteringWall(parent, name, prop.position);
    case PropKind::Spring: return spring(parent, name, prop);
    case PropKind::Fan: return fan(parent, name, prop.position, prop.yawDegrees);
    case PropKind::Turntable: return turntable(parent, name, prop.position);
    case PropKind::TimedBarrier: return timedBarrier(parent, name, prop.position);
    case PropKind::Ramp: return ramp(parent, name, prop.position, prop.yawDegrees);
    case PropKind::Cone: return cone(parent, name, prop.position);
    case PropKind::Barrier: return barrier(parent, name, prop.position, prop.yawDegrees);
    case PropKind::ParkedCar: return parkedCar(parent, name, prop.position, prop.yawDegrees);
  }
}

void LevelContent::bound(GameObject& root, const DrivableArea& area, GameObject& start,
                         GameObject* checkpoints, GameObject* parkingZone) {
  auto& walls = GameObject::create("Walls", &root.transform());
  const float midX = (area.minX + area.maxX) / 2, midZ = (area.minZ + area.maxZ) / 2;
  const float spanX = area.maxX - area.minX + 2 * kWallThickness;
  const float spanZ = area.maxZ - area.minZ + 2 * kWallThickness;
  const float half = kWallThickness / 2;
  const struct {
    const char* name;
    Vector3 centre, size;
  } sides[] = {{"North", {midX, 0, area.maxZ + half}, {spanX, kWallHeight, kWallThickness}},
               {"South", {midX, 0, area.minZ - half}, {spanX, kWallHeight, kWallThickness}},
               {"East", {area.maxX + half, 0, midZ}, {kWallThickness, kWallHeight, spanZ}},
               {"West", {area.minX - half, 0, midZ}, {kWallThickness, kWallHeight, spanZ}}};
  for (const auto& side : sides) {
    auto& wall = GameObject::create(std::string("Wall ") + side.name, &walls.transform());
    wall.transform().setLocalPosition(side.centre + Vector3{0, kWallHeight / 2, 0});
    wall.addComponent<engine::BoxCollider>().setSize(side.size);
    scratches(wall, ScratchSurface::Kind::Wall);
  }
  auto& recovery = root.addComponent<VehicleRecovery>();
  recovery.minX = area.minX;
  recovery.maxX = area.maxX;
  recovery.minZ = area.minZ;
  recovery.maxZ = area.maxZ;
  recovery.startMarker = Ref<GameObject>(start);
  if (checkpoints) {
    recovery.checkpoints = Ref<Ravelin::Utilities::CheckPointCollectorManager>(
        checkpoints->getComponent<Ravelin::Utilities::CheckPointCollectorManager>());
  }
  if (parkingZone) recovery.parkingZone = Ref<GameObject>(*parkingZone);
}

LevelInfo LevelContent::build(GameObject& parent, int index, const LevelLayout& layout,
                                const Wiring& wiring) {
  auto& root = GameObject::create("Level " + std::to_string(index), &parent.transform());
  GameObject& start = GameObject::create("Start", &root.transform());
  if (!layout.available) {
    // Nothing to play; the empty root keeps the controller's list in level order.
    root.setActive(false);
    LevelInfo info;
    info.vehiclePosition = Ref<GameObject>(start);
    info.parentLevelObject = Ref<GameObject>(root);
    return info;
  }

  GameObject* zone = layout.parkingZone ? &parkingBay(root, *layout.parkingZone, wiring) : nullptr;
  GameObject* run = nullptr;
  if (!layout.checkpoints.empty()) {
    auto& collectorObject = GameObject::create(kCheckpointsName, &root.transform());
    run = &collectorObject;
    auto& collector = collectorObject.addComponent<Ravelin::Utilities::CheckPointCollectorManager>();
    collector.checkPointCountTextTag = GameplayHud::kCheckpointCounterTag;
    Ref<Ravelin::Utilities::CheckPointCollectorManager> manager(collector);
    for (std::size_t i = 0; i < layout.checkpoints.size(); ++i) {
      checkpoint(collectorObject, static_cast<int>(i), layout.checkpoints[i],
                 i < layout.checkpointTags.size() ? layout.checkpointTags[i] : kDefaultCheckpointTag, manager);
    }
    if (zone) {
      zone->setActive(false);
      collector.lastCheckPointCompletionEvent.add(manager, [z = Ref<GameObject>(*zone)] {
        if (z) z->setActive(true);
      });
    } else {
      completesLevel(collector.lastCheckPointCompletionEvent, wiring);
    }
  }
  auto& props = GameObject::create("Props", &root.transform());
  for (std::size_t i = 0; i < layout.props.size(); ++i) {
    buildProp(props, layout.props[i], static_cast<int>(i));
  }
  bound(root, drivableArea(layout), start, run, zone);
  LevelDressing::dress(root, layout, static_cast<unsigned>(index) + 1);
  LevelInfo info;
  info.vehiclePosition = Ref<GameObject>(start);
  info.levelTime = layout.levelTime;
  info.stars = layout.stars;
  info.parentLevelObject = Ref<GameObject>(root);
  info.environmentType = layout.environment;
  info.objectiveInfo.objectiveText = layout.objective;
  info.objectiveInfo.objectiveOkEvent.add(wiring.runs, &RunRecorder::runStarted);
  return info;
}

/*
 * Builds a row of chevrons once and re-aims it each frame at the level's current target. create()
 * leaves the row hidden, and lateUpdate() shows it only while there is a driven vehicle and a
 * target. The row's root carries position and heading, so each chevron needs only a distance along
 * the root's +z. Those distances start at firstDistance() and shift with the clock.
 */
#include "scenes/WorldGuide.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "level/GameController.h"
#include "platform/core/Angles.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "scenes/GuidanceArrow.h"
#include "scenes/SceneShapes.h"

namespace {

constexpr float kCreepPerSecond = 1.2f;  // metres a second the row moves outwards before it starts again

}  // namespace

WorldGuide& WorldGuide::create() {
  engine::GameObject& root = engine::GameObject::create("WorldGuide");
  auto& guide = root.addComponent<WorldGuide>();
  engine::GameObject& row = engine::GameObject::create("Chevrons", &root.transform());
  auto glow = SceneShapes::paint("Guide Chevron", {1.0f, 0.78f, 0.15f, 1});
  glow->setColorProperty("_EmissionColor", {0.85f, 0.6f, 0.08f, 1});
  using Primitive = SceneShapes::Primitive;
  for (int i = 0; i < kChevrons; ++i) {
    engine::GameObject& chevron = engine::GameObject::create("Chevron" + std::to_string(i), &row.transform());
    // Two bars meeting at the tip, like the ones painted on a road's bend.
    for (const float side : {-1.0f, 1.0f}) {
      // The two bars mirror each other: the offset and opposite 35 degree yaws bring their front
      // ends together near x 0, z 0.3, so the tip points along the row's +z.
      SceneShapes::flat(SceneShapes::shape(&chevron, side < 0 ? "Left" : "Right", Primitive::Cube, glow,
                                           {0.55f * side, 0, -0.4f}, {0.5f, 0.02f, 1.7f}, {0, -35.0f * side, 0}));
    }
  }
  guide.chevrons = engine::Ref<engine::GameObject>(row);
  row.setActive(false);
  return guide;
}

float WorldGuide::yawTowards(engine::Vector3 from, engine::Vector3 target) {
  return std::atan2(target.x - from.x, target.z - from.z) * engine::kRadToDeg;
}

// The cosine is clamped before squaring, or a target behind would push the row out as one ahead
// does. At 60 degrees the cosine is 0.5, giving 3.6 + 10.4 * 0.25 = 6.2 m.
float WorldGuide::firstDistance(float bearingDegrees) {
  const float ahead = std::max(std::cos(bearingDegrees * engine::kDegToRad), 0.0f);
  return kNear + (kAhead - kNear) * ahead * ahead;
}

void WorldGuide::lateUpdate() {
  if (!chevrons) return;
  const engine::Ref<GameController> controller = GameController::Instance();
  const engine::GameObject* vehicle = controller ? controller->currentVehicle.get() : nullptr;
  if (vehicle && !objective_) objective_.emplace(*controller);
  const std::optional<ShownObjective::Target> target = vehicle ? objective_->now() : std::nullopt;
  if (chevrons->activeSelf() != target.has_value()) chevrons->setActive(target.has_value());
  if (!target) return;
  const engine::Transform& pose = vehicle->transform();
  const engine::Vector3 at = pose.position();
  chevrons->transform().setPosition({at.x, kGround, at.z});
  chevrons->transform().setEulerAngles({0, yawTowards(at, target->position), 0});
  const float first = firstDistance(GuidanceArrow::bearing(at, pose.forward(), target->position));
  // Wrapping at one spacing hides the restart: each chevron jumps back to where the one before it
  // had just arrived.
  const float creep = std::fmod(kCreepPerSecond * static_cast<float>(engine::Time::realtimeSinceStartup()), kSpacing);
  const float reach = engine::Vector3{target->position.x - at.x, 0.0f, target->position.z - at.z}.magnitude();
  for (int i = 0; i < kChevrons; ++i) {
    // Relies on the row's children being exactly the chevrons made in create().
    engine::Transform& chevron = *chevrons->transform().child(i);
    const float along = first + kSpacing * static_cast<float>(i) + creep;
    chevron.setLocalPosition({0, 0, along});
    // For a target 7 m to the side with no creep, the chevrons at 3.6 and 5.6 m show and the one
    // at 7.6 m hides.
    if (chevron.gameObject().activeSelf() != (along < reach)) chevron.gameObject().setActive(along < reach);
  }
}

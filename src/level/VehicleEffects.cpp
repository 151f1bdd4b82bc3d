/*
 * Spawns dust, smoke, skid marks and sparks into capped pools and copies them into instanced
 * renderers for drawing. start() sizes the pools and adds the renderers. On a frame with game time
 * passing, update() probes the ground under each touching wheel and spawnWheel() adds what
 * TyreEffectRules asks for; the pools are then advanced and refill() rebuilds the renderers'
 * matrices from them. Collisions feed the spark pool separately, and those sparks show at the next
 * refill. WheelTrail carries fractions and mark positions between frames, so it must be reset
 * whenever a wheel's path is broken.
 */
#include "level/VehicleEffects.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "foundation/PrefsConstants.h"
#include "level/CameraShake.h"
#include "level/LooseGround.h"
#include "level/PavedArea.h"
#include "level/TyreEffectRules.h"
#include "level/VehicleSounds.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/WorldSpace.h"
#include "platform/store/PrefStore.h"
#include "platform/vehicle/VehicleController.h"

namespace {

using engine::Color;
using engine::DrawPass;
using engine::InstancedRenderer;

// The alpha tables below have one entry per layer, falling from fresh to nearly gone.
constexpr int kFades = 3;  // see-through layers a fading effect is drawn in
constexpr float kDustAlpha[kFades] = {0.5f, 0.32f, 0.14f};
constexpr float kSmokeAlpha[kFades] = {0.42f, 0.26f, 0.1f};
constexpr float kMarkAlpha[kFades] = {0.6f, 0.38f, 0.16f};
constexpr float kMarkWidth = 0.24f;   // metres: a tyre's print
constexpr float kMarkStep = 0.35f;    // metres a running mark goes before the next piece is laid
constexpr float kMarkJump = 1.0f;     // metres a wheel can't cover in a frame on the ground
constexpr float kPlaneSide = 10.0f;   // metres a side of the primitive plane the marks are cut from

glm::vec3 glmOf(engine::Vector3 v) { return engine::world_space::toGlm(v); }

// Progress 0.5 gives 1.5 and so layer 1; progress 1.0 would give 3, past the last layer, so the
// clamp keeps it at 2.
int fadeLayer(float progress) { return std::clamp(static_cast<int>(progress * kFades), 0, kFades - 1); }

InstancedRenderer& addRenderer(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh, float reach) {
  auto& r = object.addComponent<InstancedRenderer>();
  r.mesh = std::move(mesh);
  r.reach = reach;
  return r;
}

// Transparency belongs to a layer, not to an instance, so an effect fades by its instances moving
// to a fainter layer. The resize also makes every index from fadeLayer() valid.
void fadingLayers(InstancedRenderer& r, Color c, const float (&alpha)[kFades], DrawPass pass) {
  r.layers.resize(kFades);
  for (int i = 0; i < kFades; ++i) {
    r.layers[static_cast<std::size_t>(i)].surface.baseColor = Color{c.r, c.g, c.b, alpha[i]};
    r.layers[static_cast<std::size_t>(i)].pass = pass;
  }
}

// Drops the instances but keeps the layers, whose surfaces and passes are set once in start().
void clearLayers(InstancedRenderer& r) {
  for (auto& layer : r.layers) layer.models.clear();
}

// A puff: a lumpy ball turned by a yaw its life picked, so neighbours don't look alike.
glm::mat4 puffModel(const engine::Particle& p) {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), p.position);
  m = glm::rotate(m, p.life * 37.0f, glm::vec3(0.0f, 1.0f, 0.0f));
  return glm::scale(m, glm::vec3(p.size));
}

// A spark: a thin streak along its flight, longer the faster it flies.
glm::mat4 streakModel(const engine::Particle& p) {
  const float speed = glm::length(p.velocity);
  // A spark almost at rest has no usable direction and dividing by its speed could give NaN, so it
  // points straight up.
  const glm::vec3 along = speed > 1e-3f ? p.velocity / speed : glm::vec3(0.0f, 1.0f, 0.0f);
  // The helper must not be parallel to the flight: the cross product would vanish and normalizing
  // it would give NaN. Steep flights therefore use the x axis.
  const glm::vec3 helper = std::abs(along.y) < 0.9f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
  const glm::vec3 side = glm::normalize(glm::cross(helper, along));
  const glm::vec3 up = glm::cross(along, side);
  const float length = p.size + speed * 0.025f;
  // The columns are the streak's side, up and flight axes, then its position. With size 0.07 at 6
  // m/s it is 0.07 + 0.15 = 0.22 long and 0.028 thick.
  return glm::mat4(glm::vec4(side * p.size * 0.4f, 0.0f), glm::vec4(up * p.size * 0.4f, 0.0f),
                   glm::vec4(along * length, 0.0f), glm::vec4(p.position, 1.0f));
}

glm::mat4 markModel(const engine::Decal& d) {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), d.centre);
  // Turns the plane's +z onto the mark's heading. Only x and z count, so a mark laid on a slope is
  // still drawn level.
  m = glm::rotate(m, std::atan2(d.along.x, d.along.z), glm::vec3(0.0f, 1.0f, 0.0f));
  // The mesh is 10 m a side, so sizes are divided by that: a 0.24 m print needs a scale of 0.024.
  return glm::scale(m, glm::vec3(d.width / kPlaneSide, 1.0f, d.length / kPlaneSide));
}

}  // namespace

VehicleEffects::Caps VehicleEffects::capsAt(engine::GraphicsQuality quality) {
  // Smoke is the costliest: large, blended, drawn over much of the screen in a skid.
  if (quality == engine::GraphicsQuality::Low) return {60, 0, 48, 120};
  return {220, 100, 96, 320};
}

// Keeps caps_ and the four pools in step; Low leaves smoke a capacity of 0.
void VehicleEffects::setQuality(engine::GraphicsQuality quality) {
  caps_ = capsAt(quality);
  dust_.setCapacity(caps_.dust);
  smoke_.setCapacity(caps_.smoke);
  sparks_.setCapacity(caps_.sparks);
  marks_.setCapacity(caps_.marks);
}

void VehicleEffects::start() {
  const int stored = engine::PrefStore::active().getInt(Ravelin::PrefsConstants::GRAPHICS_QUALITY,
                                                        static_cast<int>(engine::GraphicsQuality::High));
  // Any stored value other than Low, even an unknown one, counts as High.
  setQuality(stored == static_cast<int>(engine::GraphicsQuality::Low) ? engine::GraphicsQuality::Low
                                                                      : engine::GraphicsQuality::High);
  // Dust and smoke share this one mesh; their colours and alphas set them apart.
  const auto puff = engine::PrimitiveMesh::boulder(11);
  auto& dust = addRenderer(gameObject(), puff, 2.0f);
  fadingLayers(dust, dustColor_, kDustAlpha, DrawPass::Transparent);
  auto& smoke = addRenderer(gameObject(), puff, 3.0f);
  fadingLayers(smoke, Color{0.86f, 0.86f, 0.86f, 1.0f}, kSmokeAlpha, DrawPass::Transparent);
  auto& spark = addRenderer(gameObject(), engine::PrimitiveMesh::cube(), 0.5f);
  spark.layers.resize(1);
  spark.layers[0].pass = DrawPass::Opaque;
  spark.layers[0].surface.baseColor = Color{1.0f, 0.75f, 0.3f, 1.0f};
  spark.layers[0].surface.emissive = true;
  spark.layers[0].surface.emissionColor = Color{1.0f, 0.6f, 0.15f, 1.0f};
  auto& mark = addRenderer(gameObject(), engine::PrimitiveMesh::plane(1), 1.0f);
  fadingLayers(mark, Color{0.06f, 0.06f, 0.06f, 1.0f}, kMarkAlpha, DrawPass::Decal);
  dustDraw_ = engine::Ref<InstancedRenderer>(dust);
  smokeDraw_ = engine::Ref<InstancedRenderer>(smoke);
  sparkDraw_ = engine::Ref<InstancedRenderer>(spark);
  markDraw_ = engine::Ref<InstancedRenderer>(mark);
}

void VehicleEffects::onDisable() {
  // A vehicle put away leaves nothing hanging in the air for when it comes back.
  dust_.clear();
  smoke_.clear();
  sparks_.clear();
  marks_.clear();
  // Forgets the mark positions too, so the next skid doesn't start with a piece drawn from the old
  // place.
  for (WheelTrail& w : wheels_) w = WheelTrail{};
  // The renderers hold their own matrices from the last refill, so emptying the pools alone would
  // leave those in place.
  for (const auto& r : {dustDraw_, smokeDraw_, sparkDraw_, markDraw_}) {
    if (r) clearLayers(*r);
  }
}

void VehicleEffects::update() {
  const float dt = engine::Time::deltaTime();
  const auto* vehicle = gameObject().getComponent<engine::VehicleController>();
  const auto* body = gameObject().getComponent<engine::Rigidbody>();
  // With no game time passing nothing is spawned, but the pools and renderers below are still
  // brought up to date.
  if (vehicle && body && dt > 0.0f) {
    const auto* sounds = gameObject().getComponent<VehicleSounds>();
    // One slip value serves all wheels. Without VehicleSounds it is 0, below kSkidSlip, which
    // leaves just the dust of rolling.
    const float slip = sounds ? sounds->slip() : 0.0f;
    const glm::vec3 velocity = glmOf(body->velocity());
    // Resizing keeps the trails of existing wheels, so their fractions and marks carry on from the
    // last frame.
    wheels_.resize(static_cast<std::size_t>(vehicle->wheelCount()));
    for (int i = 0; i < vehicle->wheelCount(); ++i) {
      const std::optional<engine::Vector3> contact = vehicle->wheelContact(i);
      if (!contact) {
        // A lifted wheel ends its mark, so landing starts a new one instead of bridging the gap.
        // Its particle fractions stay.
        wheels_[static_cast<std::size_t>(i)].markFrom.reset();
        continue;
      }
      // What the wheel stands on: a short ray down through its contact, past the vehicle itself.
      engine::RaycastHit hit;
      const int mask = ~(1 << engine::Layers::kVehicle);
      // Starting 0.3 above the contact and running 0.6 down, the ray ends 0.3 below it, so it
      // still finds ground when the contact lies slightly under the surface.
      const bool struck = engine::Physics::raycast(*contact + engine::Vector3{0, 0.3f, 0}, engine::Vector3{0, -1, 0},
                                                   0.6f, hit, mask);
      const std::optional<float> paved = PavedArea::topUnder(*contact);
      // Paving wins over the collider: a wheel on asphalt laid over sand counts as being on hard
      // ground.
      const LooseGround* loose =
          struck && hit.collider && !paved ? hit.collider->gameObject().getComponent<LooseGround>() : nullptr;
      glm::vec3 ground = glmOf(*contact);
      if (paved) ground.y = std::max(ground.y, *paved);  // on the drawn asphalt, not the collider under it
      spawnWheel(i, ground, loose != nullptr, loose ? loose->dust : dustColor_, slip, velocity, dt);
    }
  }
  dust_.update(dt);
  smoke_.update(dt);
  sparks_.update(dt);
  marks_.update(dt);
  refill();
}

void VehicleEffects::spawnWheel(int i, glm::vec3 contact, bool loose, Color dustColor, float slip,
                                glm::vec3 velocity, float dt) {
  WheelTrail& trail = wheels_[static_cast<std::size_t>(i)];
  const TyreEffectRules::Wheel wheel{true, loose, slip, glm::length(velocity)};
  // The colour is shared by the whole vehicle: refill() recolours dust already in the air as well.
  // On hard ground the last loose colour stays.
  if (loose) dustColor_ = dustColor;
  // Whole particles are spawned and the fraction is kept, so the rate doesn't depend on the frame
  // rate. At 34 a second and 60 frames a second, 0.57 is owed per frame: none on the first, one on
  // the second, with 0.13 carried on.
  trail.dustDue += TyreEffectRules::dust(wheel) * dt;
  for (; trail.dustDue >= 1.0f; trail.dustDue -= 1.0f) {
    engine::Particle p;
    p.position = contact + glm::vec3(random(-0.15f, 0.15f), 0.1f, random(-0.15f, 0.15f));
    // Dust drifts slightly against the vehicle's motion, while smoke below is drawn along with it.
    p.velocity = velocity * -0.1f + glm::vec3(random(-0.6f, 0.6f), random(0.6f, 1.5f), random(-0.6f, 0.6f));
    p.size = random(0.2f, 0.34f);
    p.growth = 0.5f;
    p.life = random(1.1f, 1.8f);
    p.drag = 1.6f;
    p.gravity = 0.25f;
    dust_.spawn(p);
  }
  trail.smokeDue += TyreEffectRules::smoke(wheel) * dt;
  for (; trail.smokeDue >= 1.0f; trail.smokeDue -= 1.0f) {
    engine::Particle p;
    p.position = contact + glm::vec3(random(-0.1f, 0.1f), 0.15f, random(-0.1f, 0.1f));
    p.velocity = velocity * 0.15f + glm::vec3(random(-0.4f, 0.4f), random(0.3f, 0.8f), random(-0.4f, 0.4f));
    p.size = random(0.3f, 0.45f);
    p.growth = 1.1f;
    p.life = random(1.2f, 2.0f);
    p.drag = 1.2f;
    p.gravity = -0.35f;  // warm: it rises
    smoke_.spawn(p);
  }
  // Regained grip, loose ground or near standstill breaks the mark, so the next skid doesn't join
  // up with this one.
  if (!TyreEffectRules::marks(wheel)) {
    trail.markFrom.reset();
    return;
  }
  // Measured from the last laid end, not from the last frame, so short moves add up. At 10 m/s and
  // 60 frames a second the wheel goes 0.17 m a frame, and the third frame lays a 0.5 m piece.
  const float gap = trail.markFrom ? glm::distance(*trail.markFrom, contact) : 0.0f;
  if (!trail.markFrom || gap > kMarkJump) {
    trail.markFrom = contact;  // a fresh mark: none yet, or the wheel jumped (a respawn, a hop)
  } else if (gap >= kMarkStep) {
    marks_.lay(*trail.markFrom, contact, kMarkWidth);
    trail.markFrom = contact;
  }
}

void VehicleEffects::onCollisionEnter(const engine::Collision& collision) {
  const float impulse = collision.impulse.magnitude();
  // Comes before the early return because a hit without contact points still shakes the camera;
  // below kSparkImpulse the strength passed is 0.
  CameraShake::kickAll(TyreEffectRules::shake(impulse));
  const int count = TyreEffectRules::sparks(impulse);
  if (count == 0 || collision.contacts.empty()) return;
  // All sparks of a hit leave from its first contact point, however many there are.
  const engine::ContactPoint& at = collision.contacts.front();
  const glm::vec3 normal = glmOf(at.normal);
  for (int i = 0; i < count; ++i) {
    engine::Particle p;
    p.position = glmOf(at.point);
    // Flung off the hit, mostly along the surface and upward.
    const glm::vec3 spray(random(-1.0f, 1.0f), random(0.2f, 1.2f), random(-1.0f, 1.0f));
    // The normal adds a push along the contact's facing, and one random factor scales the whole
    // vector, so direction and speed vary separately.
    p.velocity = (spray + normal * 0.6f) * random(2.5f, 6.5f);
    p.size = random(0.05f, 0.09f);
    p.growth = -0.1f;
    p.life = random(0.3f, 0.65f);
    p.drag = 0.8f;
    p.gravity = 9.81f;
    sparks_.spawn(p);
  }
}

void VehicleEffects::refill() {
  // Nothing can be drawn until start() has set all four references, or once one of them is gone.
  if (!dustDraw_ || !smokeDraw_ || !sparkDraw_ || !markDraw_) return;
  clearLayers(*dustDraw_);
  for (auto& layer : dustDraw_->layers) {
    // Takes the current ground's colour but keeps the layer's own alpha, on which the fading
    // rests.
    layer.surface.baseColor = Color{dustColor_.r, dustColor_.g, dustColor_.b, layer.surface.baseColor.a};
  }
  for (const engine::Particle& p : dust_.particles()) {
    dustDraw_->layers[static_cast<std::size_t>(fadeLayer(p.progress()))].models.push_back(puffModel(p));
  }
  clearLayers(*smokeDraw_);
  for (const engine::Particle& p : smoke_.particles()) {
    smokeDraw_->layers[static_cast<std::size_t>(fadeLayer(p.progress()))].models.push_back(puffModel(p));
  }
  clearLayers(*sparkDraw_);
  for (const engine::Particle& p : sparks_.particles()) sparkDraw_->layers[0].models.push_back(streakModel(p));
  clearLayers(*markDraw_);
  for (const engine::Decal& d : marks_.marks()) {
    // Strength runs opposite to progress, hence the inversion: strength 0.9 gives 0.1 and the
    // darkest layer, strength 0.2 gives 0.8 and the faintest.
    markDraw_->layers[static_cast<std::size_t>(fadeLayer(1.0f - marks_.strength(d)))].models.push_back(markModel(d));
  }
}

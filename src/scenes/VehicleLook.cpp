/*
 * Builds a vehicle's visible shell from primitive shapes, sized from the roster entry and attached
 * to the caller's object. Heights stack up from bodyBottom: body, cabin, roof slab. roofHeight
 * repeats that sum, so a change to the stacking belongs in both places. Fixed trim materials are
 * built once and shared, while the caller's paint covers the roof and pillars.
 */
#include "scenes/VehicleLook.h"

#include "scenes/SceneShapes.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using Primitive = SceneShapes::Primitive;

namespace {

constexpr float kRoof = 0.08f;  // metres: the painted roof slab over the glass

struct Trim {
  std::shared_ptr<engine::Material> glass, headLight, tailLight, bumper, rim;
};

std::shared_ptr<engine::Material> glowing(const char* name, Color color, Color glow) {
  auto material = SceneShapes::paint(name, color);
  material->setColorProperty("_EmissionColor", glow);
  return material;
}

// The local static is built on the first call and returned by reference from then on. Its
// materials are shared between vehicles, so a property must not be changed here for the sake of
// one of them.
const Trim& trim() {
  static const Trim t = [] {
    Trim m;
    m.glass = SceneShapes::paint("Vehicle Glass", {0.12f, 0.18f, 0.24f, 1});
    m.glass->setFloatProperty("_Specular", 1.0f);
    m.glass->setFloatProperty("_Roughness", 0.08f);
    m.headLight = glowing("Head Light", {1, 0.97f, 0.85f, 1}, {0.9f, 0.88f, 0.75f, 1});
    m.tailLight = glowing("Tail Light", {0.9f, 0.08f, 0.06f, 1}, {0.6f, 0.04f, 0.02f, 1});
    m.bumper = SceneShapes::paint("Bumper", {0.16f, 0.16f, 0.18f, 1});
    m.bumper->setFloatProperty("_Specular", 0.2f);
    m.rim = SceneShapes::paint("Rim", {0.8f, 0.82f, 0.86f, 1});
    m.rim->setFloatProperty("_Specular", 0.8f);
    m.rim->setFloatProperty("_Roughness", 0.25f);
    return m;
  }();
  return t;
}

}  // namespace

// Gives the top face of the roof slab: a 0.6 m body 0.4 m up with a 0.5 m cabin gives 0.4 + 0.6 +
// 0.5 + 0.08 = 1.58 m.
float VehicleLook::roofHeight(const RosterVehicle& look, float bodyBottom) {
  return bodyBottom + look.body.y + look.cabin.y + kRoof;
}

void VehicleLook::addBodywork(GameObject& model, const RosterVehicle& look,
                              const std::shared_ptr<engine::Material>& paint, float bodyBottom) {
  const Trim& m = trim();
  const Vector3 b = look.body;
  const float top = bodyBottom + b.y;
  SceneShapes::shape(&model, "Cabin", Primitive::Cube, m.glass, {0, top + look.cabin.y / 2, look.cabinOffset},
                     look.cabin);
  SceneShapes::shape(&model, "Roof", Primitive::Cube, paint, {0, top + look.cabin.y + kRoof / 2, look.cabinOffset},
                     {look.cabin.x + 0.04f, kRoof, look.cabin.z + 0.04f});
  // Pillars at the cabin's corners, so the glass reads as windows in a painted frame.
  for (const float x : {-1.0f, 1.0f}) {
    for (const float z : {-1.0f, 1.0f}) {
      // Centred 0.04 m inside the cabin's edge and 0.1 m thick, a pillar stands 0.01 m proud of
      // the glass, so their faces don't coincide. The roof reaches 0.02 m out and still covers it.
      SceneShapes::shape(&model, "Pillar", Primitive::Cube, paint,
                         {x * (look.cabin.x / 2 - 0.04f), top + look.cabin.y / 2, look.cabinOffset + z * (look.cabin.z / 2 - 0.04f)},
                         {0.1f, look.cabin.y, 0.1f});
    }
  }
  const float lightY = top - 0.14f;
  for (const float x : {-1.0f, 1.0f}) {
    SceneShapes::shape(&model, "Head Light", Primitive::Cube, m.headLight, {x * (b.x / 2 - 0.25f), lightY, b.z / 2 + 0.01f},
                       {0.34f, 0.14f, 0.04f});
    SceneShapes::shape(&model, "Tail Light", Primitive::Cube, m.tailLight, {x * (b.x / 2 - 0.22f), lightY, -b.z / 2 - 0.01f},
                       {0.3f, 0.12f, 0.04f});
  }
  const float bumperY = bodyBottom + 0.12f;
  for (const float z : {-1.0f, 1.0f}) {
    SceneShapes::shape(&model, z > 0 ? "Front Bumper" : "Rear Bumper", Primitive::Cube, m.bumper,
                       {0, bumperY, z * (b.z / 2 + 0.06f)}, {b.x + 0.06f, 0.2f, 0.14f});
  }
  // On a 1.7 m wide body the grille ends at x = 0.34, clear of the head lights, which start at
  // 0.43.
  SceneShapes::shape(&model, "Grille", Primitive::Cube, m.bumper, {0, lightY, b.z / 2 + 0.01f},
                     {b.x * 0.4f, 0.16f, 0.03f});
}

void VehicleLook::addRim(GameObject& wheel, float radius, float width) {
  const Trim& m = trim();
  // The cylinder stands 2 m tall on y; on its side along the axle it is a disc.
  SceneShapes::shape(&wheel, "Rim", Primitive::Cylinder, m.rim, Vector3::zero(),
                     {1.3f * radius, width / 2 + 0.01f, 1.3f * radius}, {0, 0, 90});
  // Two bars a quarter turn apart about the axle make the cross. They extend 0.015 m past the tyre
  // on both sides, the rim only 0.01 m, so they stay visible on its face.
  for (const float angle : {0.0f, 90.0f}) {
    SceneShapes::shape(&wheel, "Spoke", Primitive::Cube, m.bumper, Vector3::zero(),
                       {width + 0.03f, 1.25f * radius, 0.12f * radius * 2}, {angle, 0, 0});
  }
}

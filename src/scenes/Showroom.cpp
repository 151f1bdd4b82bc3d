/*
 * Builds a lit room with a raised stage and puts roster vehicles on show. build() makes the room
 * alone; backdrop() calls it, then adds a turning vehicle and a camera. displayVehicle() makes one
 * vehicle under the caller's parent object, which decides where it stands and whether it turns.
 * The vehicle wears the roster's shared paint material, so a change made to that material here
 * shows on every model using it.
 */
#include "scenes/Showroom.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/PrefsConstants.h"
#include "platform/core/Color.h"
#include "platform/render/Atmosphere.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageData.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/ModelInstance.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Texture.h"
#include "platform/store/PrefStore.h"
#include "props/UtilitiesRotationHandler.h"
#include "scenes/SceneShapes.h"

using engine::Color;
using engine::GameObject;
using engine::Ref;
using Primitive = SceneShapes::Primitive;

namespace showroom {
namespace {

// The paint handler sets the paint's emission to its colour too; at full strength that would
// flatten the shading, so the paint's emission map keeps it a faint glow.
std::shared_ptr<engine::Texture> faintGlow() {
  // One opaque grey pixel, made at the first call and shared by every vehicle; 70 of 255 is a
  // value of about 0.27.
  static const auto glow = std::make_shared<engine::Texture>(
      "Faint Glow", std::make_shared<const engine::ImageData>(1, 1, std::vector<std::uint8_t>{70, 70, 70, 255}));
  return glow;
}

std::shared_ptr<engine::Material> surface(const std::string& name, Color color, const char* texture, float tile,
                                          float specular) {
  auto material = SceneShapes::paint(name, color);
  material->setMainTexture(engine::Texture::load(texture));
  material->setFloatProperty("_TileSize", tile);
  material->setFloatProperty("_Specular", specular);
  material->setFloatProperty("_Roughness", 0.35f);
  return material;
}

constexpr float kTurnSpeed = 10.0f;  // degrees a second the vehicle on a menu's backdrop turns

}  // namespace

CarWithProperties displayVehicle(GameObject& parent, const RosterVehicle& look) {
  CarWithProperties car;
  car.price = look.price;
  car.defaultColor = look.paint;
  Ref<GameObject> model = look.model().instantiate(&parent.transform());
  // Without an instance the result still has its price, colour and material, but no model is
  // assigned.
  if (model) {
    model->setName(look.name);
    car.carModel = model;
  }
  car.bodyMaterial = look.bodyPaint();
  if (model) engine::ModelInstance::useMaterial(*model, "Paint", car.bodyMaterial);
  car.bodyMaterial->setTexture("_EmissionMap", faintGlow());
  return car;
}

void build() {
  GameObject& room = GameObject::create("Showroom");
  auto& air = room.addComponent<engine::Atmosphere>();
  air.ambientSky = {0.62f, 0.64f, 0.7f, 1};
  air.ambientGround = {0.36f, 0.34f, 0.34f, 1};
  auto& key = GameObject::create("Key Light", &room.transform());
  key.transform().setEulerAngles({55, 30, 0});
  key.addComponent<engine::Light>().setIntensity(1.1f);
  // The walls end 6 m up with nothing built across them, so this sky is what shows as the ceiling.
  engine::RenderSettings::setSkybox(SceneShapes::paint("Showroom Ceiling", {0.2f, 0.22f, 0.26f, 1}));

  constexpr float kRoom = 13.0f;  // metres from the centre to each wall
  SceneShapes::flat(SceneShapes::shape(&room, "Floor", Primitive::Cube,
                                       surface("Floor", {0.62f, 0.64f, 0.7f, 1}, "concrete", 3.0f, 0.35f),
                                       {0, -0.05f, 0}, {2 * kRoom, 0.1f, 2 * kRoom}));
  auto wall = surface("Wall", {0.9f, 0.9f, 0.92f, 1}, "concrete", 5.0f, 0.0f);
  auto strip = SceneShapes::paint("Light Strip", {1, 1, 1, 1});
  strip->setColorProperty("_EmissionColor", {0.9f, 0.9f, 0.85f, 1});
  for (int side = 0; side < 4; ++side) {
    const float yaw = 90.0f * static_cast<float>(side);
    // Each side is built at local +z and turned with its pivot by 0, 90, 180 or 270 degrees. The
    // wall's inner face is at 13 - 0.15 = 12.85 m and the strip reaches from 12.75 to 12.85, so it
    // lies against the wall.
    GameObject& pivot = GameObject::create("Wall Side", &room.transform());
    pivot.transform().setLocalEulerAngles({0, yaw, 0});
    SceneShapes::shape(&pivot, "Wall", Primitive::Cube, wall, {0, 3, kRoom}, {2 * kRoom, 6, 0.3f});
    SceneShapes::shape(&pivot, "Strip", Primitive::Cube, strip, {0, 4.6f, kRoom - 0.2f}, {2 * kRoom - 2, 0.25f, 0.1f});
  }
  auto stage = surface("Stage", {0.85f, 0.87f, 0.9f, 1}, "metal", 2.0f, 0.6f);
  // The cylinder's y scale is half its height: 0.125 centred at 0.125 reaches from the floor to
  // kStageHeight, 0.25 m.
  SceneShapes::shape(&room, "Stage", Primitive::Cylinder, stage, {0, kStageHeight / 2, 0}, {7, kStageHeight / 2, 7});
  auto rim = SceneShapes::paint("Stage Rim", {0.3f, 0.7f, 1.0f, 1});
  rim->setColorProperty("_EmissionColor", {0.2f, 0.55f, 0.9f, 1});
  SceneShapes::shape(&room, "Stage Rim", Primitive::Cylinder, rim, {0, 0.04f, 0}, {7.3f, 0.04f, 7.3f});
}

void backdrop() {
  build();
  const auto& roster = vehicleRoster();
  const int stored = engine::PrefStore::active().getInt(Ravelin::PrefsConstants::SELECTED_VEHICLE, 0);
  // A stored index outside the roster, such as -1 or 4 with four vehicles, falls back to the first
  // one.
  const RosterVehicle& look = roster[stored >= 0 && stored < static_cast<int>(roster.size()) ? stored : 0];
  GameObject& turntable = GameObject::create("Backdrop Vehicle");
  // The vehicle becomes a child at this object's origin, so raising and turning the parent carries
  // it along.
  turntable.transform().setLocalPosition({0, kStageHeight, 0});
  turntable.addComponent<Ravelin::Utilities::RotationHandler>().speed = kTurnSpeed;
  displayVehicle(turntable, look);
  // From the front left and a little above, looking past the vehicle's left: it stands right of
  // the menus' centred buttons.
  GameObject& camera = GameObject::create("Backdrop Camera");
  // A yaw of 180 degrees looks along -z, which makes -x the camera's right; from x = 3.4 the
  // vehicle at x = 0 is therefore 3.4 m to the right of the view's centre line.
  camera.transform().setLocalPosition({3.4f, 1.9f, 6.6f});
  camera.transform().setLocalEulerAngles({9, 180, 0});
  camera.addComponent<engine::Camera>();
}

}  // namespace showroom

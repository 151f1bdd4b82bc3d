#include "platform/vehicle/VehicleFactory.h"

#include <algorithm>
#include <array>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelInstance.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/vehicle/VehicleController.h"

namespace engine {
namespace {

constexpr float kWheelWidth = 0.3f;          // m
constexpr float kConnectionInset = 0.15f;    // m the suspension mounts sit inside the body box
constexpr float kHandbrakeDeceleration = 6.0f;  // m/s^2
constexpr float kBodyFriction = 1.2f;
constexpr float kRollingDeceleration = 0.5f;  // m/s^2
constexpr float kCoastSpeed = 40.0f / 3.6f;   // m/s where the coast-down figure holds

GameObject& meshObject(const char* name, Transform& parent, std::shared_ptr<Mesh> mesh,
                       std::shared_ptr<Material> material) {
  GameObject& go = GameObject::create(name, &parent);
  go.setLayer(Layers::kVehicle);
  go.addComponent<MeshFilter>().setSharedMesh(std::move(mesh));
  go.addComponent<MeshRenderer>().setSharedMaterial(std::move(material));
  return go;
}

std::shared_ptr<Material> paint(const char* name, Color colour) {
  auto material = std::make_shared<Material>(name);
  material->setColor(colour);
  return material;
}

void putOnVehicleLayer(GameObject& go) {
  go.setLayer(Layers::kVehicle);
  for (int i = 0; i < go.transform().childCount(); ++i) putOnVehicleLayer(go.transform().child(i)->gameObject());
}

// Builds the model and hands its top-level nodes to `root`, so its body, wheels and loose parts
// are the vehicle's own children, found by name as the primitive build's are.
void adoptModel(GameObject& root, const Prefab& model) {
  if (!model.valid()) return;
  Ref<GameObject> look = model.instantiate(&root.transform());
  if (!look) return;
  while (look->transform().childCount() > 0) look->transform().child(0)->setParent(&root.transform(), false);
  look->transform().setParent(nullptr);
  destroy(*look);
  putOnVehicleLayer(root);
}

// Scales a model's wheel so its mesh stands two radii tall; false when it has no mesh to fit.
bool fitWheel(Transform& wheel, float radius) {
  const auto* filter = wheel.gameObject().getComponent<MeshFilter>();
  if (!filter || !filter->sharedMesh()) return false;
  const float half = filter->sharedMesh()->bounds().extents.y;
  if (half <= 0) return false;
  wheel.setLocalScale(Vector3::one() * (radius / half));
  return true;
}

}  // namespace

VehicleController& VehicleFactory::create(const VehicleBlueprint& blueprint, Transform* parent) {
  GameObject& root = GameObject::create(blueprint.name, parent);
  root.setTag("Player");
  root.setLayer(Layers::kVehicle);

  const VehicleHandling& handling = blueprint.handling;
  VehicleTuning tuning;
  tuning.engineForce = blueprint.engineForce;
  tuning.topSpeed = handling.topSpeed;
  tuning.reverseTopSpeed = handling.reverseTopSpeed;
  tuning.brakeForce = blueprint.mass * handling.brakeDeceleration;
  tuning.handbrakeForce = blueprint.mass * kHandbrakeDeceleration;
  // Rolling resistance alone at walking pace, engine braking on top making up the coast-down
  // figure at 40 km/h.
  const float rolling = std::min(handling.coastDeceleration, kRollingDeceleration);
  tuning.rollingResistance = blueprint.mass * rolling;
  tuning.engineBraking = blueprint.mass * (handling.coastDeceleration - rolling) / kCoastSpeed;
  tuning.grip = handling.grip;
  tuning.maxSteerAngle = handling.maxSteerAngle;
  tuning.rollInfluence = handling.rollInfluence;
  tuning.wheelRadius = handling.wheelRadius > 0 ? handling.wheelRadius
                                                : std::clamp(0.09f * blueprint.size.z, 0.25f, 0.6f);

  // Heights from the ground up, with the suspension sagged under the vehicle's weight.
  const float r = tuning.wheelRadius;
  const float sag = kVehicleGravity / (4.0f * tuning.suspensionStiffness);
  const float mountY = r + tuning.suspensionRestLength - sag;
  const float bodyBottom = mountY - kConnectionInset;
  const Vector3 bodyCentre{0, bodyBottom + blueprint.size.y * 0.5f, 0};

  auto& body = root.addComponent<Rigidbody>();
  body.setMass(blueprint.mass);
  body.setAngularDrag(0.5f);
  // Grippy enough that a car on its side or roof scrapes to a stop (0.6 against plain ground).
  body.setFriction(kBodyFriction);
  auto& box = root.addComponent<BoxCollider>();
  box.setSize(blueprint.size);
  box.setCenter(bodyCentre);
  // A centre of mass at the floor of the body keeps it on its wheels in hard turns.
  body.setCenterOfMass({0, bodyBottom, 0});

  adoptModel(root, blueprint.model);
  const bool modelled = root.transform().find("Body") != nullptr;
  bool painted = false;
  if (modelled && blueprint.paint) {
    painted = ModelInstance::useMaterial(root, "Paint", blueprint.paint);
  } else if (modelled) {
    if (const std::shared_ptr<Material> own = ModelInstance::ownMaterial(root, "Paint")) {
      own->setColor(blueprint.colour);
      painted = true;
    }
  }
  if (!painted) {
    GameObject& shell = meshObject("Body", root.transform(), PrimitiveMesh::cube(),
                                   blueprint.paint ? blueprint.paint : paint("Vehicle Paint", blueprint.colour));
    shell.transform().setLocalPosition(bodyCentre);
    shell.transform().setLocalScale(blueprint.size);
  }

  auto& controller = root.addComponent<VehicleController>();
  controller.tuning = tuning;
  const float x = blueprint.size.x * 0.5f - kWheelWidth * 0.5f;
  const float z = blueprint.size.z * 0.5f - r * 1.2f;
  struct Corner {
    const char* name;
    Vector3 side;
    bool front;
  };
  const std::array<Corner, 4> corners{{{"Wheel FL", {-x, 0, z}, true},
                                       {"Wheel FR", {x, 0, z}, true},
                                       {"Wheel RL", {-x, 0, -z}, false},
                                       {"Wheel RR", {x, 0, -z}, false}}};
  // Made for the first wheel the model lacks: a roster model brings all four of its own.
  std::shared_ptr<Mesh> tyreMesh;
  std::shared_ptr<Material> rubber;
  for (const Corner& c : corners) {
    Transform* modelWheel = root.transform().find(c.name);
    if (modelWheel && fitWheel(*modelWheel, r)) {
      controller.addWheel({c.side.x, mountY, c.side.z}, c.front, Ref<GameObject>(modelWheel->gameObject()));
      continue;
    }
    if (!tyreMesh) {
      tyreMesh = PrimitiveMesh::cylinder();
      rubber = paint("Tyre Rubber", {0.1f, 0.1f, 0.1f, 1.0f});
    }
    GameObject& wheel = GameObject::create(c.name, &root.transform());
    wheel.setLayer(Layers::kVehicle);
    wheel.transform().setLocalPosition({c.side.x, r, c.side.z});
    GameObject& tyre = meshObject("Tyre", wheel.transform(), tyreMesh, rubber);
    // The cylinder stands on Y; lay it on its side along the axle.
    tyre.transform().setLocalEulerAngles({0, 0, 90});
    tyre.transform().setLocalScale({2 * r, kWheelWidth * 0.5f, 2 * r});
    controller.addWheel({c.side.x, mountY, c.side.z}, c.front, Ref<GameObject>(wheel));
  }
  return controller;
}

}  // namespace engine

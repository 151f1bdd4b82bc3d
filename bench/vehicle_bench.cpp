// Vehicle cost against Bullet's own raycast vehicle driven the same way, in the same process,
// block by block: the engine's vehicle (VehicleFactory's default car on a flat 2 km ground)
// drives circles at 0.6 throttle and half steering; a plain btDiscreteDynamicsWorld holds the same
// ground and a btRaycastVehicle on a chassis copied from the engine's (shape, mass, inertia,
// damping, friction, pose and velocity) with the engine's wheels (every btWheelInfo setting:
// mounts, suspension, radius, grip), given each block the engine forces, brakes and steering the
// engine's wheels had. A block is 6 engine frames (5 physics steps) against 5 raw steps and the
// wheels' poses worked out once a frame, as a game drawing them would; the two alternate, and the
// figure is the median of the blocks' ratios.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BulletAccess.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleFactory.h"
#include "support/BenchSupport.h"
#include "support/PairedRatios.h"
#include "support/RawBulletWorld.h"

namespace {

using bench::kFrame;
using bench::secondsOf;
using engine::GameObject;

constexpr btScalar kStep = 0.02f;  // the engine's fixed step
constexpr int kFramesPerBlock = 6;
constexpr int kStepsPerBlock = 5;
constexpr int kRounds = 3;
constexpr int kBlocksPerRound = 400;

// The engine's run: the ground and one vehicle, circling from its 120th frame on.
struct EngineDrive {
  std::unique_ptr<engine::Engine> engine = bench::makeQuietEngine();
  engine::VehicleController* vehicle = nullptr;

  EngineDrive() {
    GameObject& ground = GameObject::create("Ground");
    ground.transform().setPosition({0, -1, 0});
    ground.addComponent<engine::BoxCollider>().setSize({2000, 2, 2000});
    vehicle = &engine::VehicleFactory::create({});
    // Circles stay on the ground however long the benchmark runs.
    engine->input().setAxis("Throttle", 0.6f);
    engine->input().setAxis("Steer", 0.5f);
    for (int i = 0; i < 120; ++i) engine->frame(kFrame);
  }
  btRigidBody* chassis() { return engine::bulletBody(*vehicle->gameObject().getComponent<engine::Rigidbody>()); }
};

// Casts the wheels' rays as the engine's raycaster does (Bullet's GJK ray cast, which stays exact
// against a big box), skipping the chassis.
class ChassisSkippingRaycaster : public btVehicleRaycaster {
 public:
  ChassisSkippingRaycaster(btCollisionWorld& world, const btCollisionObject& chassis)
      : world_(world), chassis_(chassis) {}

  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
    struct Ray : btCollisionWorld::ClosestRayResultCallback {
      Ray(const btVector3& a, const btVector3& b, const btCollisionObject& skip)
          : ClosestRayResultCallback(a, b), skip_(skip) {}
      bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != &skip_ && ClosestRayResultCallback::needsCollision(proxy);
      }
      const btCollisionObject& skip_;
    } ray(from, to, chassis_);
    ray.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    world_.rayTest(from, to, ray);
    if (!ray.hasHit()) return nullptr;
    result.m_hitPointInWorld = ray.m_hitPointWorld;
    result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
    result.m_distFraction = ray.m_closestHitFraction;
    return const_cast<btCollisionObject*>(ray.m_collisionObject);
  }

 private:
  btCollisionWorld& world_;
  const btCollisionObject& chassis_;
};

// The same ground and vehicle in a plain Bullet world, the vehicle an action of the world.
struct RawDrive : RawBulletWorld {
  btBoxShape groundShape{btVector3(1000, 1, 1000)};
  std::unique_ptr<btRigidBody> ground;
  std::unique_ptr<btRigidBody> chassis;
  std::unique_ptr<ChassisSkippingRaycaster> raycaster;
  std::unique_ptr<btRaycastVehicle> vehicle;
  int wheelsOnGround = 0;  // in the last block's last step

  RawDrive(const btRigidBody& from, const btRaycastVehicle& wheels) {
    world.setGravity(from.getGravity());
    ground = std::make_unique<btRigidBody>(0, nullptr, &groundShape);
    ground->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -1, 0)));
    world.addRigidBody(ground.get());

    const btScalar mass = 1 / from.getInvMass();
    const btVector3 inverse = from.getInvInertiaDiagLocal();
    const btVector3 inertia(1 / inverse.x(), 1 / inverse.y(), 1 / inverse.z());
    // The engine's chassis shape: a read-only Bullet object any world may share.
    chassis = std::make_unique<btRigidBody>(mass, nullptr, const_cast<btCollisionShape*>(from.getCollisionShape()), inertia);
    chassis->setWorldTransform(from.getCenterOfMassTransform());
    chassis->setLinearVelocity(from.getLinearVelocity());
    chassis->setAngularVelocity(from.getAngularVelocity());
    chassis->setDamping(from.getLinearDamping(), from.getAngularDamping());
    chassis->setFriction(from.getFriction());
    chassis->setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(chassis.get());

    raycaster = std::make_unique<ChassisSkippingRaycaster>(world, *chassis);
    btRaycastVehicle::btVehicleTuning tuning;
    vehicle = std::make_unique<btRaycastVehicle>(tuning, chassis.get(), raycaster.get());
    vehicle->setCoordinateSystem(wheels.getRightAxis(), wheels.getUpAxis(), wheels.getForwardAxis());
    for (int i = 0; i < wheels.getNumWheels(); ++i) {
      const btWheelInfo& w = wheels.getWheelInfo(i);
      vehicle->addWheel(w.m_chassisConnectionPointCS, w.m_wheelDirectionCS, w.m_wheelAxleCS,
                        w.m_suspensionRestLength1, w.m_wheelsRadius, tuning, w.m_bIsFrontWheel);
      vehicle->getWheelInfo(i) = w;  // every setting the engine tuned, its state as it stands
    }
    world.addAction(vehicle.get());
  }
  ~RawDrive() {
    world.removeAction(vehicle.get());
    world.removeRigidBody(chassis.get());
    world.removeRigidBody(ground.get());
  }

  // Takes the pedals and steering the engine's wheels had in their last step.
  void control(const btRaycastVehicle& like) {
    for (int i = 0; i < vehicle->getNumWheels(); ++i) {
      const btWheelInfo& w = like.getWheelInfo(i);
      vehicle->applyEngineForce(w.m_engineForce, i);
      vehicle->setBrake(w.m_brake, i);
      vehicle->setSteeringValue(w.m_steering, i);
    }
  }
  // Runs the frames of a block: 5 steps over 6 frames, the wheels' poses each frame.
  void block() {
    for (int frame = 0; frame < kFramesPerBlock; ++frame) {
      if (frame < kStepsPerBlock) world.stepSimulation(kStep, 0);
      if (frame == kStepsPerBlock - 1) countWheelsOnGround();
      for (int i = 0; i < vehicle->getNumWheels(); ++i) vehicle->updateWheelTransform(i, false);
    }
  }
  // Counts the wheels whose rays met the ground; working out a wheel's pose clears that.
  void countWheelsOnGround() {
    wheelsOnGround = 0;
    for (int i = 0; i < vehicle->getNumWheels(); ++i) wheelsOnGround += vehicle->getWheelInfo(i).m_raycastInfo.m_isInContact;
  }
};

}  // namespace

int main() {
  bench::PairedRatios blocks;
  int engineWheels = 4;
  int rawWheels = 4;
  for (int round = 0; round < kRounds; ++round) {
    EngineDrive drive;
    const btRaycastVehicle* wheels = drive.vehicle->bulletVehicle();
    btRigidBody* chassis = drive.chassis();
    if (!wheels || !chassis) {
      std::fprintf(stderr, "vehicle_bench: the engine's vehicle has no Bullet vehicle to copy\n");
      return 1;
    }
    RawDrive raw(*chassis, *wheels);
    for (int b = 0; b < kBlocksPerRound; ++b) {
      const double engineBlock = secondsOf([&drive] {
        for (int i = 0; i < kFramesPerBlock; ++i) drive.engine->frame(kFrame);
      });
      raw.control(*wheels);
      const double rawBlock = secondsOf([&raw] { raw.block(); });
      blocks.add(engineBlock, rawBlock);
      engineWheels = std::min(engineWheels, drive.vehicle->wheelsOnGround());
      rawWheels = std::min(rawWheels, raw.wheelsOnGround);
    }
  }
  char detail[200];
  std::snprintf(detail, sizeof detail,
                "%s; %.1f us a frame vs %.1f us; fewest wheels on the ground %d and %d",
                blocks.describe().c_str(), blocks.caseMs() * 1000 / kFramesPerBlock,
                blocks.baselineMs() * 1000 / kFramesPerBlock, engineWheels, rawWheels);
  bench::printFigure("vehicle: driving frame / raw Bullet raycast vehicle", blocks.ratio(), detail, 1.5);
  return 0;
}

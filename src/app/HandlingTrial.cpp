#include "app/HandlingTrial.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleFactory.h"

namespace {

using engine::Engine;
using engine::VehicleController;

constexpr double kFrame = 1.0 / 60.0;
constexpr float kKmh = 3.6f;              // km/h per m/s
constexpr float kFifty = 50.0f / kKmh;    // m/s
constexpr float kThirty = 30.0f / kKmh;   // m/s
constexpr float kWalkingPace = 2.5f;      // m/s held round the full-lock circle
constexpr int kMaxFrames = 60 * 60;       // a run that never gets there ends after a minute
constexpr float kPi = 3.14159265f;
constexpr float kGravity = 9.81f;         // m/s^2 in one g
constexpr float kTileLength = 100.0f;     // m, one square of the test ground
constexpr int kTiles = 16;                // from 50 m behind the start to 1.5 km ahead

// A fresh vehicle at rest on its own long flat ground, removed when the run ends.
class Run {
 public:
  Run(Engine& engine, const engine::VehicleBlueprint& blueprint) : engine_(engine) {
    // Tiles: one long slab would put Bullet's contacts centimetres off.
    ground_ = &engine::GameObject::create("Handling Ground");
    for (int tile = 0; tile < kTiles; ++tile) {
      engine::GameObject& slab = engine::GameObject::create("Tile", &ground_->transform());
      slab.transform().setPosition({0, -1, kTileLength * (static_cast<float>(tile) - 0.5f)});
      slab.addComponent<engine::BoxCollider>().setSize({kTileLength, 2, kTileLength});
    }
    car_ = &engine::VehicleFactory::create(blueprint);
    pedals(0, 0, 0);
    frames(30);  // settle on the suspension
  }
  ~Run() {
    pedals(0, 0, 0);
    engine::destroy(car_->gameObject());
    engine::destroy(*ground_);
    frames(1);
  }
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  void pedals(float throttle, float brake, float steer) {
    engine_.input().setAxis("Throttle", throttle);
    engine_.input().setAxis("Brake", brake);
    engine_.input().setAxis("Steer", steer);
    engine_.input().setAxis("Handbrake", 0);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_.frame(kFrame);
  }
  float speed() const { return car_->forwardSpeed(); }
  engine::Vector3 position() const { return car_->transform().position(); }
  // Radians about the vertical, 0 along +z.
  float heading() const {
    const engine::Vector3 f = car_->transform().forward();
    return std::atan2(f.x, f.z);
  }
  // Degrees between the body's right axis and level ground.
  float lean() const { return std::fabs(std::asin(std::clamp(car_->transform().right().y, -1.0f, 1.0f))) * 180.0f / kPi; }
  // Runs frames until `done` holds; returns the seconds it took, or -1 when it never did.
  template <class Done>
  float until(Done done) {
    for (int i = 1; i <= kMaxFrames; ++i) {
      frames(1);
      if (done()) return static_cast<float>(i * kFrame);
    }
    return -1;
  }
  // Holds the throttle until the speed gains under 0.05 m/s in a second; returns the speed.
  float flatOut(float throttle, float brake) {
    pedals(throttle, brake, 0);
    float last = 0;
    for (int second = 0; second < 60; ++second) {
      frames(60);
      const float now = std::fabs(speed());
      if (now - last < 0.05f) return now;
      last = now;
    }
    return last;
  }
  void reach(float target) {
    pedals(1, 0, 0);
    until([&] { return speed() >= target; });
  }

 private:
  Engine& engine_;
  engine::GameObject* ground_ = nullptr;
  VehicleController* car_ = nullptr;
};

// Full lock at 60 km/h, the throttle held: the sideways pull the tyres hold (speed times the
// turn rate, averaged over half a second) and the body's lean.
void corner(Run& run, HandlingFigures& figures) {
  constexpr float kCornerSpeed = 60.0f / kKmh;
  constexpr int kWindow = 30;  // frames
  run.reach(kCornerSpeed);
  run.pedals(0.5f, 0, 1);
  float lastHeading = run.heading();
  float window[kWindow] = {};
  float best = 0, roll = 0;
  for (int i = 0; i < 3 * 60; ++i) {
    run.frames(1);
    const float heading = run.heading();
    float turn = heading - lastHeading;
    if (turn > kPi) turn -= 2 * kPi;
    if (turn < -kPi) turn += 2 * kPi;
    lastHeading = heading;
    window[i % kWindow] = std::fabs(run.speed() * turn / static_cast<float>(kFrame));
    if (i >= kWindow) {
      float sum = 0;
      for (float a : window) sum += a;
      best = std::max(best, sum / kWindow);
    }
    roll = std::max(roll, run.lean());
  }
  figures.cornering = best / kGravity;
  figures.roll = roll;
}

float circleAcross(Run& run) {
  // Full lock at walking pace; the pedal holds the pace.
  auto hold = [&run](int n) {
    for (int i = 0; i < n; ++i) {
      const float error = kWalkingPace - run.speed();
      run.pedals(std::clamp(error, 0.0f, 1.0f), std::clamp(-error, 0.0f, 1.0f) * 0.3f, 1);
      run.frames(1);
    }
  };
  hold(6 * 60);
  float minX = 1e9f, maxX = -1e9f;
  for (int i = 0; i < 30 * 60 / 4; ++i) {
    hold(4);
    minX = std::min(minX, run.position().x);
    maxX = std::max(maxX, run.position().x);
  }
  return maxX - minX;
}

}  // namespace

HandlingFigures HandlingTrial::measure(Engine& engine, const engine::VehicleBlueprint& blueprint) {
  HandlingFigures figures;
  {
    Run run(engine, blueprint);
    run.pedals(1, 0, 0);
    figures.zeroToFifty = run.until([&] { return run.speed() >= kFifty; });
    figures.topSpeed = run.flatOut(1, 0) * kKmh;
  }
  {
    Run run(engine, blueprint);
    run.reach(kFifty);
    run.pedals(0, 1, 0);
    const float from = run.position().z;
    run.until([&] { return run.speed() < 0.1f; });
    figures.fiftyToZero = run.position().z - from;
  }
  {
    Run run(engine, blueprint);
    run.reach(kFifty);
    run.pedals(0, 0, 0);
    const float start = run.speed();
    const float seconds = run.until([&] { return run.speed() <= kThirty; });
    figures.coast = seconds > 0 ? (start - kThirty) / seconds : 0;
  }
  {
    Run run(engine, blueprint);
    figures.circle = circleAcross(run);
  }
  {
    Run run(engine, blueprint);
    figures.reverse = run.flatOut(0, 1) * kKmh;
  }
  {
    Run run(engine, blueprint);
    corner(run, figures);
  }
  return figures;
}

std::string HandlingTrial::line(const std::string& name, const HandlingFigures& f) {
  char text[160];
  std::snprintf(text, sizeof text, "%s: 0-50 km/h %.1f s, top %.0f km/h, 50-0 km/h %.1f m, coast %.2f m/s2, circle %.1f m",
                name.c_str(), f.zeroToFifty, f.topSpeed, f.fiftyToZero, f.coast, f.circle);
  return text;
}

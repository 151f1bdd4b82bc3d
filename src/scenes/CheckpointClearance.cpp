#include "scenes/CheckpointClearance.h"

#include <cmath>
#include <optional>
#include <utility>

#include "platform/core/Angles.h"
#include "scenes/PropSizes.h"

namespace {

// A rectangle on the ground: its centre, half its size across and along, and its heading.
struct Footprint {
  float x, z;
  float halfWidth, halfLength;
  float yawRadians = 0.0f;
};

// A solid prop's footprint as the gameplay scene builds it, with its name in a sentence.
struct Solid {
  const char* name;
  engine::Vector3 size;  // metres across, up and along its facing
  bool turns;            // false: built facing +z whatever the yaw
};

std::optional<Solid> solidOf(PropKind kind) {
  switch (kind) {
    case PropKind::Barrier: return Solid{"a barrier", prop_sizes::kBarrier, true};
    case PropKind::ShatteringWall: return Solid{"a brick wall", prop_sizes::kShatteringWall, false};
    case PropKind::ParkedCar: return Solid{"a parked car", prop_sizes::kParkedCar, true};
    case PropKind::PushingObstacle: return Solid{"a pusher", prop_sizes::kPushingObstacle, false};
    default: return std::nullopt;
  }
}

// Half the length of `f` seen along the unit axis (ax, az).
float reach(const Footprint& f, float ax, float az) {
  const float c = std::cos(f.yawRadians), s = std::sin(f.yawRadians);
  // The footprint's own axes: across (c, -s) and along (s, c), yaw turning +z towards +x.
  return f.halfWidth * std::abs(ax * c - az * s) + f.halfLength * std::abs(ax * s + az * c);
}

// Separating axes: two rectangles overlap unless one of their four edge directions parts them.
bool overlap(const Footprint& a, const Footprint& b) {
  for (const Footprint* f : {&a, &b}) {
    const float c = std::cos(f->yawRadians), s = std::sin(f->yawRadians);
    for (const auto& [ax, az] : {std::pair{c, -s}, std::pair{s, c}}) {
      const float apart = std::abs((b.x - a.x) * ax + (b.z - a.z) * az);
      if (apart >= reach(a, ax, az) + reach(b, ax, az)) return false;
    }
  }
  return true;
}

}  // namespace

std::vector<std::string> CheckpointClearance::blocked(const LevelLayout& level) {
  std::vector<std::string> reasons;
  for (std::size_t i = 0; i < level.checkpoints.size(); ++i) {
    const engine::Vector3 at = level.checkpoints[i];
    const Footprint gate{at.x, at.z, prop_sizes::kCheckpointGate.x / 2, prop_sizes::kCheckpointGate.z / 2};
    for (const PropPlacement& prop : level.props) {
      const std::optional<Solid> solid = solidOf(prop.kind);
      if (!solid) continue;
      const Footprint body{prop.position.x, prop.position.z, solid->size.x / 2, solid->size.z / 2,
                           solid->turns ? prop.yawDegrees * engine::kDegToRad : 0.0f};
      if (overlap(gate, body)) {
        reasons.push_back("Checkpoint " + std::to_string(i + 1) + " is inside " + solid->name);
        break;
      }
    }
  }
  return reasons;
}

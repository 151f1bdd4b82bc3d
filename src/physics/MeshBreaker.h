#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

/// Shatters its object into one flying physics piece per mesh triangle. Each piece is a new root
/// object "Triangle <n>" on the "Particles" layer, drawn from both sides, with a box collider and
/// a rigid body blown out by an explosion force; it removes itself 5-10 scaled seconds later.
class MeshBreaker : public engine::Component {
 public:
  /// Returns the shattering routine; run it on this component with startRoutine. It makes every
  /// piece in one frame (one frame after the start unless the object has both a MeshFilter and a
  /// SkinnedMeshRenderer), disables the object's collider and renderer, and with `destroy`
  /// removes the object 1 scaled second later. A source mesh without normals or texture
  /// coordinates for every vertex, or with fewer materials than sub-meshes, logs one error line
  /// and its pieces go without them.
  engine::Routine SplitMesh(bool destroy);
};

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "platform/render/Mesh.h"
#include "platform/render/SurfaceParameters.h"

namespace engine {

/// The passes of a frame, in drawing order.
enum class DrawPass : std::uint8_t {
  Shadow,       // depth from the sun: opaque casters near the camera
  Opaque,       // unblended, near to far; flat ground-like surfaces last, the higher first
  Decal,        // blended marks lying on the ground, drawn over it without writing depth
  Transparent,  // blended, far to near
};

/// The number of passes.
inline constexpr std::size_t kDrawPasses = 4;

/// One sub-mesh drawn with one surface, as a frame of the draw list holds it: no GL, just what
/// to draw, where and in which order. Its model matrices sit in the list's model array from
/// `firstModel` on, `modelCount` of them: one for a renderer's sub-mesh; an instanced effect
/// (particles, an InstancedRenderer's layer) puts all of its instances behind one item.
struct DrawItem {
  const std::shared_ptr<Mesh>* mesh;   // held by the renderer's mesh holder for the frame
  int subMesh;
  const SurfaceParameters* surface;    // held by the renderer's material for the frame
  DrawPass pass;
  std::size_t firstModel;
  std::size_t modelCount;
  float distance;  // metres from the eye to the centre of the world box: the sort key in depth
  bool flat;       // casts no shadow: ground-like, drawn after the rest of the opaque pass
  float top;       // the world height of its highest point, metres: orders flat surfaces

  /// Returns whether `other` draws the same sub-mesh of the same mesh.
  bool sameGeometry(const DrawItem& other) const {
    return mesh->get() == other.mesh->get() && subMesh == other.subMesh;
  }
  /// Returns whether `other` draws the same sub-mesh with the same surface in the same place of
  /// the order, so both may share one instanced call.
  bool drawsAlike(const DrawItem& other) const {
    return sameGeometry(other) && surface == other.surface && flat == other.flat && (!flat || top == other.top);
  }
};

/// Neighbouring items of one pass drawn in one instanced call: `count` items from `first`,
/// whose models are contiguous.
struct DrawBatch {
  std::size_t first;
  std::size_t count;
  std::size_t firstModel;
  std::size_t modelCount;
};

}  // namespace engine

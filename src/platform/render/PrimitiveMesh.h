#pragma once

#include <memory>

#include "platform/render/Mesh.h"

namespace engine {

/// Builds the basic meshes scenes are blocked out with. Each call returns a new mesh with flat
/// normals per face (smooth round the cylinder's side), uv in [0, 1] per face, one sub-mesh.
class PrimitiveMesh {
 public:
  /// Returns a 1 m cube centred on the origin: 24 vertices, 12 triangles.
  static std::shared_ptr<Mesh> cube();
  /// Returns a 10 x 10 m plane in XZ facing +Y, split into `subdivisions` squares per side
  /// ((s + 1)^2 vertices, 2 s^2 triangles). Below 1 logs an error and uses 1.
  static std::shared_ptr<Mesh> plane(int subdivisions = 10);
  /// Returns a cylinder of radius 0.5 m and height 2 m about Y, centred on the origin, with
  /// `segments` sides (4 s triangles). Below 3 logs an error and uses 3.
  static std::shared_ptr<Mesh> cylinder(int segments = 24);
  /// Returns a 1 m wedge centred on the origin: flat bottom, upright back face at +Z, and a slope
  /// rising from the bottom front edge (-Z) to the top back edge: 18 vertices, 8 triangles.
  static std::shared_ptr<Mesh> ramp();
  /// Returns a low-poly rock about 1 m across (-0.5..0.5, its flat base at y = -0.3), shaped by
  /// `seed`: the same seed gives the same rock.
  static std::shared_ptr<Mesh> boulder(unsigned seed);
};

}  // namespace engine

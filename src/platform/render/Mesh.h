#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/render/Bounds.h"

namespace engine {

/// Triangle geometry shared by filters, renderers and mesh colliders: vertex positions, normals
/// and first-channel texture coordinates, and one index list per sub-mesh (one material each).
/// Front faces wind so that cross(b - a, c - a) points outwards (clockwise seen from the front in
/// this left-handed frame); the renderer converts to OpenGL's convention in one place.
/// Hazard: meshes are shared through shared_ptr; editing one changes every user of it.
class Mesh {
 public:
  explicit Mesh(std::string name = "Mesh") : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  /// Returns the vertex positions in local metres.
  const std::vector<Vector3>& vertices() const { return vertices_; }
  /// Replaces the vertex positions and recomputes the bounds.
  void setVertices(std::vector<Vector3> vertices);
  /// Returns one unit normal per vertex (may be empty).
  const std::vector<Vector3>& normals() const { return normals_; }
  /// Replaces the normals; a count other than the vertex count logs an error and is ignored.
  void setNormals(std::vector<Vector3> normals);
  /// Returns the first texture-coordinate channel, one per vertex (may be empty).
  const std::vector<Vector2>& uv() const { return uv_; }
  /// Replaces the texture coordinates; a count other than the vertex count logs an error and is ignored.
  void setUV(std::vector<Vector2> uv);

  /// Returns the number of sub-meshes (at least 1).
  int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  /// Sets the number of sub-meshes; new ones are empty, dropped ones lose their triangles.
  void setSubMeshCount(int count);
  /// Returns the index list of one sub-mesh, three per triangle; empty (with an error line) when
  /// `subMesh` is out of range.
  const std::vector<int>& triangles(int subMesh = 0) const;
  /// Replaces one sub-mesh's index list. A count that is not a multiple of 3, an index outside the
  /// vertices, or a sub-mesh out of range logs an error and changes nothing.
  void setTriangles(std::vector<int> indices, int subMesh = 0);
  /// Returns the number of triangles over all sub-meshes.
  int triangleCount() const;

  /// Returns the local box around the vertices (zero-sized at the origin when empty).
  Bounds bounds() const { return bounds_; }
  /// Recomputes the bounds from the vertices.
  void recalculateBounds();
  /// Recomputes per-vertex normals as the area-weighted sum of the faces using each vertex.
  /// Vertices whose faces cancel (a two-sided triangle) take their first face's normal.
  void recalculateNormals();

  /// Returns a counter bumped by every change; colliders rebuild their shapes when it moves.
  std::uint32_t version() const { return version_; }

 private:
  std::string name_;
  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uv_;
  std::vector<std::vector<int>> subMeshes_{1};
  Bounds bounds_;
  std::uint32_t version_ = 0;
};

}  // namespace engine

/*
 * Stores triangle geometry and derives bounds and normals from it. Setters that check their input
 * do so before touching anything, and accepted geometry edits raise the version counter. Vertices
 * go in first, since normals, texture coordinates and indices are checked against the current
 * vertex count.
 */
#include "platform/render/Mesh.h"

#include <string>

#include "platform/core/Log.h"

namespace engine {

void Mesh::setVertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  recalculateBounds();
  ++version_;
}

void Mesh::setNormals(std::vector<Vector3> normals) {
  // An empty list passes whatever the vertex count, which clears the normals.
  if (!normals.empty() && normals.size() != vertices_.size()) {
    Log::error("Mesh '" + name_ + "': " + std::to_string(normals.size()) + " normals for " +
               std::to_string(vertices_.size()) + " vertices; normals unchanged");
    return;
  }
  normals_ = std::move(normals);
  ++version_;
}

void Mesh::setUV(std::vector<Vector2> uv) {
  if (!uv.empty() && uv.size() != vertices_.size()) {
    Log::error("Mesh '" + name_ + "': " + std::to_string(uv.size()) + " texture coordinates for " +
               std::to_string(vertices_.size()) + " vertices; uv unchanged");
    return;
  }
  uv_ = std::move(uv);
  ++version_;
}

void Mesh::setSubMeshCount(int count) {
  if (count < 1) {
    Log::error("Mesh '" + name_ + "': sub-mesh count " + std::to_string(count) +
               " is below 1; keeping " + std::to_string(subMeshCount()));
    return;
  }
  subMeshes_.resize(static_cast<std::size_t>(count));
  ++version_;
}

const std::vector<int>& Mesh::triangles(int subMesh) const {
  // Static, so the returned reference stays valid after the call.
  static const std::vector<int> kNone;
  if (subMesh < 0 || subMesh >= subMeshCount()) {
    Log::error("Mesh '" + name_ + "' has no sub-mesh " + std::to_string(subMesh));
    return kNone;
  }
  return subMeshes_[static_cast<std::size_t>(subMesh)];
}

void Mesh::setTriangles(std::vector<int> indices, int subMesh) {
  if (subMesh < 0 || subMesh >= subMeshCount()) {
    Log::error("Mesh '" + name_ + "' has no sub-mesh " + std::to_string(subMesh) +
               "; triangles unchanged");
    return;
  }
  if (indices.size() % 3 != 0) {
    Log::error("Mesh '" + name_ + "': " + std::to_string(indices.size()) +
               " indices is not a whole number of triangles; triangles unchanged");
    return;
  }
  // All indices are checked before the move, so a bad one leaves the old list whole. With 4
  // vertices, 0 to 3 pass and 4 is refused.
  for (int i : indices) {
    if (i < 0 || static_cast<std::size_t>(i) >= vertices_.size()) {
      Log::error("Mesh '" + name_ + "': index " + std::to_string(i) + " is outside its " +
                 std::to_string(vertices_.size()) + " vertices; triangles unchanged");
      return;
    }
  }
  subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(indices);
  ++version_;
}

int Mesh::triangleCount() const {
  std::size_t n = 0;
  for (const auto& s : subMeshes_) n += s.size() / 3;
  return static_cast<int>(n);
}

void Mesh::recalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds{};
    return;
  }
  // Starting at the first vertex keeps the origin out of the box unless the vertices reach it: for
  // x = 5 and x = 7 it spans 5 to 7, not 0 to 7.
  Bounds b(vertices_.front(), Vector3::zero());
  for (Vector3 v : vertices_) b.encapsulate(v);
  bounds_ = b;
}

void Mesh::recalculateNormals() {
  std::vector<Vector3> sum(vertices_.size());
  // Holds each vertex's first non-zero face normal, the fallback for a sum that cancels out.
  std::vector<Vector3> first(vertices_.size());
  for (const auto& indices : subMeshes_) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      int a = indices[i], b = indices[i + 1], c = indices[i + 2];
      // Unnormalised: its length is twice the area, which weights big faces more.
      Vector3 n = Vector3::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
      for (int v : {a, b, c}) {
        if (first[v] == Vector3::zero()) first[v] = n;
        sum[v] += n;
      }
    }
  }
  for (std::size_t v = 0; v < sum.size(); ++v) {
    // Two equal faces wound opposite ways add (0, 0, 1) and (0, 0, -1) to a vertex; the sum is
    // zero, so the vertex takes (0, 0, 1) from `first`.
    Vector3 n = sum[v].normalized();
    sum[v] = n == Vector3::zero() ? first[v].normalized() : n;
  }
  normals_ = std::move(sum);
  ++version_;
}

}  // namespace engine

/*
 * Keeps one GPU copy per mesh, keyed by the mesh's address and checked against a weak pointer and
 * a version number. When either check fails, `get` uploads the mesh again, with the indices of its
 * sub-meshes joined in one buffer. Entries don't keep their mesh alive: a dead mesh's buffers stay
 * until dropUnused or the destructor frees them, or a new mesh at the same address takes them
 * over.
 */
#include "platform/sdl_gl/GlMeshCache.h"

#include <cstddef>

#include "platform/render/Mesh.h"

namespace engine {
namespace {

// The strides and offsets passed to glVertexAttribPointer are taken from this layout, so a new
// field also needs its own attribute there.
struct Vertex {
  float position[3];
  float normal[3];  // zero when the mesh has no normals: drawn unlit
  float uv[2];      // zero when the mesh has no texture coordinates
};

}  // namespace

GlMeshCache::~GlMeshCache() {
  for (auto& [mesh, entry] : entries_) release(entry);
}

const GlMeshCache::Entry& GlMeshCache::get(const std::shared_ptr<Mesh>& mesh) {
  // An unknown address gets an empty entry here, whose vertexArray of 0 then forces the upload.
  // unordered_map keeps elements in place when it grows, so a returned reference holds until
  // dropUnused erases the entry.
  Entry& entry = entries_[mesh.get()];
  // The address may belong to a new mesh that replaced a freed one.
  const bool same = entry.vertexArray && entry.mesh.lock() == mesh;
  if (!same || entry.version != mesh->version()) {
    entry.mesh = mesh;
    entry.version = mesh->version();
    upload(*mesh, entry);
  }
  return entry;
}

void GlMeshCache::dropUnused() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.mesh.expired()) {
      release(it->second);
      // erase returns the next entry, so the iterator is advanced by hand only in the other
      // branch.
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void GlMeshCache::upload(const Mesh& mesh, Entry& entry) {
  const auto& positions = mesh.vertices();
  const auto& normals = mesh.normals();
  // Normals of any other count are treated as absent, which keeps the indexing below in range; the
  // same goes for texture coordinates.
  const bool hasNormals = normals.size() == positions.size();
  const auto& uv = mesh.uv();
  const bool hasUv = uv.size() == positions.size();
  std::vector<Vertex> vertices(positions.size());
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const auto& p = positions[i];
    vertices[i].position[0] = p.x;
    vertices[i].position[1] = p.y;
    vertices[i].position[2] = p.z;
    if (hasNormals) {
      vertices[i].normal[0] = normals[i].x;
      vertices[i].normal[1] = normals[i].y;
      vertices[i].normal[2] = normals[i].z;
    } else {
      vertices[i].normal[0] = vertices[i].normal[1] = vertices[i].normal[2] = 0.0f;
    }
    vertices[i].uv[0] = hasUv ? uv[i].x : 0.0f;
    vertices[i].uv[1] = hasUv ? uv[i].y : 0.0f;
  }
  std::vector<GLuint> indices;
  entry.subMeshes.clear();
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const auto& triangles = mesh.triangles(s);
    // Recorded before the insert, so the offset is where this sub-mesh starts: sub-meshes of 6 and
    // 9 indices give (0, 6) and (6, 9). An empty one still gets a range, which keeps range numbers
    // equal to sub-mesh numbers.
    entry.subMeshes.push_back({static_cast<GLsizei>(indices.size()), static_cast<GLsizei>(triangles.size())});
    indices.insert(indices.end(), triangles.begin(), triangles.end());
  }

  // A changed mesh keeps its names and only has its buffer contents replaced.
  if (!entry.vertexArray) {
    glGenVertexArrays(1, &entry.vertexArray);
    glGenBuffers(1, &entry.vertexBuffer);
    glGenBuffers(1, &entry.indexBuffer);
  }
  glBindVertexArray(entry.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
               vertices.data(), GL_STATIC_DRAW);
  // The vertex array records this binding, so it has to be bound already; drawing then needs only
  // the vertex array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
               indices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, uv)));
  glBindVertexArray(0);
}

void GlMeshCache::release(Entry& entry) {
  glDeleteBuffers(1, &entry.indexBuffer);
  glDeleteBuffers(1, &entry.vertexBuffer);
  glDeleteVertexArrays(1, &entry.vertexArray);
  entry.vertexArray = entry.vertexBuffer = entry.indexBuffer = 0;
}

}  // namespace engine

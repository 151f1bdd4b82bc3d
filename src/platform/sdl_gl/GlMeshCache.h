#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/sdl_gl/Gl.h"

namespace engine {

class Mesh;

/// Mesh geometry on the GPU: one vertex array per mesh (positions, normals and texture coordinates at attribute
/// locations 0, 1 and 2, interleaved), its
/// sub-meshes as ranges of one index buffer. A mesh is uploaded when first drawn and again after
/// it changed; buffers of meshes nobody holds any more are freed by `dropUnused`.
class GlMeshCache {
 public:
  /// One sub-mesh's slice of the index buffer.
  struct Range {
    GLsizei offset = 0;  // first index
    GLsizei count = 0;   // indices
  };
  /// A mesh as drawn: bind `vertexArray`, draw each range as triangles.
  struct Entry {
    std::weak_ptr<Mesh> mesh;
    std::uint32_t version = 0;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    std::vector<Range> subMeshes;
  };

  GlMeshCache() = default;
  ~GlMeshCache();
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;

  /// Returns the uploaded form of `mesh`, uploading it first when new or changed.
  const Entry& get(const std::shared_ptr<Mesh>& mesh);
  /// Frees the buffers of meshes that no longer exist.
  void dropUnused();

 private:
  static void upload(const Mesh& mesh, Entry& entry);
  static void release(Entry& entry);

  std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace engine

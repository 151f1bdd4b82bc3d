#pragma once

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "platform/sdl_gl/Gl.h"

namespace engine {

/// The model matrices of a frame's instanced draws, streamed in one buffer once a frame. A
/// vertex array pointed at it reads a mat4 per instance at attribute locations
/// `kModelLocation` to `kModelLocation` + 3. Hazard: ES 3.0 has no base instance, so every batch
/// re-points the bound vertex array at its first instance; that pointer then stays in the mesh's
/// vertex array until the next batch drawing it.
class InstanceBuffer {
 public:
  static constexpr GLuint kModelLocation = 3;

  InstanceBuffer();
  ~InstanceBuffer();
  InstanceBuffer(const InstanceBuffer&) = delete;
  InstanceBuffer& operator=(const InstanceBuffer&) = delete;

  /// Replaces the buffer's contents with `models`, instance 0 first.
  void upload(const std::vector<glm::mat4>& models);
  /// Makes the bound vertex array read its model matrices from instance `first` on.
  void point(std::size_t first) const;

 private:
  GLuint buffer_ = 0;
};

}  // namespace engine

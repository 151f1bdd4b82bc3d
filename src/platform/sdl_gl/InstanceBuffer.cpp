/*
 * Streams per-instance model matrices to the GPU and describes them to a vertex array. Call
 * upload() before drawing, then point() with the mesh's vertex array bound, once per batch.
 */
#include "platform/sdl_gl/InstanceBuffer.h"

namespace engine {

InstanceBuffer::InstanceBuffer() { glGenBuffers(1, &buffer_); }

InstanceBuffer::~InstanceBuffer() { glDeleteBuffers(1, &buffer_); }

void InstanceBuffer::upload(const std::vector<glm::mat4>& models) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  // New storage each frame: the driver may still be reading the last frame's.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(models.size() * sizeof(glm::mat4)), models.data(),
               GL_STREAM_DRAW);
}

void InstanceBuffer::point(std::size_t first) const {
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  for (GLuint column = 0; column < 4; ++column) {
    const GLuint location = kModelLocation + column;
    glEnableVertexAttribArray(location);
    // A mat4 attribute fills four locations, one vec4 column each. For `first` 10 and column 2 the
    // offset is (40 + 2) * 16 = 672 bytes.
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                          reinterpret_cast<const void*>((first * 4 + column) * sizeof(glm::vec4)));
    // Divisor 1 advances the matrix once per instance instead of once per vertex.
    glVertexAttribDivisor(location, 1);
  }
}

}  // namespace engine

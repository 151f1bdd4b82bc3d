#pragma once

#include <string_view>

#include "platform/sdl_gl/Gl.h"

namespace engine {

/// A linked vertex + fragment shader program. Sources are bodies without a version line: the
/// shared preamble (GlShaderSource) goes in front. Compile and link errors go to the log once; a
/// program that failed is invalid and draws nothing.
class GlProgram {
 public:
  /// Compiles and links the two stages, each behind the shared preamble.
  GlProgram(std::string_view vertexSource, std::string_view fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  /// Returns whether the program linked.
  bool valid() const { return id_ != 0; }
  /// Makes the program current.
  void use() const { glUseProgram(id_); }
  /// Returns a uniform's location (-1 when the program has none of that name).
  GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }
  /// Reads the uniform block `name` (when the program has one) from buffer binding `binding`.
  void bindUniformBlock(const char* name, GLuint binding) const;

 private:
  static GLuint compile(GLenum stage, std::string_view body);

  GLuint id_ = 0;
};

}  // namespace engine

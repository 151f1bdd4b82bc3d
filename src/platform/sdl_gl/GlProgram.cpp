/*
 * Compiles two shader stages and links them into one program. A stage that fails logs its message
 * and yields 0, which skips the link, so `id_` is nonzero only for a linked program. Both stages
 * are compiled even when the first fails, so the log shows the errors of each.
 */
#include "platform/sdl_gl/GlProgram.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/sdl_gl/GlShaderSource.h"

namespace engine {
namespace {

// Shader and program queries have the same shape, so the caller passes the matching pair of GL
// functions.
template <class GetIv, class GetLog>
std::string infoLog(GLuint id, GetIv getIv, GetLog getLog) {
  GLint length = 0;
  getIv(id, GL_INFO_LOG_LENGTH, &length);
  // GL's length includes the closing zero; without a log the text is a single zero byte and comes
  // back empty.
  std::string text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  getLog(id, length, nullptr, text.data());
  // Going through a C string cuts the result at that zero.
  return text.c_str();
}

}  // namespace

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource) {
  const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
  const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
  if (vertex && fragment) {
    id_ = glCreateProgram();
    glAttachShader(id_, vertex);
    glAttachShader(id_, fragment);
    glLinkProgram(id_);
    GLint linked = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (!linked) {
      Log::error("shader program did not link: " + infoLog(id_, glGetProgramiv, glGetProgramInfoLog));
      glDeleteProgram(id_);
      id_ = 0;
    }
  }
  // A shader still attached is only marked for deletion and goes with its program; a failed
  // stage's 0 is ignored.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

void GlProgram::bindUniformBlock(const char* name, GLuint binding) const {
  const GLuint index = glGetUniformBlockIndex(id_, name);
  // A block the program lacks, or that the linker dropped as unused, gives GL_INVALID_INDEX and is
  // skipped.
  if (index != GL_INVALID_INDEX) glUniformBlockBinding(id_, index, binding);
}

GLuint GlProgram::compile(GLenum stage, std::string_view body) {
  const GLuint shader = glCreateShader(stage);
  const std::string full = GlShaderSource::compose(body);
  const GLchar* text = full.data();
  const GLint length = static_cast<GLint>(full.size());
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return shader;
  Log::error(std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
             " shader did not compile: " + infoLog(shader, glGetShaderiv, glGetShaderInfoLog));
  glDeleteShader(shader);
  return 0;
}

}  // namespace engine

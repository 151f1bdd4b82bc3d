/*
 * Puts the GLSL version preamble, fixed when the program is built, in front of shader bodies.
 */
#include "platform/sdl_gl/GlShaderSource.h"

namespace engine {

#ifdef CURBSIDE_GLES
std::string_view GlShaderSource::versionLine() { return "#version 300 es"; }
std::string_view GlShaderSource::preamble() {
  return "#version 300 es\n"
         "precision highp float;\n"
         "precision highp int;\n"
         "precision highp sampler2DShadow;\n";
}
#else
std::string_view GlShaderSource::versionLine() { return "#version 330 core"; }
std::string_view GlShaderSource::preamble() { return "#version 330 core\n"; }
#endif

std::string GlShaderSource::compose(std::string_view body) {
  std::string source(preamble());
  source += body;
  return source;
}

}  // namespace engine

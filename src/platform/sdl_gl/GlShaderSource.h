#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The one place the GLSL flavour is chosen: shaders are written once, without a version line,
/// and compile as GLSL 330 core on the desktop and as GLSL ES 3.00 in the browser build
/// (CURBSIDE_GLES). Shader bodies stick to what both accept: `in`/`out`, `texture()`,
/// `layout(location = N)` on vertex inputs, no default-precision assumptions.
class GlShaderSource {
 public:
  /// Returns the version line alone, e.g. for ImGui's backend ("#version 330 core").
  static std::string_view versionLine();
  /// Returns the version line plus, for GLSL ES, the float, int and shadow-sampler precisions.
  static std::string_view preamble();
  /// Returns `body` with the preamble in front, ready for glShaderSource.
  static std::string compose(std::string_view body);
};

}  // namespace engine

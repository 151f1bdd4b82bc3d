/*
 * Builds one GLSL program per feature set by putting `#define` lines and the shared uniform block
 * in front of fixed vertex and fragment bodies. The vertex stage works out ambient light and sun
 * facing and passes them on in vLight; the fragment stage scales the sun part by the shadow map,
 * adds highlight and emission, then blends in fog and encodes gamma. Shadow and highlight are
 * skipped where the sun part is zero, which covers unlit meshes and faces turned away. Roughness 1
 * gives a shininess of 2, roughness 0 gives 2048. The constructor also ties the program to its
 * block binding and texture units.
 */
#include "platform/sdl_gl/LitShader.h"

#include <string>

namespace engine {
namespace {

// Shared by both stages, which must declare the block alike.
constexpr const char* kFrameBlock = R"(
layout(std140) uniform Frame {
  mat4 uViewProjection;
  mat4 uShadowMatrix;   // world to shadow-map texture space (orthographic: w stays 1)
  vec4 uToSun;          // xyz: unit vector toward the sun
  vec4 uSunColor;       // rgb: linear, times intensity
  vec4 uAmbientSky;     // rgb: linear
  vec4 uAmbientGround;  // rgb: linear
  vec4 uCameraPosition; // xyz: world metres
  vec4 uFogColor;       // rgb: linear
  vec4 uFogShadow;      // x, y: fog amount = clamp(distance * x + y); z: shadow strength
};
)";

// Attribute location 3 must match InstanceBuffer::kModelLocation, and the mat4 also takes 4 to 6.
// The dot product of m[0] and cofactor[0] is the determinant, so its sign flips the normal back
// under mirroring. The tiling plane follows the largest part of the world normal, with y winning
// ties: on flat ground with a tile size of 4, the point x = 10, z = 6 gets the texture coordinates
// (2.5, 1.5).
constexpr const char* kVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;  // per instance
uniform float uTileSize;
out vec3 vFromEye;  // world metres from the camera
out vec2 vUv;
out vec4 vLight;
#ifdef SHADOWED
out vec3 vShadow;
#endif
#ifdef SPECULAR
out vec3 vNormal;
#endif

void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  // rgb: the ambient light, a: how squarely the sun shines on it. Meshes without normals come
  // out with a zero normal and are drawn unlit: their colour as it is, no sun.
  vec3 n;
  if (dot(aNormal, aNormal) > 1e-6) {
    // Normals go through the cofactor matrix, the inverse transpose times the determinant:
    // right under any scale, with the determinant's sign put back for mirrored objects.
    mat3 m = mat3(aModel);
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    n = normalize(cofactor * aNormal) * sign(dot(m[0], cofactor[0]));
    vLight = vec4(mix(uAmbientGround.rgb, uAmbientSky.rgb, n.y * 0.5 + 0.5), max(dot(n, uToSun.xyz), 0.0));
  } else {
    n = vec3(0.0, 1.0, 0.0);
    vLight = vec4(1.0, 1.0, 1.0, 0.0);
  }
  // A tile size maps the texture from the world position on the face's dominant plane, so big
  // boxes (ground, walls, roads) tile at one size whatever their scale.
  vUv = aUv;
  if (uTileSize > 0.0) {
    vec3 a = abs(n);
    vUv = (a.y >= a.x && a.y >= a.z ? world.xz : (a.x >= a.z ? world.zy : world.xy)) / uTileSize;
  }
  vFromEye = world.xyz - uCameraPosition.xyz;
#ifdef SHADOWED
  vShadow = (uShadowMatrix * world).xyz;
#endif
#ifdef SPECULAR
  vNormal = n;
#endif
  gl_Position = uViewProjection * world;
}
)";

// Colours arrive in linear light; the output is gamma-encoded here because ES 3.0 has no sRGB
// default framebuffer.
constexpr const char* kFragmentBody = R"(
in vec3 vFromEye;
in vec2 vUv;
in vec4 vLight;
#ifdef SHADOWED
in vec3 vShadow;
uniform sampler2DShadow uShadowMap;
#endif
#ifdef SPECULAR
in vec3 vNormal;
uniform float uSpecular;
uniform float uRoughness;
#endif
uniform vec4 uBaseColor;
#ifdef TEXTURED
uniform sampler2D uBaseMap;
#endif
#ifdef EMISSIVE
uniform vec3 uEmission;
uniform sampler2D uEmissionMap;
#endif
out vec4 fragColor;

#ifdef SHADOWED
// 1 in full sun, toward 0 in shadow: one bilinear comparison, a 2 x 2 filter, so the edge is a
// texel wide. Each further tap is paid on every pixel (docs/render.md has the cost); two along
// the diagonal would blur the edge's staircase, four soften it to 2.5 texels. Outside the map
// there is sun.
float sunVisibility(float facing) {
  vec3 p = vShadow;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  p.z -= mix(0.0015, 0.0004, facing);
  return mix(1.0, texture(uShadowMap, p), uFogShadow.z);
}
#endif

void main() {
#ifdef TEXTURED
  vec4 base = uBaseColor * texture(uBaseMap, vUv);
#else
  vec4 base = uBaseColor;
#endif
  float sun = vLight.a;
#ifdef SHADOWED
  if (sun > 0.0) sun *= sunVisibility(sun);
#endif
  vec3 color = base.rgb * (vLight.rgb + uSunColor.rgb * sun);
#ifdef SPECULAR
  if (sun > 0.0) {
    vec3 n = normalize(vNormal);
    vec3 halfway = normalize(uToSun.xyz + normalize(-vFromEye));
    float shininess = exp2(10.0 * (1.0 - uRoughness) + 1.0);
    float highlight = uSpecular * (shininess + 8.0) / 25.0 * pow(max(dot(n, halfway), 0.0), shininess);
    color += uSunColor.rgb * highlight * sun;
  }
#endif
#ifdef EMISSIVE
  color += uEmission * texture(uEmissionMap, vUv).rgb;
#endif
  float fog = clamp(length(vFromEye) * uFogShadow.x + uFogShadow.y, 0.0, 1.0);
  color = max(mix(color, uFogColor.rgb, fog * fog * (3.0 - 2.0 * fog)), vec3(0.0));
  // Gamma 1/2.2 within 0.8 of an 8-bit level from two square roots: llvmpipe's pow is a log
  // and an exponential, each a long polynomial.
  vec3 root = sqrt(color);
  fragColor = vec4(0.977391 * root + 0.084471 * sqrt(root) - 0.063341 * color, base.a);
}
)";

// Puts the defines ahead of everything the `#ifdef` lines test. A feature that is not set adds no
// line, so for 0 the result is the frame block alone.
std::string defines(unsigned features) {
  std::string text;
  if (features & LitShader::kTextured) text += "#define TEXTURED\n";
  if (features & LitShader::kEmissive) text += "#define EMISSIVE\n";
  if (features & LitShader::kSpecular) text += "#define SPECULAR\n";
  if (features & LitShader::kShadowed) text += "#define SHADOWED\n";
  return text + kFrameBlock;
}

}  // namespace

// Both stages get the same defines, because each `out` of the vertex body under an `#ifdef` needs
// its matching `in` in the fragment body.
LitShader::LitShader(unsigned features)
    : features_(features), program_(defines(features) + kVertexBody, defines(features) + kFragmentBody) {
  // After a failed build the locations in u_ stay 0, not -1, so check valid() before using
  // uniforms().
  if (!program_.valid()) return;
  program_.bindUniformBlock("Frame", kFrameBinding);
  // glUniform1i writes to the current program, so this has to come before the sampler assignments.
  // The program is still current when the constructor returns.
  program_.use();
  // A variant without one of these samplers has location -1, which GL ignores, so no feature test
  // is needed. The units must differ: samplers start out at unit 0, and GL refuses a draw where a
  // sampler2D and a sampler2DShadow share a unit.
  glUniform1i(program_.uniform("uBaseMap"), kBaseUnit);
  glUniform1i(program_.uniform("uEmissionMap"), kEmissionUnit);
  glUniform1i(program_.uniform("uShadowMap"), kShadowUnit);
  // The values fill Uniforms by position, so this order must follow the order of its fields.
  u_ = {program_.uniform("uTileSize"), program_.uniform("uBaseColor"), program_.uniform("uEmission"),
        program_.uniform("uSpecular"), program_.uniform("uRoughness")};
}

}  // namespace engine

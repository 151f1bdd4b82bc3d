/*
 * Shades the sky from the camera matrix alone: the vertex shader makes a triangle without any
 * vertex data, and the fragment shader turns each pixel back into a view ray whose elevation
 * selects a row of the gradient. horizonColor() works out the matching middle-row colour on the
 * CPU. draw() relies on the depth buffer already holding the opaque geometry.
 */
#include "platform/desktop/SkyPass.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/desktop/GlTextureCache.h"
#include "platform/desktop/WorldSpace.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace engine {
namespace {

// The corners (-1,-1), (3,-1) and (-1,3) cover the whole clip square with one triangle. With z
// equal to w its depth is 1, the far plane.
constexpr const char* kVertexShader = R"(
out vec2 vClip;
void main() {
  vClip = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  gl_Position = vec4(vClip, 1.0, 1.0);
}
)";

// Unprojecting the pixel at both the near and far plane gives the ray without needing the camera
// position. The texture's v is 0 straight up, 0.5 at the horizon and 1 straight down; the final
// power encodes linear light for display.
constexpr const char* kFragmentShader = R"(
in vec2 vClip;
uniform mat4 uInverseViewProjection;
uniform vec3 uTint;
uniform sampler2D uMap;
out vec4 fragColor;
void main() {
  vec4 nearPoint = uInverseViewProjection * vec4(vClip, -1.0, 1.0);
  vec4 farPoint = uInverseViewProjection * vec4(vClip, 1.0, 1.0);
  vec3 ray = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
  float elevation = asin(clamp(ray.y, -1.0, 1.0));
  vec3 color = texture(uMap, vec2(0.5, 0.5 - elevation / 3.14159265)).rgb * uTint;
  fragColor = vec4(pow(color, vec3(1.0 / 2.2)), 1.0);
}
)";

constexpr Color kDefaultSky{0.49f, 0.66f, 0.85f, 1.0f};

}  // namespace

SkyPass::SkyPass()
    : program_(kVertexShader, kFragmentShader),
      inverseViewProjection_(program_.uniform("uInverseViewProjection")),
      tint_(program_.uniform("uTint")),
      map_(program_.uniform("uMap")) {
  glGenVertexArrays(1, &emptyVertexArray_);
}

SkyPass::~SkyPass() { glDeleteVertexArrays(1, &emptyVertexArray_); }

glm::vec3 SkyPass::horizonColor(const std::shared_ptr<Material>& sky) {
  const glm::vec3 tint = world_space::linear(sky ? sky->color() : kDefaultSky);
  const std::shared_ptr<Texture> texture = sky ? sky->mainTexture() : nullptr;
  if (!texture || !texture->image() || texture->image()->empty()) return tint;
  const ImageData& image = *texture->image();
  // Byte offset of the centre pixel at 4 bytes each: for a 2 x 4 image it is (2 * 2 + 1) * 4 = 20.
  // An even height takes the lower of the two middle rows.
  const std::size_t middle = (static_cast<std::size_t>(image.height() / 2) * image.width() + image.width() / 2) * 4;
  const auto& p = image.pixels();
  return tint * world_space::linear({p[middle] / 255.0f, p[middle + 1] / 255.0f, p[middle + 2] / 255.0f, 1.0f});
}

void SkyPass::draw(const std::shared_ptr<Material>& sky, const glm::mat4& viewProjection, GlTextureCache& textures) {
  if (!program_.valid()) return;
  program_.use();
  const glm::mat4 inverse = glm::inverse(viewProjection);
  glUniformMatrix4fv(inverseViewProjection_, 1, GL_FALSE, glm::value_ptr(inverse));
  const glm::vec3 tint = world_space::linear(sky ? sky->color() : kDefaultSky);
  glUniform3fv(tint_, 1, glm::value_ptr(tint));
  textures.get(sky ? sky->mainTexture() : nullptr, GlTexture::Wrap::Clamp).bind(0);
  glUniform1i(map_, 0);
  glDepthMask(GL_FALSE);
  // The triangle lies at depth 1, the usual cleared value, so a strict GL_LESS would reject it
  // even where nothing was drawn.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  // The core profile refuses to draw without a bound vertex array, even though this one has no
  // attributes.
  glBindVertexArray(emptyVertexArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace engine

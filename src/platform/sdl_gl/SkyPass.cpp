#include "platform/sdl_gl/SkyPass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/ImageData.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/render/WorldSpace.h"

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(
uniform mat4 uInverseViewProjection;
out vec3 vRay;
void main() {
  vec2 clip = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vec4 nearPoint = uInverseViewProjection * vec4(clip, -1.0, 1.0);
  vec4 farPoint = uInverseViewProjection * vec4(clip, 1.0, 1.0);
  // A perspective inverse gives each plane one w, so both points (and the ray between them) are
  // linear in screen position and interpolate exactly; only the length differs per pixel.
  vRay = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
  gl_Position = vec4(clip, 1.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(
in vec3 vRay;
uniform float uGradientScale;
uniform sampler2D uGradient;
out vec4 fragColor;
void main() {
  float height = vRay.y * inversesqrt(dot(vRay, vRay));
  fragColor = vec4(texture(uGradient, vec2(height * uGradientScale + 0.5, 0.5)).rgb, 1.0);
}
)";

constexpr Color kDefaultSky{0.49f, 0.66f, 0.85f, 1.0f};
constexpr float kPi = 3.14159265f;
// Texels of the gradient, from straight down to straight up by the ray's height (sine of the
// elevation), evenly. With 1,025 the game's skies come out within 1.3 8-bit levels of sampling
// the texture per pixel; the worst is near the zenith, where the elevation changes fastest with
// the height. Being odd puts a texel on the horizon.
constexpr int kGradientSize = 1025;

// Returns an sRGB channel in linear light, as the GPU decodes an sRGB texture before filtering.
float decoded(std::uint8_t channel) {
  static const std::array<float, 256> table = [] {
    std::array<float, 256> t{};
    for (std::size_t i = 0; i < t.size(); ++i) {
      const float c = static_cast<float>(i) / 255.0f;
      t[i] = c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    }
    return t;
  }();
  return table[channel];
}

// Returns the sky image's pixels; null when it has none (the tint alone shows).
std::shared_ptr<const ImageData> imageOf(const std::shared_ptr<Material>& sky) {
  const std::shared_ptr<Texture> texture = sky ? sky->mainTexture() : nullptr;
  if (!texture || !texture->image() || texture->image()->empty()) return nullptr;
  return texture->image();
}

Color tintOf(const std::shared_ptr<Material>& sky) { return sky ? sky->color() : kDefaultSky; }

// Returns the linear-light colour at texture row coordinate `t` (0 top .. 1 bottom) of the
// image's middle column, filtered as a bilinear clamp-to-edge sampler of the sRGB texture would.
glm::vec3 sampleMiddleColumn(const ImageData& image, float t) {
  const float x = static_cast<float>(image.width()) * 0.5f - 0.5f;
  const float y = t * static_cast<float>(image.height()) - 0.5f;
  const int x0 = static_cast<int>(std::floor(x));
  const int y0 = static_cast<int>(std::floor(y));
  const auto texel = [&image](int column, int row) {
    const auto at = static_cast<std::size_t>(std::clamp(row, 0, image.height() - 1)) * image.width() +
                    static_cast<std::size_t>(std::clamp(column, 0, image.width() - 1));
    const std::uint8_t* p = image.pixels().data() + at * 4;
    return glm::vec3(decoded(p[0]), decoded(p[1]), decoded(p[2]));
  };
  const float fx = x - static_cast<float>(x0);
  const float fy = y - static_cast<float>(y0);
  return glm::mix(glm::mix(texel(x0, y0), texel(x0 + 1, y0), fx), glm::mix(texel(x0, y0 + 1), texel(x0 + 1, y0 + 1), fx),
                  fy);
}

// Returns the sky's linear-light colour along a ray `elevation` radians above the horizon.
glm::vec3 colorAt(const ImageData* image, Color tint, float elevation) {
  const glm::vec3 texture = image ? sampleMiddleColumn(*image, 0.5f - elevation / kPi) : glm::vec3(1.0f);
  return texture * world_space::linear(tint);
}

}  // namespace

SkyPass::SkyPass()
    : program_(kVertexShader, kFragmentShader),
      inverseViewProjection_(program_.uniform("uInverseViewProjection")),
      gradientScale_(program_.uniform("uGradientScale")),
      gradient_(program_.uniform("uGradient")) {
  glGenVertexArrays(1, &emptyVertexArray_);
  glGenTextures(1, &gradientTexture_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, gradientTexture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kGradientSize, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  if (!program_.valid()) return;
  program_.use();
  // Heights -1 and 1 land on the first and last texel centres.
  glUniform1f(gradientScale_, 0.5f * static_cast<float>(kGradientSize - 1) / kGradientSize);
  glUniform1i(gradient_, 0);
  glUseProgram(0);
}

SkyPass::~SkyPass() {
  glDeleteTextures(1, &gradientTexture_);
  glDeleteVertexArrays(1, &emptyVertexArray_);
}

glm::vec3 SkyPass::horizonColor(const std::shared_ptr<Material>& sky) {
  return colorAt(imageOf(sky).get(), tintOf(sky), 0.0f);
}

void SkyPass::updateGradient(const std::shared_ptr<Material>& sky) {
  const std::shared_ptr<const ImageData> image = imageOf(sky);
  const Color tint = tintOf(sky);
  const bool sameImage = !gradientImage_.owner_before(image) && !image.owner_before(gradientImage_);
  if (gradientBuilt_ && sameImage && tint == gradientTint_) return;

  std::vector<std::uint8_t> texels(static_cast<std::size_t>(kGradientSize) * 4);
  for (int i = 0; i < kGradientSize; ++i) {
    const float height = -1.0f + 2.0f * static_cast<float>(i) / (kGradientSize - 1);
    const glm::vec3 color = glm::clamp(colorAt(image.get(), tint, std::asin(height)), 0.0f, 1.0f);
    const glm::vec3 encoded = glm::pow(color, glm::vec3(1.0f / 2.2f)) * 255.0f + 0.5f;
    std::uint8_t* texel = texels.data() + static_cast<std::size_t>(i) * 4;
    for (int c = 0; c < 3; ++c) texel[c] = static_cast<std::uint8_t>(encoded[c]);
    texel[3] = 255;
  }
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, gradientTexture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kGradientSize, 1, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  gradientBuilt_ = true;
  gradientImage_ = image;
  gradientTint_ = tint;
}

void SkyPass::draw(const std::shared_ptr<Material>& sky, const glm::mat4& viewProjection) {
  if (!program_.valid()) return;
  updateGradient(sky);
  program_.use();
  const glm::mat4 inverse = glm::inverse(viewProjection);
  glUniformMatrix4fv(inverseViewProjection_, 1, GL_FALSE, glm::value_ptr(inverse));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, gradientTexture_);
  glDepthMask(GL_FALSE);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glBindVertexArray(emptyVertexArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace engine

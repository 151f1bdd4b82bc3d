#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "platform/render/ImageData.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/sdl_gl/Gl.h"
#include "platform/sdl_gl/OffscreenContext.h"
#include "platform/sdl_gl/SkyPass.h"
#include "platform/sdl_gl/Window.h"

namespace {

using engine::Color;

constexpr int kWindowSize = 33;  // odd, so the centre pixel's ray is the camera's own

struct Rgb {
  int r, g, b;
};

std::ostream& operator<<(std::ostream& os, const Rgb& p) { return os << "rgb(" << p.r << ", " << p.g << ", " << p.b << ")"; }

::testing::AssertionResult near(Rgb actual, Rgb expected, int levels = 2) {
  if (std::abs(actual.r - expected.r) <= levels && std::abs(actual.g - expected.g) <= levels &&
      std::abs(actual.b - expected.b) <= levels) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << actual << " is not within " << levels << " levels of " << expected;
}

// Returns an sRGB texel in linear light.
glm::vec3 decode(Rgb c) {
  const auto channel = [](int v) {
    const float x = static_cast<float>(v) / 255.0f;
    return x <= 0.04045f ? x / 12.92f : std::pow((x + 0.055f) / 1.055f, 2.4f);
  };
  return {channel(c.r), channel(c.g), channel(c.b)};
}

// Returns a linear-light colour as the framebuffer holds it.
Rgb encode(glm::vec3 c) {
  const glm::vec3 e = glm::pow(glm::clamp(c, 0.0f, 1.0f), glm::vec3(1.0f / 2.2f)) * 255.0f;
  return {static_cast<int>(std::lround(e.r)), static_cast<int>(std::lround(e.g)), static_cast<int>(std::lround(e.b))};
}

glm::vec3 linear(Color c) { return {std::pow(c.r, 2.2f), std::pow(c.g, 2.2f), std::pow(c.b, 2.2f)}; }

// Returns how a sky texel shows under `tint`.
Rgb shown(Rgb texel, Color tint = Color::white()) { return encode(decode(texel) * linear(tint)); }

// A sky image of three bands, 60 degrees of elevation each: overhead, around the horizon, below.
constexpr Rgb kOverhead{40, 90, 200}, kHorizon{240, 200, 150}, kBelow{90, 120, 60};

std::shared_ptr<engine::Texture> bands(Rgb overhead, Rgb horizon, Rgb below) {
  std::vector<std::uint8_t> rgba;
  for (Rgb band : {overhead, overhead, horizon, horizon, below, below}) {
    for (int x = 0; x < 4; ++x) {
      rgba.insert(rgba.end(), {static_cast<std::uint8_t>(band.r), static_cast<std::uint8_t>(band.g),
                               static_cast<std::uint8_t>(band.b), 255});
    }
  }
  return std::make_shared<engine::Texture>("Bands", std::make_shared<engine::ImageData>(4, 6, std::move(rgba)));
}

std::shared_ptr<engine::Material> skyMaterial(std::shared_ptr<engine::Texture> texture, Color tint) {
  auto sky = std::make_shared<engine::Material>("Sky");
  sky->setMainTexture(std::move(texture));
  sky->setColor(tint);
  return sky;
}

// The sky drawn alone into a hidden window (the offscreen video driver: EGL over Mesa's
// llvmpipe) and read back.
class SkyPassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = gl_test::openOffscreenWindow(kWindowSize, kWindowSize);
    if (!window_) GTEST_SKIP() << gl_test::kNoOffscreenContext;
    pass_ = std::make_unique<engine::SkyPass>();
  }

  // Returns the view-projection of a camera at the origin looking `pitch` degrees above the horizon.
  static glm::mat4 lookingAt(float pitch) {
    const float p = glm::radians(pitch);
    const glm::mat4 view = glm::lookAt(glm::vec3(0.0f), glm::vec3(0.0f, std::sin(p), std::cos(p)), glm::vec3(0, 1, 0));
    return glm::perspective(glm::radians(60.0f), 1.0f, 0.1f, 500.0f) * view;
  }

  Rgb draw(const std::shared_ptr<engine::Material>& sky, const glm::mat4& viewProjection, int x = kWindowSize / 2,
           int y = kWindowSize / 2) {
    glClear(GL_COLOR_BUFFER_BIT);
    pass_->draw(sky, viewProjection);
    std::array<unsigned char, 4> p{};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
    return {p[0], p[1], p[2]};
  }

  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::SkyPass> pass_;  // after the window: freed while its context lives
};

// The colour a ray sees is the image's row at its elevation (blended in linear light between
// rows, as the GPU filters an sRGB texture), times the tint, gamma-encoded.
TEST_F(SkyPassTest, TheColourAtAnElevationIsTheImagesRowThereTimesTheTint) {
  constexpr Color kTint{1.0f, 0.9f, 0.7f, 1.0f};
  const auto sky = skyMaterial(bands(kOverhead, kHorizon, kBelow), kTint);
  const glm::vec3 overhead = decode(kOverhead), horizon = decode(kHorizon), below = decode(kBelow);
  const struct {
    float pitch;
    glm::vec3 color;
  } cases[] = {
      {60.0f, overhead},
      {30.0f, (overhead + horizon) * 0.5f},  // halfway between the two bands' middle rows
      {0.0f, horizon},
      {-10.0f, horizon},
      {-60.0f, below},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(near(draw(sky, lookingAt(c.pitch)), encode(c.color * linear(kTint)))) << c.pitch << " degrees";
  }
}

// Fog takes the horizon colour, so it must be what is drawn there; with no camera (menus) the
// whole screen is the horizon.
TEST_F(SkyPassTest, TheHorizonColourIsWhatIsDrawnAtTheHorizon) {
  for (const auto& sky : {std::shared_ptr<engine::Material>(), skyMaterial(bands(kOverhead, kHorizon, kBelow), Color::white()),
                          skyMaterial(nullptr, Color{0.3f, 0.5f, 0.2f, 1.0f})}) {
    const Rgb horizon = encode(engine::SkyPass::horizonColor(sky));
    EXPECT_TRUE(near(draw(sky, lookingAt(0.0f)), horizon, 1));
    EXPECT_TRUE(near(draw(sky, glm::mat4(1.0f), 0, 0), horizon, 1));
    EXPECT_TRUE(near(draw(sky, glm::mat4(1.0f), kWindowSize - 1, kWindowSize - 1), horizon, 1));
  }
  EXPECT_TRUE(near(encode(engine::SkyPass::horizonColor(nullptr)), {125, 168, 217}, 1)) << "the default sky";
}

// A scene may bring its own sky or change the colour of the one it has; the next frame shows it.
TEST_F(SkyPassTest, AChangedSkyShowsOnTheNextDraw) {
  const auto sky = skyMaterial(bands(kOverhead, kHorizon, kBelow), Color::white());
  const glm::mat4 up = lookingAt(60.0f);
  ASSERT_TRUE(near(draw(sky, up), shown(kOverhead)));

  constexpr Color kMagenta{1.0f, 0.0f, 1.0f, 1.0f};
  sky->setColor(kMagenta);
  EXPECT_TRUE(near(draw(sky, up), shown(kOverhead, kMagenta))) << "the colour changed";

  sky->setMainTexture(bands(kHorizon, kHorizon, kHorizon));
  EXPECT_TRUE(near(draw(sky, up), shown(kHorizon, kMagenta))) << "the texture changed";

  EXPECT_TRUE(near(draw(skyMaterial(bands(kBelow, kBelow, kBelow), Color::white()), up), shown(kBelow)))
      << "another material";
}

}  // namespace

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageData.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderWarmup.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/Texture.h"
#include "platform/render/WorldSpace.h"
#include "platform/sdl_gl/FramePng.h"
#include "platform/sdl_gl/Gl.h"
#include "platform/sdl_gl/GlRenderer.h"
#include "platform/sdl_gl/GlTextureCache.h"
#include "platform/sdl_gl/OffscreenContext.h"
#include "platform/sdl_gl/Window.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiScene.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Rect;

constexpr int kWidth = 64;
constexpr int kHeight = 48;
constexpr Color kSky{0.0f, 0.0f, 1.0f, 1.0f};

struct Pixel {
  int r, g, b;
};
struct Point {
  int x, y;
};

std::ostream& operator<<(std::ostream& os, const Pixel& p) {
  return os << "rgb(" << p.r << ", " << p.g << ", " << p.b << ")";
}

bool isSky(Pixel p) { return p.r < 10 && p.g < 10 && p.b > 245; }
bool isLitRed(Pixel p) { return p.r > 140 && p.g < 20 && p.b < 20; }
bool isRed(Pixel p) { return p.r > 60 && p.g < 20 && p.b < 20; }  // any side, lit or not
bool isGreen(Pixel p) { return p.r < 10 && p.g > 245 && p.b < 10; }

// Draws a frame of a tiny scene with the offscreen video driver (EGL over Mesa's llvmpipe) and
// reads the pixels back. One hidden window serves the whole suite and outlives every engine.
class GlRendererTest : public testing_support::EngineFixture {
 protected:
  static void SetUpTestSuite() {
    window_ = gl_test::openOffscreenWindow(kWidth, kHeight);
  }
  static void TearDownTestSuite() { window_.reset(); }

  void SetUp() override {
    if (!window_) GTEST_SKIP() << gl_test::kNoOffscreenContext;
    engine::Screen::setSize(kWidth, kHeight);
    renderer_ = &engine::GlRenderer::install();
    auto sky = std::make_shared<engine::Material>("Sky");
    sky->setColor(kSky);
    engine::RenderSettings::setSkybox(sky);
  }

  // A camera 2 m in front of the origin, looking at it along +Z.
  static engine::Camera& camera() {
    GameObject& go = GameObject::create("Camera");
    go.transform().setPosition({0, 0, -2});
    return go.addComponent<engine::Camera>();
  }

  // A red 1 m cube at the origin.
  static GameObject& redCube() {
    GameObject& go = GameObject::create("Cube");
    go.addComponent<engine::MeshFilter>().setSharedMesh(engine::PrimitiveMesh::cube());
    auto red = std::make_shared<engine::Material>("Red");
    red->setColor(Color::red());
    go.addComponent<engine::MeshRenderer>().setSharedMaterial(red);
    return go;
  }

  // A root canvas (1 canvas unit = 1 pixel) with an element at screen rectangle `r`.
  static GameObject& uiElement(Rect r) {
    return ui_test::element(ui_test::canvas(), "Element", r).gameObject();
  }

  static engine::Image& greenImage(Rect r) {
    auto& image = uiElement(r).addComponent<engine::Image>();
    image.setColor({0, 1, 0, 1});
    return image;
  }

  // Draws one frame and returns the pixel at screen point (x, y), origin lower left.
  Pixel drawAndRead(int x, int y) {
    runFrames(1);
    return read(x, y);
  }
  static Pixel read(int x, int y) {
    std::array<unsigned char, 4> p{};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
    return {p[0], p[1], p[2]};
  }

  // Returns the pixel where world point `p` lands for `camera`.
  static Point screenOf(const engine::Camera& camera, engine::Vector3 p) {
    const glm::vec4 clip = engine::world_space::viewProjectionOf(camera, static_cast<float>(kWidth) / kHeight) *
                           glm::vec4(p.x, p.y, p.z, 1.0f);
    return {static_cast<int>((clip.x / clip.w * 0.5f + 0.5f) * kWidth),
            static_cast<int>((clip.y / clip.w * 0.5f + 0.5f) * kHeight)};
  }
  static int brightness(Pixel p) { return p.r + p.g + p.b; }

  // A 1.2 m box at the origin wearing a 2 × 2 black-and-white checker.
  static void checkerBox() {
    const std::vector<std::uint8_t> checker = {255, 255, 255, 255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 255};
    auto material = colour(Color::white());
    material->setMainTexture(std::make_shared<engine::Texture>(
        "Checker", std::make_shared<const engine::ImageData>(2, 2, checker)));
    box({0, 0, 0}, {1.2f, 1.2f, 1.2f}, material);
  }
  // Counts the checker box's four front squares, as last drawn for `camera`, that read light and dark.
  static std::pair<int, int> checkerSquares(const engine::Camera& camera) {
    int light = 0, dark = 0;
    for (const engine::Vector3 corner : {engine::Vector3{-0.3f, -0.3f, -0.6f}, {0.3f, -0.3f, -0.6f},
                                         {-0.3f, 0.3f, -0.6f}, {0.3f, 0.3f, -0.6f}}) {
      const Point at = screenOf(camera, corner);
      const Pixel p = read(at.x, at.y);
      if (brightness(p) > 400) ++light;
      if (brightness(p) < 250) ++dark;
    }
    return {light, dark};
  }

  static std::shared_ptr<engine::Material> colour(Color c) {
    auto material = std::make_shared<engine::Material>("Colour");
    material->setColor(c);
    return material;
  }
  static GameObject& box(engine::Vector3 position, engine::Vector3 size, std::shared_ptr<engine::Material> material) {
    GameObject& go = GameObject::create("Box");
    go.transform().setPosition(position);
    go.transform().setLocalScale(size);
    go.addComponent<engine::MeshFilter>().setSharedMesh(engine::PrimitiveMesh::cube());
    go.addComponent<engine::MeshRenderer>().setSharedMaterial(std::move(material));
    return go;
  }

  static std::unique_ptr<engine::Window> window_;
  engine::GlRenderer* renderer_ = nullptr;
};

std::unique_ptr<engine::Window> GlRendererTest::window_;

TEST_F(GlRendererTest, ACubeInFrontOfTheCameraIsDrawnLitOnTheSkyColour) {
  camera();
  redCube();
  runFrames(1);
  EXPECT_PRED1(isLitRed, read(kWidth / 2, kHeight / 2));
  EXPECT_PRED1(isSky, read(1, 1));
  EXPECT_PRED1(isSky, read(kWidth - 2, kHeight - 2));
}

TEST_F(GlRendererTest, RightAndUpInTheWorldAreRightAndUpOnScreen) {
  const struct {
    engine::Vector3 position;
    Point red, sky;
  } cases[] = {
      {{0.9f, 0, 0}, {kWidth * 3 / 4, kHeight / 2}, {kWidth / 4, kHeight / 2}},
      {{-0.9f, 0, 0}, {kWidth / 4, kHeight / 2}, {kWidth * 3 / 4, kHeight / 2}},
      {{0, 0.7f, 0}, {kWidth / 2, kHeight * 3 / 4}, {kWidth / 2, kHeight / 4}},
  };
  camera();
  GameObject& cube = redCube();
  cube.transform().setLocalScale({0.5f, 0.5f, 0.5f});
  for (const auto& c : cases) {
    cube.transform().setPosition(c.position);
    runFrames(1);
    EXPECT_PRED1(isRed, read(c.red.x, c.red.y)) << c.position.x << "," << c.position.y;
    EXPECT_PRED1(isSky, read(c.sky.x, c.sky.y)) << c.position.x << "," << c.position.y;
  }
}

TEST_F(GlRendererTest, OnlyWhatTheCameraSeesIsDrawn) {
  const struct {
    const char* name;
    std::function<void(engine::Camera&, GameObject&)> change;
    bool drawn;
  } cases[] = {
      {"culling mask with the cube's layer", [](auto& c, auto& cube) { cube.setLayer(9); c.setCullingMask(1 << 9); }, true},
      {"culling mask without the cube's layer", [](auto& c, auto& cube) { cube.setLayer(9); c.setCullingMask(~(1 << 9)); }, false},
      {"far clip before the cube", [](auto& c, auto&) { c.setFarClipPlane(1.0f); }, false},
      {"renderer disabled", [](auto&, auto& cube) { cube.template getComponent<engine::MeshRenderer>()->setEnabled(false); }, false},
      {"cube inactive", [](auto&, auto& cube) { cube.setActive(false); }, false},
      {"cube behind the camera", [](auto&, auto& cube) { cube.transform().setPosition({0, 0, -4}); }, false},
      {"camera turned round to it", [](auto& c, auto& cube) {
         cube.transform().setPosition({0, 0, -4});
         c.transform().setEulerAngles({0, 180, 0});
       }, true},
  };
  for (const auto& c : cases) {
    engine::Camera& cam = camera();
    GameObject& cube = redCube();
    c.change(cam, cube);
    const Pixel centre = drawAndRead(kWidth / 2, kHeight / 2);
    EXPECT_EQ(isRed(centre), c.drawn) << c.name << ": " << centre;
    if (!c.drawn) {
      EXPECT_PRED1(isSky, centre) << c.name;
    }
    engine::destroy(cam.gameObject());
    engine::destroy(cube);
    runFrames(1);
  }
}

TEST_F(GlRendererTest, TheFirstEnabledCameraIsTheOneLookedThrough) {
  engine::Camera& away = camera();
  away.transform().setEulerAngles({0, 180, 0});
  away.setEnabled(false);
  camera();
  redCube();
  EXPECT_PRED1(isLitRed, drawAndRead(kWidth / 2, kHeight / 2));
}

TEST_F(GlRendererTest, UiImagesAreDrawnOverTheWorldAtTheirScreenRectangle) {
  camera();
  redCube();
  greenImage({28, 20, 8, 8});  // over the cube's centre
  runFrames(1);
  EXPECT_PRED1(isGreen, read(30, 22));
  EXPECT_PRED1(isGreen, read(35, 27));
  EXPECT_PRED1(isLitRed, read(26, 24));
  EXPECT_PRED1(isLitRed, read(32, 29));
}

TEST_F(GlRendererTest, FilledImagesShowOnlyTheirFill) {
  const struct {
    engine::Image::FillMethod method;
    int origin;
    Point filledAt, emptyAt;  // inside the 40 × 40 rectangle at (10, 4)
  } cases[] = {
      {engine::Image::FillMethod::Horizontal, 0, {15, 24}, {45, 24}},
      {engine::Image::FillMethod::Horizontal, 1, {45, 24}, {15, 24}},
      {engine::Image::FillMethod::Vertical, 0, {30, 8}, {30, 40}},
      {engine::Image::FillMethod::Vertical, 1, {30, 40}, {30, 8}},
      // a quarter clockwise from the bottom edge covers the lower-left corner
      {engine::Image::FillMethod::Radial360, 0, {14, 8}, {46, 40}},
  };
  for (const auto& c : cases) {
    engine::Image& image = greenImage({10, 4, 40, 40});
    image.setType(engine::Image::Type::Filled);
    image.setFillMethod(c.method);
    image.setFillOrigin(c.origin);
    image.setFillAmount(c.method == engine::Image::FillMethod::Radial360 ? 0.25f : 0.5f);
    runFrames(1);
    EXPECT_PRED1(isGreen, read(c.filledAt.x, c.filledAt.y)) << static_cast<int>(c.method) << "/" << c.origin;
    EXPECT_PRED1(isSky, read(c.emptyAt.x, c.emptyAt.y)) << static_cast<int>(c.method) << "/" << c.origin;
    engine::destroy(image.transform().parent()->gameObject());
    runFrames(1);
  }
}

// An image with a sprite shows the sprite's PNG (assets/sprites/<name>.png) stretched over its
// rectangle; a filled one shows the filled part of the picture.
TEST_F(GlRendererTest, SpritesShowTheirPngPixels) {
  testing_support::TempFolder folder;
  std::filesystem::create_directories(folder.path() / "sprites");
  const unsigned char redThenBlue[] = {255, 0, 0, 255, 0, 0, 255, 255};
  ASSERT_TRUE(stbi_write_png((folder.path() / "sprites" / "Halves.png").c_str(), 2, 1, 4, redThenBlue, 8));
  engine::Resources::setRoot(folder.path());
  engine::Image& image = greenImage({8, 8, 40, 20});
  image.setColor(Color::white());
  image.setSprite(std::make_shared<engine::Sprite>("Halves", nullptr));
  runFrames(1);
  EXPECT_GT(read(12, 18).r, 200) << read(12, 18);
  EXPECT_GT(read(44, 18).b, 200) << read(44, 18);
  image.setType(engine::Image::Type::Filled);
  image.setFillOrigin(1);  // from the right: only the blue half
  image.setFillAmount(0.5f);
  runFrames(1);
  EXPECT_PRED1(isSky, read(12, 18));
  EXPECT_GT(read(44, 18).b, 200) << read(44, 18);
}

// A rounded face leaves its corners to what is behind; a button that takes no taps shows grey.
TEST_F(GlRendererTest, RoundedFacesAndGreyedOutButtons) {
  engine::Image& face = greenImage({8, 8, 40, 32});
  face.setCornerRadius(10);
  runFrames(1);
  EXPECT_PRED1(isGreen, read(28, 24));
  EXPECT_PRED1(isSky, read(8, 8)) << "the corner is cut";
  auto& button = face.gameObject().addComponent<engine::Button>();
  button.setInteractable(false);
  runFrames(1);
  const Pixel grey = read(28, 24);
  EXPECT_FALSE(isGreen(grey)) << grey;
  EXPECT_LT(std::abs(grey.r - grey.g), 10) << grey;
}

TEST_F(GlRendererTest, TextsAreDrawnInTheirColourInsideTheirRectangle) {
  auto& text = uiElement({0, 0, kWidth, kHeight / 2}).addComponent<engine::Text>();
  text.setText("<color=#00ff00>WWWW</color>");
  text.setFontSize(20);
  runFrames(1);
  int green = 0, other = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Pixel p = read(x, y);
      if (p.g > 128 && p.r < 60 && p.b < 128) ++(y < kHeight / 2 ? green : other);
    }
  }
  EXPECT_GT(green, 20);
  EXPECT_EQ(other, 0);  // nothing outside the rectangle
}

// A size first seen is drawn from the page baked for it, beside a size of ImGui's own atlas in
// the same frame: each glyph from its page's texture, so an "I" is an upright bar in both.
TEST_F(GlRendererTest, TextsOfSizesBakedLaterAreDrawnFromTheirOwnPage) {
  constexpr int kSizes[] = {20, 40};
  for (int i = 0; i < 2; ++i) {
    auto& text = uiElement({32.0f * static_cast<float>(i), 0, 32, kHeight}).addComponent<engine::Text>();
    text.setText("<color=#00ff00>I</color>");
    text.setFontSize(kSizes[i]);
  }
  runFrames(2);
  for (int i = 0; i < 2; ++i) {
    int rows = 0, left = kWidth, right = -1, stray = 0;  // stray: neither sky nor a green blend
    for (int y = 0; y < kHeight; ++y) {
      bool inRow = false;
      for (int x = 32 * i; x < 32 * (i + 1); ++x) {
        const Pixel p = read(x, y);
        if (p.g > 128 && p.r < 60 && p.b < 128) {
          inRow = true;
          left = std::min(left, x);
          right = std::max(right, x);
        } else if (!isSky(p) && p.g <= p.r) {
          ++stray;
        }
      }
      rows += inRow;
    }
    EXPECT_GE(rows, kSizes[i] / 2) << "size " << kSizes[i];
    EXPECT_LE(right - left, kSizes[i] / 5) << "size " << kSizes[i];
    EXPECT_EQ(stray, 0) << "size " << kSizes[i];
  }
}

struct GuiButtonDrawer : engine::Component {
  void onGUI() override { engine::Gui::button(Rect{0, 0, 32, 16}, "Go"); }
};

TEST_F(GlRendererTest, ImmediateModeButtonsAreDrawnFromTheTopLeft) {
  GameObject::create("Panel").addComponent<GuiButtonDrawer>();
  runFrames(2);
  EXPECT_FALSE(isSky(read(2, kHeight - 3))) << read(2, kHeight - 3);
  EXPECT_PRED1(isSky, read(2, 2));
  EXPECT_PRED1(isSky, read(40, kHeight - 3));
}

// The PNG holds what was drawn, top row first: a green square in the upper-left corner of the
// screen, the sky elsewhere, every decoded pixel equal to the framebuffer's.
TEST_F(GlRendererTest, ACaptureHoldsTheDrawnFrameTopRowFirst) {
  greenImage({0, kHeight - 16, 16, 16});
  runFrames(1);
  testing_support::TempFolder folder;
  const std::filesystem::path file = folder.path() / "frame.png";
  std::string error;
  ASSERT_TRUE(renderer_->captureLastFrame(file, error)) << error;

  int width = 0, height = 0, channels = 0;
  std::unique_ptr<unsigned char, void (*)(void*)> png(
      stbi_load(file.c_str(), &width, &height, &channels, 3), stbi_image_free);
  ASSERT_TRUE(png) << stbi_failure_reason();
  ASSERT_EQ(width, kWidth);
  ASSERT_EQ(height, kHeight);
  auto decoded = [&](int x, int yFromTop) {
    const unsigned char* p = png.get() + (yFromTop * kWidth + x) * 3;
    return Pixel{p[0], p[1], p[2]};
  };
  EXPECT_PRED1(isGreen, decoded(2, 2));
  EXPECT_PRED1(isSky, decoded(kWidth - 3, kHeight - 3));
  int mismatches = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Pixel drawn = read(x, y), saved = decoded(x, kHeight - 1 - y);
      if (drawn.r != saved.r || drawn.g != saved.g || drawn.b != saved.b) ++mismatches;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST_F(GlRendererTest, ACaptureThatCannotBeWrittenSaysWhereAndWhy) {
  runFrames(1);
  testing_support::TempFolder folder;
  const std::filesystem::path file = folder.path() / "absent" / "frame.png";
  std::string error;
  EXPECT_FALSE(renderer_->captureLastFrame(file, error));
  EXPECT_EQ(error, "cannot write '" + file.string() + "': No such file or directory");
  EXPECT_FALSE(std::filesystem::exists(file.parent_path()));  // no folder made on the way
}

// Decodes a PNG written by a test; fails the test when it can't.
struct Png {
  int width = 0, height = 0;
  std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};
  explicit Png(const std::filesystem::path& file) {
    int channels = 0;
    pixels.reset(stbi_load(file.c_str(), &width, &height, &channels, 3));
    EXPECT_TRUE(pixels) << file << ": " << stbi_failure_reason();
  }
  // The pixel `x` from the left, `y` from the top.
  Pixel at(int x, int y) const {
    const unsigned char* p = pixels.get() + (static_cast<std::size_t>(y) * width + x) * 3;
    return {p[0], p[1], p[2]};
  }
};

// A screen of 320 x 180 captured at 4x: the frame is drawn again at 1280 x 720, so a slanted edge
// of a red cube steps one pixel at a time (an upscale would make every aligned 4 x 4 block one
// colour) and is hard (an upscale that filters would blur it), and the screen UI, laid out from
// its reference resolution, covers the same share of the picture as of the screen.
TEST_F(GlRendererTest, ACaptureAtFourTimesTheScreenIsARealRenderOfThatSize) {
  engine::Screen::setSize(320, 180);
  camera();
  redCube().transform().setEulerAngles({0, 0, 30});
  GameObject& canvas = ui_test::canvas();
  auto& scaler = canvas.addComponent<engine::CanvasScaler>();
  scaler.setReferenceResolution({320, 180});
  ui_test::element(canvas, "Badge", {0, 150, 40, 30}).gameObject().addComponent<engine::Image>().setColor({0, 1, 0, 1});
  greenImage({300, 0, 20, 10});  // on a canvas of constant pixel size
  testing_support::TempFolder folder;
  engine::ScreenCapture::captureScreenshot((folder.path() / "big.png").string(), 4);
  runFrames(1);
  EXPECT_EQ(engine::Screen::width(), 320) << "the screen is itself again after the capture";

  const Png png(folder.path() / "big.png");
  ASSERT_TRUE(png.pixels) << log.errors().size();
  ASSERT_EQ(png.width, 1280);
  ASSERT_EQ(png.height, 720);
  int mixedBlocks = 0;
  for (int by = 0; by + 4 <= 720; by += 4) {
    for (int bx = 0; bx + 4 <= 1280; bx += 4) {
      bool red = false, sky = false;
      for (int y = by; y < by + 4; ++y) {
        for (int x = bx; x < bx + 4; ++x) {
          red |= isRed(png.at(x, y));
          sky |= isSky(png.at(x, y));
        }
      }
      mixedBlocks += red && sky;
    }
  }
  EXPECT_GT(mixedBlocks, 100);
  int between = 0, redInRow = 0;
  for (int x = 0; x < 1280; ++x) {
    const Pixel p = png.at(x, 360);
    redInRow += isRed(p);
    between += !isRed(p) && !isSky(p);
  }
  EXPECT_GT(redInRow, 200);
  EXPECT_LE(between, 4) << "both edges of the cube go from sky to red within two pixels";
  EXPECT_PRED1(isGreen, png.at(4, 4));
  EXPECT_PRED1(isGreen, png.at(155, 115));  // 40 x 30 units at 4 pixels a unit
  EXPECT_FALSE(isGreen(png.at(165, 125))) << png.at(165, 125);
  EXPECT_PRED1(isGreen, png.at(1205, 685));  // 20 x 10 pixels of the screen, 80 x 40 of the capture
  EXPECT_FALSE(isGreen(png.at(1195, 675))) << png.at(1195, 675);
}

// Captures at the screen's size read the frame as drawn (multisampled like the screen).
TEST_F(GlRendererTest, ACaptureAtTheScreenSizeIsTheDrawnFrame) {
  greenImage({0, kHeight - 16, 16, 16});
  testing_support::TempFolder folder;
  engine::ScreenCapture::setFolder(folder.path() / "captures");
  engine::ScreenCapture::captureScreenshot("Image 1.png", 1);
  runFrames(1);
  const Png png(folder.path() / "captures" / "Image 1.png");
  ASSERT_TRUE(png.pixels);
  ASSERT_EQ(png.width, kWidth);
  ASSERT_EQ(png.height, kHeight);
  int mismatches = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Pixel drawn = read(x, y), saved = png.at(x, kHeight - 1 - y);
      mismatches += drawn.r != saved.r || drawn.g != saved.g || drawn.b != saved.b;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST_F(GlRendererTest, ACaptureThatCannotBeMadeLogsOneLineNamingTheFileAndWhy) {
  testing_support::TempFolder folder;
  const std::filesystem::path absent = folder.path() / "absent" / "Image 1.png";
  const std::filesystem::path huge = folder.path() / "huge.png";
  engine::ScreenCapture::captureScreenshot(absent.string(), 1);
  engine::ScreenCapture::captureScreenshot(absent.string(), 2);
  engine::ScreenCapture::captureScreenshot(huge.string(), 100000);
  runFrames(1);
  EXPECT_EQ(log.count("Screen capture not written: cannot write '" + absent.string() +
                      "': No such file or directory"),
            2);
  EXPECT_EQ(log.countContaining("Screen capture '" + huge.string() + "' not written: 6400000 x 4800000 pixels is "
                                "beyond what this GPU draws in one piece ("),
            1);
  EXPECT_EQ(log.errorCount(), 3) << testing::PrintToString(log.errors());
  EXPECT_FALSE(std::filesystem::exists(huge));
}

// A sun low in the west: the box's shadow falls east of it on the ground, which is darker there
// than on the same ground beside the box.
TEST_F(GlRendererTest, TheGroundIsDarkerInsideABoxsShadowThanBesideIt) {
  engine::Camera& cam = camera();
  cam.transform().setPosition({0, 10, -10});
  cam.transform().setEulerAngles({45, 0, 0});
  GameObject& sun = GameObject::create("Sun");
  sun.transform().setEulerAngles({45, 90, 0});  // shining east and down
  sun.addComponent<engine::Light>();
  box({0, -0.5f, 0}, {40, 1, 40}, colour(Color::white()));
  box({0, 1, 0}, {1, 2, 1}, colour(Color::red()));
  runFrames(1);
  const Pixel shaded = read(screenOf(cam, {1.5f, 0, 0}).x, screenOf(cam, {1.5f, 0, 0}).y);
  const Pixel sunny = read(screenOf(cam, {-1.5f, 0, 0}).x, screenOf(cam, {-1.5f, 0, 0}).y);
  EXPECT_LT(brightness(shaded) + 60, brightness(sunny)) << "shade " << shaded << ", sun " << sunny;
}

// The low quality frees the shadow map's texels and the shadowed programs; back at the high
// quality both are made again and the shadow returns.
TEST_F(GlRendererTest, TheShadowGoesAtTheLowQualityAndComesBackAtTheHigh) {
  engine::GraphicsQuality quality = engine::GraphicsQuality::High;
  renderer_->setQualitySource([&quality] { return quality; });
  engine::Camera& cam = camera();
  cam.transform().setPosition({0, 10, -10});
  cam.transform().setEulerAngles({45, 0, 0});
  GameObject& sun = GameObject::create("Sun");
  sun.transform().setEulerAngles({45, 90, 0});
  sun.addComponent<engine::Light>();
  box({0, -0.5f, 0}, {40, 1, 40}, colour(Color::white()));
  box({0, 1, 0}, {1, 2, 1}, colour(Color::red()));
  const Point inShade = screenOf(cam, {1.5f, 0, 0});
  const Point inSun = screenOf(cam, {-1.5f, 0, 0});
  // Returns how much darker the shaded ground is than the sunny ground in a frame drawn at `q`.
  const auto shadowDepth = [&](engine::GraphicsQuality q) {
    quality = q;
    runFrames(1);
    return brightness(read(inSun.x, inSun.y)) - brightness(read(inShade.x, inShade.y));
  };
  EXPECT_GT(shadowDepth(engine::GraphicsQuality::High), 60);
  EXPECT_LT(std::abs(shadowDepth(engine::GraphicsQuality::Low)), 10);
  EXPECT_GT(shadowDepth(engine::GraphicsQuality::High), 60);
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

TEST_F(GlRendererTest, FogTurnsDistantObjectsTowardTheHorizonColour) {
  camera();
  box({0, 0, 60}, {20, 20, 1}, colour(Color::red()));
  const Pixel clear = drawAndRead(kWidth / 2, kHeight / 2);
  engine::RenderSettings::setFog(10, 50);
  const Pixel fogged = drawAndRead(kWidth / 2, kHeight / 2);
  EXPECT_PRED1(isRed, clear);
  EXPECT_PRED1(isSky, fogged);
  engine::RenderSettings::setFog(10, 120);  // halfway: between the two
  const Pixel hazy = drawAndRead(kWidth / 2, kHeight / 2);
  EXPECT_GT(hazy.b, 60) << hazy;
  EXPECT_GT(hazy.r, 60) << hazy;
}

TEST_F(GlRendererTest, ACheckerTextureShowsBothOfItsColours) {
  engine::Camera& cam = camera();
  checkerBox();
  runFrames(1);
  const auto [light, dark] = checkerSquares(cam);
  EXPECT_EQ(light, 2);
  EXPECT_EQ(dark, 2);
}

// A loading wait's warm-up uploads the run's decoded textures over the next frames and draws
// nothing that shows, whether the world is drawn or hidden by the UI; the sky's texture keeps the
// pixels its gradient is read from.
TEST_F(GlRendererTest, AWarmUpChangesNoPixel) {
  auto sky = std::make_shared<engine::Material>("Sky");
  sky->setMainTexture(engine::Texture::load("asphalt"));
  engine::RenderSettings::setSkybox(sky);
  camera();
  redCube();
  auto glass = colour({0, 1, 0, 0.5f});
  box({0.4f, 0, -0.8f}, {0.3f, 0.3f, 0.3f}, glass);
  runFrames(1);
  std::vector<std::uint8_t> before(kWidth * kHeight * 4), after(before.size());
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, before.data());
  engine::RenderWarmup::request();
  for (int frame = 0; frame < 12; ++frame) {
    runFrames(1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, after.data());
    ASSERT_EQ(after, before) << "frame " << frame << " of the warm-up";
  }

  engine::Image& cover = greenImage({0, 0, kWidth, kHeight});
  engine::RenderWarmup::request();
  for (int frame = 0; frame < 12; ++frame) {
    EXPECT_TRUE(isGreen(drawAndRead(kWidth / 2, kHeight / 2))) << "frame " << frame << " under a full-screen panel";
  }
  cover.gameObject().setActive(false);
  EXPECT_TRUE(isLitRed(drawAndRead(kWidth / 2 - 8, kHeight / 2)));
}

// Made after a glass pane, a far red box still hides behind a near green one: opaque draws come
// first, whatever order the renderers were made in.
TEST_F(GlRendererTest, AnOpaqueDrawAfterATransparentOneStaysBehindNearerOpaqueGeometry) {
  camera();
  box({0, 0, 1}, {0.6f, 0.6f, 0.1f}, colour({0, 1, 0, 1}));
  box({0, 0, 2}, {2, 2, 0.1f}, colour({1, 1, 1, 0.3f}));
  box({0, 0, 4}, {3, 3, 0.1f}, colour(Color::red()));
  const Pixel centre = drawAndRead(kWidth / 2, kHeight / 2);
  EXPECT_GT(centre.g, 100) << centre;
  EXPECT_LT(centre.r, 30) << centre;
  const Pixel throughGlass = read(kWidth / 2 + 6, kHeight / 2);
  EXPECT_GT(throughGlass.r, 100) << throughGlass;  // the red box, seen through the pane
  EXPECT_GT(throughGlass.g, 30) << throughGlass;   // tinted by it
}

// After a lost context the browser replaces the renderer; the textures drawn before must come
// back from their kept pixels, not as plain white.
TEST_F(GlRendererTest, ATextureDrawnBeforeARendererIsReplacedIsDrawnAgain) {
  engine::GlTextureCache::keepPixelsForNewContexts(true);
  engine::Camera& cam = camera();
  checkerBox();
  runFrames(1);
  EXPECT_EQ(checkerSquares(cam).second, 2) << "before";
  engine::Engine::current().removeModule(*renderer_);
  renderer_ = &engine::Engine::current().addModule(std::make_unique<engine::GlRenderer>());
  runFrames(1);
  const auto [light, dark] = checkerSquares(cam);
  EXPECT_EQ(light, 2) << "after the new renderer";
  EXPECT_EQ(dark, 2) << "after the new renderer: the checker drawn white";
}

}  // namespace

// The suite's window has one sample a pixel; with capture samples, a capture draws its frame
// again multisampled, so a slanted edge gets pixels between the cube's red and the sky's blue.
TEST_F(GlRendererTest, CaptureSamplesSmoothTheEdgesOfACaptureOfAnUnsampledFrame) {
  camera();
  redCube().transform().setEulerAngles({0, 0, 30});
  runFrames(1);
  testing_support::TempFolder folder;
  const auto blends = [&](int samples) {
    renderer_->setCaptureSamples(samples);
    const std::filesystem::path file = folder.path() / ("frame" + std::to_string(samples) + ".png");
    std::string error;
    EXPECT_TRUE(renderer_->captureLastFrame(file, error)) << error;
    const Png png(file);
    int between = 0;
    for (int y = 0; png.pixels && y < png.height; ++y) {
      for (int x = 0; x < png.width; ++x) {
        const Pixel p = png.at(x, y);
        between += p.g < 20 && p.r > 40 && p.b > 40;  // part red, part sky
      }
    }
    return between;
  };
  EXPECT_EQ(blends(0), 0);
  EXPECT_GT(blends(4), 20);
}

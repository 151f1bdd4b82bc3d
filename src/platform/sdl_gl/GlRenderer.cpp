#include "platform/sdl_gl/GlRenderer.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <system_error>
#include <string>

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/render/RenderWarmup.h"
#include "platform/sdl_gl/CanvasPainter.h"
#include "platform/sdl_gl/FramePng.h"
#include "platform/sdl_gl/GlFramebuffer.h"
#include "platform/sdl_gl/GlShaderSource.h"
#include "platform/sdl_gl/GuiPainter.h"
#include "platform/ui/GuiModule.h"
#include "platform/ui/Screen.h"

namespace engine {
namespace {

// Shadow images a warm-up makes ahead: corner radii up to four spreads, which the game's
// panels and buttons stay within.
constexpr int kWarmShadowQuarters = 17;

}  // namespace

GlRenderer& GlRenderer::install() {
  GuiModule::install();
  return Engine::current().addModule(std::make_unique<GlRenderer>());
}

GlRenderer::GlRenderer() : imgui_(ImGui::CreateContext()) {
  ImGui::SetCurrentContext(imgui_);
  ImGui::GetIO().IniFilename = nullptr;  // nothing of ImGui's own is kept between runs
  ImGui::StyleColorsDark();
  fonts_ = std::make_unique<FontLibrary>(*ImGui::GetIO().Fonts, Resources::root() / "fonts");
  ImGui_ImplOpenGL3_Init(std::string(GlShaderSource::versionLine()).c_str());
  // With the backend's program made too, the programs a default frame draws with exist: Mesa's
  // compiler caches (its built-in functions; docs/render.md) can go. A program made later (a lit
  // variant another quality needs) brings them back until it has been made.
  ImGui_ImplOpenGL3_CreateDeviceObjects();
  glReleaseShaderCompiler();
  ImGui_ImplOpenGL3_DestroyFontsTexture();  // the backend's RGBA atlas: the font pages have their own
  ScreenCapture::setWriter(this);
}

GlRenderer::~GlRenderer() {
  ScreenCapture::setWriter(nullptr);
  ImGui::SetCurrentContext(imgui_);
  if (frameOpen_) ImGui::EndFrame();
  fonts_.reset();  // its pages point into the context's atlas
  ImGui_ImplOpenGL3_Shutdown();
  ImGui::DestroyContext(imgui_);
}

void GlRenderer::render() {
  const int width = Screen::width();
  const int height = Screen::height();
  world_.setShadows(quality() == GraphicsQuality::High);
  if (RenderWarmup::take()) {
    world_.warmUp();
    warmSprites_ = GlSpriteCache::available();
    warmShadowQuarters_ = kWarmShadowQuarters;
  }
  for (const RenderWarmup::TextSize& size : RenderWarmup::takeTextSizes()) warmTextSizes_.push_back(size);
  drawWorldUnder(openUiFrame(width, height, 0), width, height, 0);
  warmUiSlice();
}

void GlRenderer::warmUiSlice() {
  // One piece a frame once the world's are made, the text sizes first: a bake, a sprite or a
  // shadow image each takes 1-5 ms.
  if (world_.warming()) return;
  while (!warmTextSizes_.empty()) {
    const RenderWarmup::TextSize size = warmTextSizes_.back();
    warmTextSizes_.pop_back();
    const FontLibrary::Weight weight = size.bold ? FontLibrary::Weight::Bold : FontLibrary::Weight::Regular;
    if (fonts_->baked(size.pixels, weight)) continue;
    fonts_->font(size.pixels, weight);  // baked at the start of the next frame
    return;
  }
  if (!warmSprites_.empty()) {
    sprites_.texture(warmSprites_.back());
    warmSprites_.pop_back();
  } else if (warmShadowQuarters_ > 0) {
    shadows_.slices(static_cast<float>(--warmShadowQuarters_) / 4.0f, 1.0f);
  }
}

void GlRenderer::drawWorldUnder(bool hidden, int width, int height, GLuint target) {
  if (hidden) {
    world_.clear(width, height, target);
  } else {
    world_.draw(width, height, target);
  }
}

void GlRenderer::gui() {
  if (!frameOpen_) return;
  closeUiFrame(1.0f, 0);
  writeCaptures();
  if (finishEachFrame_) glFinish();
}

void GlRenderer::queue(ScreenCapture::Request request) { captures_.push_back(std::move(request)); }

bool GlRenderer::openUiFrame(int width, int height, GLuint target) {
  ImGui::SetCurrentContext(imgui_);
  if (frameOpen_) ImGui::EndFrame();  // a frame whose GUI step never came
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
  io.DeltaTime = std::max(static_cast<float>(Time::unscaledDeltaTime()), 1e-3f);
  fonts_->bakeRequested();
  ImGui_ImplOpenGL3_NewFrame();
  fonts_->upload();
  // Multisampling smooths filled shapes' edges already; ImGui's feathered fringes would only add
  // thin blended triangles, which llvmpipe pays for per sample (docs/render.md has the cost).
  // Lines keep theirs: without, a thick arc (the speedometer's ring) breaks at every joint.
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  GLint samples = 0;
  glGetIntegerv(GL_SAMPLES, &samples);
  ImGuiStyle& style = ImGui::GetStyle();
  style.AntiAliasedFill = samples == 0;
  ImGui::NewFrame();
  frameOpen_ = true;
  return CanvasPainter::paint(*ImGui::GetBackgroundDrawList(), static_cast<float>(width), static_cast<float>(height),
                              *fonts_, sprites_, shadows_);
}

void GlRenderer::closeUiFrame(float scale, GLuint target) {
  ImGui::SetCurrentContext(imgui_);
  if (const GuiModule* module = GuiModule::current()) {
    GuiPainter::paint(*ImGui::GetForegroundDrawList(), module->elements(), scale, *fonts_, sprites_, shadows_);
  }
  ImGui::Render();
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  frameOpen_ = false;
}

void GlRenderer::writeCaptures() {
  if (captures_.empty()) return;
  std::vector<ScreenCapture::Request> requests = std::move(captures_);
  captures_.clear();
  // One drawing per size serves every capture of that size.
  std::vector<int> scales;
  for (const auto& r : requests) {
    if (std::find(scales.begin(), scales.end(), r.superSize) == scales.end()) scales.push_back(r.superSize);
  }
  for (int scale : scales) {
    std::string error;
    const FramePixels pixels = capturePixels(scale, error);
    // Encoding a large PNG takes longer than drawing it: further files of the same picture are
    // copies of the first one written.
    const std::filesystem::path* written = nullptr;
    for (const auto& r : requests) {
      if (r.superSize != scale) continue;
      std::error_code copyError;
      if (pixels.rgb.empty()) {
        Log::error("Screen capture '" + r.file.string() + "' not written: " + error);
      } else if (written && std::filesystem::copy_file(*written, r.file,
                                                       std::filesystem::copy_options::overwrite_existing, copyError)) {
        continue;
      } else if (!writePng(r.file, pixels, error)) {
        Log::error("Screen capture not written: " + error);
      } else {
        written = &r.file;
      }
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

FramePixels GlRenderer::capturePixels(int scale, std::string& error) {
  // Absurd multiples stay absurd rather than wrap round; the framebuffer then refuses them.
  const auto side = [scale](int screen) {
    return static_cast<int>(std::min<long long>(static_cast<long long>(screen) * scale, INT_MAX));
  };
  const int width = side(Screen::width());
  const int height = side(Screen::height());
  const int samples = scale == 1 && quality() == GraphicsQuality::High ? captureSamples_ : 0;
  if (scale == 1 && samples == 0) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return readFramePixels(width, height);
  }
  // A screen-size capture is multisampled only while capturing (about 30 MB for 4 samples of
  // 1280 x 720), then resolved into the window's own framebuffer of the same size. A larger one
  // is drawn in one piece without multisampling and freed before the encoding, which bounds the
  // memory: 4x of 1280 x 720 takes about 60 MB each of colour and depth, then 44 MB of pixels.
  GlFramebuffer target(width, height, error, samples);
  if (!target.valid()) return {};
  redraw(width, height, scale, target.id());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target.id());
  if (samples > 0) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  }
  return readFramePixels(width, height);
}

bool GlRenderer::captureLastFrame(const std::filesystem::path& file, std::string& error) {
  const FramePixels pixels = capturePixels(1, error);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return !pixels.rgb.empty() && writePng(file, pixels, error);
}

void GlRenderer::redraw(int width, int height, int scale, GLuint target) {
  // The screen UI lays itself out for the capture's size, so it grows with the 3D view instead
  // of shrinking into a corner.
  Screen::setCaptureScale(scale);
  // A first paint asks for the text sizes the larger UI needs; the second, after they are
  // baked, draws with them, so texts are as sharp as on a screen of that size.
  openUiFrame(width, height, target);
  drawWorldUnder(openUiFrame(width, height, target), width, height, target);
  closeUiFrame(static_cast<float>(scale), target);
  Screen::setCaptureScale(1);
}

}  // namespace engine

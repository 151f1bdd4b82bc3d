/*
 * Draws a frame in two halves that share one ImGui frame. render() draws the world, opens the
 * ImGui frame and queues the canvases in the background list; gui() adds the immediate-mode
 * elements in the foreground list and submits everything to GL. The UI therefore reaches the
 * screen only when gui() follows render(), and frameOpen_ records whether that second half is
 * still due.
 */
#include "platform/desktop/GlRenderer.h"

#include <algorithm>
#include <string>

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>

#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/desktop/CanvasPainter.h"
#include "platform/desktop/GlShaderSource.h"
#include "platform/desktop/GuiPainter.h"
#include "platform/ui/GuiModule.h"
#include "platform/ui/Screen.h"

namespace engine {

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
}

GlRenderer::~GlRenderer() {
  ImGui::SetCurrentContext(imgui_);
  // The frame has to be closed while its context and backend still exist.
  if (frameOpen_) ImGui::EndFrame();
  ImGui_ImplOpenGL3_Shutdown();
  ImGui::DestroyContext(imgui_);
}

void GlRenderer::render() {
  const int width = Screen::width();
  const int height = Screen::height();
  world_.setShadows(!quality_ || quality_() == GraphicsQuality::High);
  world_.draw(width, height);

  ImGui::SetCurrentContext(imgui_);
  if (frameOpen_) ImGui::EndFrame();  // a frame whose GUI step never came
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
  // ImGui requires a positive time step after its first frame, and a frame may report zero.
  io.DeltaTime = std::max(static_cast<float>(Time::unscaledDeltaTime()), 1e-3f);
  // Baking has to happen here, between frames, because ImGui locks the atlas while a frame is
  // open. Before the first NewFrame the backend has no font texture to replace and creates it
  // itself from the current atlas, so only later bakes need the upload.
  if (fonts_->bakeRequested() && deviceReady_) {
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
  }
  ImGui_ImplOpenGL3_NewFrame();
  deviceReady_ = true;
  ImGui::NewFrame();
  frameOpen_ = true;
  CanvasPainter::paint(*ImGui::GetBackgroundDrawList(), static_cast<float>(height), *fonts_);
}

void GlRenderer::gui() {
  if (!frameOpen_) return;
  ImGui::SetCurrentContext(imgui_);
  if (const GuiModule* module = GuiModule::current()) {
    GuiPainter::paint(*ImGui::GetForegroundDrawList(), module->elements());
  }
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  frameOpen_ = false;
  if (finishEachFrame_) glFinish();
}

}  // namespace engine

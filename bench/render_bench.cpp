// The cost of a finished GL frame at 1280 x 720 on Mesa's llvmpipe (SDL's offscreen driver),
// against a baseline drawn into the same multisampled framebuffer in the same run: a clear plus
// one full-screen textured quad. Measured: a gameplay frame while driving through the first
// level, and a frame of each game scene. Each frame ends with glFinish, as `--render` runs do.
//
// CURBSIDE_BENCH_QUALITY=low draws at the low graphics quality (no shadows, no multisampling,
// baseline included); the default is high. LP_NUM_THREADS=1 gives llvmpipe one thread.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/PrefsConstants.h"
#include "platform/desktop/GlProgram.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/GlTexture.h"
#include "platform/desktop/Window.h"
#include "platform/render/ImageData.h"
#include "platform/ui/Screen.h"
#include "support/BenchSupport.h"
#include "support/GameRun.h"
#include "support/RatioReporter.h"

namespace {

using bench::kFrame;
using Ravelin::PrefsConstants;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr const char* kBaselineRun = "BM_ClearAndTexturedQuad";
constexpr const char* kDrivingRun = "BM_DrivingGameplayFrame";

engine::GraphicsQuality quality() {
  const char* value = std::getenv("CURBSIDE_BENCH_QUALITY");
  return value && std::strcmp(value, "low") == 0 ? engine::GraphicsQuality::Low : engine::GraphicsQuality::High;
}

// The one offscreen window of the program; every engine in it draws there.
engine::Window* window() {
  static std::unique_ptr<engine::Window> shared = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return engine::Window::open("bench", kWidth, kHeight, false,
                                quality() == engine::GraphicsQuality::High ? 4 : 0);
  }();
  return shared.get();
}

void BM_ClearAndTexturedQuad(benchmark::State& state) {
  if (!window()) {
    state.SkipWithError("no offscreen OpenGL context");
    return;
  }
  const engine::GlProgram program(R"(
out vec2 vUv;
void main() {
  vUv = vec2(gl_VertexID == 1 ? 2.0 : 0.0, gl_VertexID == 2 ? 2.0 : 0.0);
  gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)",
                                  R"(
in vec2 vUv;
uniform sampler2D uMap;
out vec4 fragColor;
void main() { fragColor = texture(uMap, vUv); }
)");
  std::vector<std::uint8_t> pixels(512 * 512 * 4);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 7 % 251);
  const engine::GlTexture texture(engine::ImageData(512, 512, std::move(pixels)));
  GLuint vertexArray = 0;
  glGenVertexArrays(1, &vertexArray);
  for (auto _ : state) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    program.use();
    texture.bind(0);
    glBindVertexArray(vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glFinish();
  }
  glDeleteVertexArrays(1, &vertexArray);
}
BENCHMARK(BM_ClearAndTexturedQuad)->Unit(benchmark::kMicrosecond);

// A game run drawing every frame into the offscreen window, finished each frame.
struct DrawnRun {
  bench::GameRun run;
  DrawnRun() {
    engine::Screen::setSize(kWidth, kHeight);
    auto& renderer = engine::GlRenderer::install();
    renderer.setFinishEachFrame(true);
    renderer.setQualitySource(quality);
  }
};

void BM_DrivingGameplayFrame(benchmark::State& state) {
  if (!window()) {
    state.SkipWithError("no offscreen OpenGL context");
    return;
  }
  constexpr int kFramesPerDrive = 240;
  DrawnRun drawn;
  bench::Drive drive = bench::startDrive(drawn.run, kFramesPerDrive);
  if (!bench::levelRunning(drive)) {
    state.SkipWithError("the first level did not start with a vehicle to drive");
    return;
  }
  for (auto _ : state) {
    drawn.run.engine->frame(kFrame);
    if (--drive.framesLeft > 0) continue;
    state.PauseTiming();
    drive = bench::startDrive(drawn.run, kFramesPerDrive);
    state.ResumeTiming();
  }
  state.counters["error_lines"] = drawn.run.errorLines;
}

using bench::SceneCase;
const auto& kScenes = bench::kGameScenes;

std::string sceneRun(const SceneCase& scene) { return std::string("BM_SceneFrame/") + scene.label; }

// A steady frame of a scene, 2 s after it opened.
void sceneFrame(benchmark::State& state, const std::string& (*sceneName)()) {
  if (!window()) {
    state.SkipWithError("no offscreen OpenGL context");
    return;
  }
  DrawnRun drawn;
  drawn.run.load(sceneName());
  for (int i = 0; i < 120; ++i) drawn.run.engine->frame(kFrame);
  for (auto _ : state) drawn.run.engine->frame(kFrame);
}

}  // namespace

int main(int argc, char** argv) {
  bench::RatioReporter reporter([](const bench::RatioReporter& runs) {
    const char* level = quality() == engine::GraphicsQuality::High ? "high" : "low";
    std::printf("ratio finished gameplay frame while driving / clear + textured quad (quality %s): %.2f\n", level,
                runs.ratio(kDrivingRun, kBaselineRun));
    for (const SceneCase& scene : kScenes) {
      std::printf("ratio %s frame / clear + textured quad (quality %s): %.2f\n", scene.label, level,
                  runs.ratio(sceneRun(scene), kBaselineRun));
    }
  });
  benchmark::RegisterBenchmark(kDrivingRun, BM_DrivingGameplayFrame)->Unit(benchmark::kMicrosecond);
  reporter.annotate(kDrivingRun, kBaselineRun, "ratio_to_quad");
  for (const SceneCase& scene : kScenes) {
    benchmark::RegisterBenchmark(sceneRun(scene).c_str(), sceneFrame, scene.name)->Unit(benchmark::kMicrosecond);
    reporter.annotate(sceneRun(scene), kBaselineRun, "ratio_to_quad");
  }
  return bench::runBenchmarks(argc, argv, reporter);
}

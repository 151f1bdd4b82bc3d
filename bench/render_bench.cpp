// The cost of a finished GL frame at 1280 x 720 on Mesa's llvmpipe (SDL's offscreen driver),
// against a baseline drawn into the same multisampled framebuffer in the same run: a clear plus
// one full-screen textured quad. Measured: a gameplay frame while driving through the first
// level, straight and pulling handbrake turns (tyre smoke and skid marks), and
// a frame of each game scene (2 s after it opened: the objective over the level, the menus over
// their backdrop); the figure lines hold the driving frames to 4 times the quad and the scenes'
// frames to 2.5. Each frame ends with glFinish, as `--render` runs do.
// The machine is shared, so its load drifts: every measured frame is paired with a baseline
// frame drawn just before it, and the ratio reported is the median of those pairs' ratios, with
// the 10th and 90th percentiles as its spread. Each pair also draws the baseline into a
// framebuffer without multisampling, so the share the multisampling floor takes is visible, and
// the frame's own median time in milliseconds is reported beside the ratios, with the ratio of
// the process's CPU time (llvmpipe's threads included), which waiting for a core does not move.
//
// CURBSIDE_BENCH_QUALITY=low draws at the low graphics quality (no shadows, no multisampling,
// baseline included); the default is high. LP_NUM_THREADS=1 gives llvmpipe one thread.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/PrefsConstants.h"
#include "platform/core/Input.h"
#include "platform/render/ImageData.h"
#include "platform/sdl_gl/GlFramebuffer.h"
#include "platform/sdl_gl/GlProgram.h"
#include "platform/sdl_gl/GlRenderer.h"
#include "platform/sdl_gl/GlTexture.h"
#include "platform/sdl_gl/Window.h"
#include "platform/ui/Screen.h"
#include "support/BenchSupport.h"
#include "support/GameRun.h"
#include "support/PairedRatios.h"
#include "support/RatioReporter.h"

namespace {

using bench::kFrame;
using Ravelin::PrefsConstants;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr const char* kDrivingRun = "BM_DrivingGameplayFrame";
constexpr const char* kTurningRun = "BM_DrivingGameplayFrame/HandbrakeTurns";
// The paired runs' minimum times, in seconds.
constexpr double kDrivingSeconds = 4.0;
constexpr double kSceneSeconds = 2.0;

// Returns the name the benchmark library gives run `name` registered with a minimum time and
// timed by hand.
std::string timedName(const std::string& name, double seconds) {
  char suffix[48];
  std::snprintf(suffix, sizeof suffix, "/min_time:%.3f/manual_time", seconds);
  return name + suffix;
}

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

// A clear plus one full-screen textured quad, finished.
class QuadFrame {
 public:
  QuadFrame()
      : program_(R"(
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
)"),
        texture_(noise()) {
    glGenVertexArrays(1, &vertexArray_);
  }
  ~QuadFrame() { glDeleteVertexArrays(1, &vertexArray_); }
  QuadFrame(const QuadFrame&) = delete;
  QuadFrame& operator=(const QuadFrame&) = delete;

  /// Draws into framebuffer `target` (0: the window's, multisampled at the high quality).
  void draw(GLuint target = 0) const {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, kWidth, kHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    program_.use();
    texture_.bind(0);
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glFinish();
  }

 private:
  static engine::ImageData noise() {
    std::vector<std::uint8_t> pixels(512 * 512 * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 7 % 251);
    return engine::ImageData(512, 512, std::move(pixels));
  }

  engine::GlProgram program_;
  engine::GlTexture texture_;
  GLuint vertexArray_ = 0;
};

double secondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The process's CPU seconds so far, llvmpipe's threads included: a measure of the work a frame
// takes that waiting for a core does not inflate.
double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The median, 10th and 90th percentiles of `values`, sorting them.
struct Spread {
  double median, p10, p90;
};
Spread spreadOf(std::vector<double>& values) {
  std::sort(values.begin(), values.end());
  const auto at = [&values](double q) { return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1))]; };
  return {at(0.5), at(0.1), at(0.9)};
}

// Times `frame` in each iteration, paired with baseline frames just before it, and sets the
// counters "ratio_to_quad" (median of the pairs' ratios), "ratio_p10" and "ratio_p90", the same
// against the quad without multisampling ("ratio_to_plain_quad") and in CPU time ("cpu_ratio",
// all threads, against the multisampled quad), and the medians in milliseconds
// of the frame ("frame_ms") and both baselines ("quad_ms", "plain_quad_ms"). `between`, when
// given, runs after each pair, untimed.
void pairedFrames(benchmark::State& state, const std::function<void()>& frame,
                  const std::function<void()>& between = {}) {
  const QuadFrame quad;
  std::string error;
  const engine::GlFramebuffer plain(kWidth, kHeight, error);
  std::vector<double> ratios, plainRatios, cpuRatios, frames, quads, plainQuads;
  for (auto _ : state) {
    const double cpuStart = cpuSeconds();
    const double baseline = secondsOf([&quad] { quad.draw(); });
    const double cpuBaseline = cpuSeconds() - cpuStart;
    const double plainBaseline = secondsOf([&quad, &plain] { quad.draw(plain.id()); });
    const double cpuBetween = cpuSeconds();
    const double measured = secondsOf(frame);
    cpuRatios.push_back((cpuSeconds() - cpuBetween) / cpuBaseline);
    state.SetIterationTime(measured);
    ratios.push_back(measured / baseline);
    plainRatios.push_back(measured / plainBaseline);
    frames.push_back(measured * 1e3);
    quads.push_back(baseline * 1e3);
    plainQuads.push_back(plainBaseline * 1e3);
    if (between) between();
  }
  if (ratios.empty()) return;
  const Spread ratio = spreadOf(ratios);
  state.counters["ratio_to_quad"] = ratio.median;
  state.counters["ratio_p10"] = ratio.p10;
  state.counters["ratio_p90"] = ratio.p90;
  state.counters["ratio_to_plain_quad"] = spreadOf(plainRatios).median;
  state.counters["cpu_ratio"] = spreadOf(cpuRatios).median;
  state.counters["frame_ms"] = spreadOf(frames).median;
  state.counters["quad_ms"] = spreadOf(quads).median;
  state.counters["plain_quad_ms"] = spreadOf(plainQuads).median;
}

void BM_ClearAndTexturedQuad(benchmark::State& state) {
  if (!window()) {
    state.SkipWithError("no offscreen OpenGL context");
    return;
  }
  const QuadFrame quad;
  for (auto _ : state) quad.draw();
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

// The first level at full throttle; `turning` pulls handbrake turns once the car is up to speed
// (2.5 s in, untimed), left and right by turns, so tyre smoke and skid marks show (the straight
// drive raises little or none).
void drivingFrames(benchmark::State& state, bool turning) {
  if (!window()) {
    state.SkipWithError("no offscreen OpenGL context");
    return;
  }
  constexpr int kFramesPerDrive = 240;
  constexpr int kSpeedUpFrames = 90;
  constexpr int kTurnFrames = 42;      // one turn, then the other way
  constexpr int kHandbrakeFrames = 27;  // of each turn
  DrawnRun drawn;
  engine::InputState& input = drawn.run.engine->input();
  // A new drive loads two scenes and runs its warm-up frames: no part of a driving frame.
  const auto start = [&drawn, &input, turning] {
    input.setAxis("Steer", 0.0f);
    input.setAxis("Handbrake", 0.0f);
    bench::Drive drive = bench::startDrive(drawn.run, turning ? kFramesPerDrive - kSpeedUpFrames : kFramesPerDrive);
    for (int i = 0; turning && i < kSpeedUpFrames; ++i) drawn.run.engine->frame(kFrame);
    return drive;
  };
  bench::Drive drive = start();
  if (!bench::levelRunning(drive)) {
    state.SkipWithError("the first level did not start with a vehicle to drive");
    return;
  }
  pairedFrames(
      state, [&drawn] { drawn.run.engine->frame(kFrame); },
      [&drive, &input, &start, turning] {
        if (--drive.framesLeft <= 0 || !bench::levelRunning(drive)) drive = start();
        if (!turning) return;
        const int frame = kFramesPerDrive - kSpeedUpFrames - drive.framesLeft;  // 60 a second
        input.setAxis("Steer", frame / kTurnFrames % 2 == 0 ? 1.0f : -1.0f);
        input.setAxis("Handbrake", frame % kTurnFrames < kHandbrakeFrames ? 1.0f : 0.0f);
      });
  input.setAxis("Steer", 0.0f);
  input.setAxis("Handbrake", 0.0f);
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
  pairedFrames(state, [&drawn] { drawn.run.engine->frame(kFrame); });
}

}  // namespace

int main(int argc, char** argv) {
  bench::RatioReporter reporter([](const bench::RatioReporter& runs) {
    const char* level = quality() == engine::GraphicsQuality::High ? "high" : "low";
    const auto figure = [&runs, level](const std::string& what, const std::string& name, double seconds, double goal) {
      const std::string run = timedName(name, seconds);
      if (runs.microseconds(run) <= 0.0) return;  // not selected
      char detail[240];
      std::snprintf(detail, sizeof detail,
                    "(p10 %.2f .. p90 %.2f); %.2f without multisampling; CPU time %.2f; %.2f ms vs %.2f ms "
                    "(%.2f ms without multisampling)",
                    runs.counter(run, "ratio_p10"), runs.counter(run, "ratio_p90"), runs.counter(run, "ratio_to_plain_quad"),
                    runs.counter(run, "cpu_ratio"), runs.counter(run, "frame_ms"), runs.counter(run, "quad_ms"),
                    runs.counter(run, "plain_quad_ms"));
      bench::printFigure("render: " + what + " / clear + textured quad, quality " + level,
                         runs.counter(run, "ratio_to_quad"), detail, goal);
    };
    figure("driving frame", kDrivingRun, kDrivingSeconds, 4.0);
    figure("driving frame, handbrake turns (smoke and marks)", kTurningRun, kDrivingSeconds, 4.0);
    for (const SceneCase& scene : kScenes) figure(std::string(scene.label) + " frame", sceneRun(scene), kSceneSeconds, 2.5);
  });
  // Hundreds of pairs each, whatever the command line's minimum time: the load of a shared
  // machine spreads single pairs over a factor of 4.
  benchmark::RegisterBenchmark(kDrivingRun, drivingFrames, false)
      ->UseManualTime()
      ->MinTime(kDrivingSeconds)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(kTurningRun, drivingFrames, true)
      ->UseManualTime()
      ->MinTime(kDrivingSeconds)
      ->Unit(benchmark::kMicrosecond);
  for (const SceneCase& scene : kScenes) {
    benchmark::RegisterBenchmark(sceneRun(scene).c_str(), sceneFrame, scene.name)
        ->UseManualTime()
        ->MinTime(kSceneSeconds)
        ->Unit(benchmark::kMicrosecond);
  }
  return bench::runBenchmarks(argc, argv, reporter);
}

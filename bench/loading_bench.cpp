// Frame times around a level load, cold (nothing decoded yet in the run): every frame of the
// loading scene's 4 s wait and of the level's first second, against the 16.7 ms frame budget.
// Headless by default; CURBSIDE_BENCH_RENDER=1 draws each frame at 1280 x 720 into an offscreen
// window on llvmpipe (default threads), finished each frame as `--render` runs are. Runs
// CURBSIDE_BENCH_REPEATS (default 3) separate cold loads of level 0 and prints, for each part,
// the median over the loads of the slowest frame and of the frames over budget, beside the
// level's steady frame (its second second) in the same runs, which shows what the machine's
// load alone costs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "foundation/PrefsConstants.h"
#include "platform/sdl_gl/GlRenderer.h"
#include "platform/sdl_gl/Window.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Screen.h"
#include "support/BenchSupport.h"
#include "support/GameRun.h"
#include "support/PairedRatios.h"

namespace {

using Ravelin::PrefsConstants;
constexpr double kBudgetMs = 1000.0 / 60.0;

bool rendered() {
  const char* value = std::getenv("CURBSIDE_BENCH_RENDER");
  return value && *value == '1';
}

// The slowest frame and the count over budget of one part of one load.
struct Part {
  double slowestMs = 0.0;
  int overBudget = 0;
  int frames = 0;
  void add(double ms) {
    slowestMs = std::max(slowestMs, ms);
    overBudget += ms > kBudgetMs ? 1 : 0;
    ++frames;
  }
};

struct Load {
  Part wait;
  Part firstSecond;
  std::vector<double> firstFramesMs;  // the level's first frames, in order
  double steadyMs = 0.0;              // the median frame of the level's next second
};

// One cold run: the loading scene opened for the gameplay scene, timed frame by frame until the
// level has run 1 s.
Load coldLoad(engine::Window* window) {
  bench::GameRun run;
  if (window) {
    engine::Screen::setSize(1280, 720);
    engine::GlRenderer::install().setFinishEachFrame(true);
  }
  engine::PrefStore::active().setInt(PrefsConstants::SELECTED_LEVEL, 0);
  engine::PrefStore::active().setString(PrefsConstants::AFTER_LOADING_SCENE_NAME,
                                        PrefsConstants::GAMEPLAY_SCENE_NAME());
  run.load(PrefsConstants::LOADING_SCENE_NAME());
  Load load;
  int levelFrames = 0;
  std::vector<double> steady;
  while (levelFrames < 120) {
    const bool inLevel = run.showing(PrefsConstants::GAMEPLAY_SCENE_NAME());
    const auto start = std::chrono::steady_clock::now();
    run.engine->frame(bench::kFrame);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // The frame that switches belongs to the wait: it ends with the level built.
    if (!inLevel) {
      load.wait.add(ms);
    } else if (levelFrames < 60) {
      load.firstSecond.add(ms);
      if (levelFrames < 4) load.firstFramesMs.push_back(ms);
    } else {
      steady.push_back(ms);
    }
    if (inLevel) ++levelFrames;
    if (load.wait.frames > 600) break;  // the level never opened
  }
  std::sort(steady.begin(), steady.end());
  load.steadyMs = steady.empty() ? 0.0 : steady[steady.size() / 2];
  return load;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0.0 : values[values.size() / 2];
}

}  // namespace

int main() {
  engine::Window* window = nullptr;
  std::unique_ptr<engine::Window> owned;
  if (rendered()) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    owned = engine::Window::open("bench", 1280, 720, false, 4);
    window = owned.get();
    if (!window) {
      std::printf("no offscreen OpenGL context\n");
      return 1;
    }
  }
  const char* repeatsText = std::getenv("CURBSIDE_BENCH_REPEATS");
  const int repeats = std::max(1, repeatsText ? std::atoi(repeatsText) : 3);
  std::vector<double> waitSlowest, waitOver, levelSlowest, levelOver, steadyFrames;
  for (int i = 0; i < repeats; ++i) {
    const Load load = coldLoad(window);
    waitSlowest.push_back(load.wait.slowestMs);
    waitOver.push_back(load.wait.overBudget);
    levelSlowest.push_back(load.firstSecond.slowestMs);
    levelOver.push_back(load.firstSecond.overBudget);
    std::printf("load %d (%s): wait %d frames, slowest %.1f ms, %d over budget; first second "
                "slowest %.1f ms, %d over budget; first frames",
                i + 1, window ? "rendered" : "headless", load.wait.frames, load.wait.slowestMs,
                load.wait.overBudget, load.firstSecond.slowestMs, load.firstSecond.overBudget);
    for (double ms : load.firstFramesMs) std::printf(" %.1f", ms);
    std::printf(" ms; steady frame after %.1f ms\n", load.steadyMs);
    steadyFrames.push_back(load.steadyMs);
  }
  const char* how = window ? "drawn" : "headless";
  char detail[160];
  std::snprintf(detail, sizeof detail, "ms, median of %d cold loads (%.0f frames over 16.7 ms)", repeats,
                median(waitOver));
  bench::printFigure(std::string("loading: slowest frame of the wait before a level, ") + how,
                     median(waitSlowest), detail, kBudgetMs);
  std::snprintf(detail, sizeof detail, "ms, median of %d cold loads (%.0f frames over 16.7 ms; steady frame %.1f ms)",
                repeats, median(levelOver), median(steadyFrames));
  bench::printFigure(std::string("loading: slowest frame of the level's first second, ") + how,
                     median(levelSlowest), detail, kBudgetMs);
  return 0;
}

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/DesktopRunner.h"
#include "app/GameStart.h"
#include "app/HeadlessRunner.h"
#include "app/LevelCheck.h"
#include "app/OffscreenRenderer.h"
#include "app/PlaytestRunner.h"
#include "app/ProcessLevelChecker.h"
#include "app/RunOptions.h"
#include "app/SessionReplayer.h"
#include "platform/sdl_gl/SdlAudioOutput.h"
#include "platform/sdl_gl/Window.h"
#include "platform/store/PrefStore.h"
#include "scenes/LevelChecker.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = RunOptions::parse(args, error);
  if (!options) {
    std::fprintf(stderr, "curbside: %s\n%s\n", error.c_str(), RunOptions::usage());
    return 2;
  }
  if (options->showHelp || options->showVersion) {
    std::printf("%s\n", options->showHelp ? RunOptions::usage() : RunOptions::version());
    return 0;
  }
  if (!options->replayFile.empty()) return SessionReplayer(*options, std::cerr).run();
  if (options->playtest || !options->playtestReport.empty()) return PlaytestRunner(*options, std::cout, std::cerr).run();
  if (!options->checkLevel.empty()) {
    ProcessLevelChecker::endWithParent();
    return LevelCheck::main(options->checkLevel, std::cout);
  }
  // The editor's Check plays in a process of its own: this one, in check mode.
  LevelChecker::install(std::make_shared<ProcessLevelChecker>(ProcessLevelChecker::thisProgram()));
  // Scripts, the bot and offscreen drawing drive their own frames, so they always run headless.
  const bool automated = options->autoplay || options->levels > 0 || !options->scriptFile.empty() ||
                         options->render;
  if (!options->headless && !automated) {
    if (engine::Window::displayAvailable()) {
      const std::filesystem::path store =
          options->storeFile.empty() ? engine::PrefStore::defaultPath() : std::filesystem::path(options->storeFile);
      // Opened once for the whole window run: the stored quality sets the window's multisampling.
      engine::PrefStore::install(engine::PrefStore::openFile(store));
      const int samples = multisamplesFor(storedGraphicsQuality());
      if (auto window = engine::Window::open("Curbside", options->screenWidth, options->screenHeight, true, samples)) {
        return DesktopRunner(*options, *window).run();
      }
      engine::PrefStore::install(nullptr);  // the headless run opens it itself
    }
    std::fprintf(stderr, "curbside: no display for a window; the autoplay bot plays headless\n");
  }
  // Installed before the run's engine exists; it goes with the engine at the end of the run.
  if (options->sound) {
    if (auto sound = engine::SdlAudioOutput::open()) engine::AudioOutput::install(std::move(sound));
  }
  return HeadlessRunner(*options, std::cout, std::cerr, std::cin,
                        [&] { return OffscreenRenderer::start(options->screenWidth, options->screenHeight); })
      .run();
}

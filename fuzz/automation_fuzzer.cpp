// Automation scripts run against the whole game, headless, as `curbside --script -` runs them.
// One game lives across inputs (starting one per input would leave no time for the scripts);
// it starts again when a script quits it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "app/AutomationCommand.h"
#include "app/AutomationSession.h"
#include "app/GameStart.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
// Waits are the scripts' own business; past this many frames an input only costs time.
constexpr double kFrameBudget = 600;

struct Game {
  Game() : engine(engine::EngineConfig{1}) {
    startGame(engine, {}, true);  // no file: the store lives in memory
    session = std::make_unique<AutomationSession>(engine, kFrame, answers);
  }
  engine::Engine engine;
  std::ostringstream answers;
  std::unique_ptr<AutomationSession> session;
};

// The frames a script asks for at most; scripts over the budget are skipped.
double framesAskedFor(const std::string& script) {
  std::istringstream lines(script);
  double frames = 0;
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    AutomationCommand c;
    if (!AutomationCommand::parse(line, ++number, c) || c.args.size() != 1) continue;
    double value = 0;
    if (!engine::parseDecimal(c.args[0], value)) continue;
    if (c.name == "wait") frames += value / kFrame;
    if (c.name == "frames") frames += value;
  }
  return frames;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Never destroyed at exit: the log it listens to may be gone by then.
  static Game* game = nullptr;
  const std::string script(reinterpret_cast<const char*>(data), size);
  if (framesAskedFor(script) > kFrameBudget) return 0;
  if (!game || game->engine.quitRequested()) {
    delete game;
    game = new Game();
  }
  engine::Log::setEchoToStderr(false);
  std::istringstream in(script);
  std::ostringstream errors;
  game->session->runScript(in, errors);
  game->answers.str("");
  return 0;
}

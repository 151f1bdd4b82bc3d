/*
 * Plays one run without a window, from checking the options to the exit code. Files are checked
 * first, so a bad path ends the run before an engine exists; then the engine, optional rendering,
 * the game and its extra modules are set up in that order. One AutomationSession then serves
 * either the script or the bot, and a recording is saved last.
 */
#include "app/HeadlessRunner.h"

#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>

#include "app/AutomationSession.h"
#include "app/Autoplayer.h"
#include "app/GameStart.h"
#include "app/PhotoMode.h"
#include "app/RealTimePacing.h"
#include "app/RunRecording.h"
#include "app/SessionRecorder.h"
#include "app/StopSignal.h"
#include "app/TemporaryFolder.h"
#include "platform/core/Engine.h"
#include "platform/ui/Screen.h"

int HeadlessRunner::run() {
  // Found now, not after the whole run has played.
  if (std::string error; !options_.recordFile.empty() && !RunRecording::canWrite(options_.recordFile, error)) {
    errors_ << "curbside: " << error << '\n';
    return 2;
  }
  std::ifstream scriptFile;
  // For "-" the stream stays closed, which later selects the input stream instead.
  if (!options_.scriptFile.empty() && options_.scriptFile != "-") {
    std::error_code ec;
    // An ifstream opens a folder without complaint and then reads nothing.
    if (!std::filesystem::is_directory(options_.scriptFile, ec)) scriptFile.open(options_.scriptFile);
    if (!scriptFile.is_open()) {
      errors_ << "curbside: cannot read the script '" << options_.scriptFile << "'\n";
      return 2;
    }
  }

  // Declared before the engine and so destroyed after it, as the default store lives in this
  // folder.
  TemporaryFolder scratch;
  const std::filesystem::path storeFile = options_.storeFile.empty()
                                              ? scratch.path() / "prefs.sqlite"
                                              : std::filesystem::path(options_.storeFile);
  std::unique_ptr<FrameCapture> capture;  // declared first: its GL context outlives the engine
  engine::Engine engine(engine::EngineConfig{options_.seed});
  engine::Screen::setSize(options_.screenWidth, options_.screenHeight);
  if (options_.render) {
    if (startRendering_) capture = startRendering_();
    if (!capture) {
      errors_ << "curbside: --render has no offscreen OpenGL to draw with\n";
      return 2;
    }
  }
  startGame(engine, storeFile, true);
  if (options_.photoMode) PhotoMode::install();
  if (options_.sound) engine.addModule(std::make_unique<RealTimePacing>());
  engine.addModule(std::make_unique<StopSignal>(engine));  // after SDL, whose handlers it replaces

  AutomationSession session(engine, options_.frameTime, out_, capture.get());
  SessionRecorder* recorder = nullptr;
  if (!options_.recordFile.empty()) {
    // The engine owns the recorder; this plain pointer is good only while the engine lives.
    recorder = &engine.addModule(std::make_unique<SessionRecorder>(engine, options_.seed));
    session.setRecorder(recorder);
  }
  int exitCode = 0;
  if (options_.scriptFile.empty()) {
    exitCode = Autoplayer(engine, session, out_).play(options_.levels);
  } else {
    std::istream& script = scriptFile.is_open() ? static_cast<std::istream&>(scriptFile) : in_;
    exitCode = session.runScript(script, errors_) ? 0 : 1;
  }
  out_.flush();
  std::string error;
  // A recording that can't be saved returns 2, whatever the script or bot returned: 1 means a
  // failed script, 2 a run that couldn't be set up or saved.
  if (recorder && !recorder->save(options_.recordFile, error)) {
    errors_ << "curbside: " << error << '\n';
    return 2;
  }
  return StopSignal::exitCode(exitCode);
}

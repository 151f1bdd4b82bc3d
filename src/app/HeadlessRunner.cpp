#include "app/HeadlessRunner.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>

#include "app/AutomationSession.h"
#include "app/Autoplayer.h"
#include "app/GameStart.h"
#include "app/PhotoMode.h"
#include "platform/core/Engine.h"
#include "platform/ui/Screen.h"

namespace {

// A fresh folder for a throw-away store, removed when the run ends.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "curbside-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

int HeadlessRunner::run() {
  std::ifstream scriptFile;
  if (!options_.scriptFile.empty() && options_.scriptFile != "-") {
    std::error_code ec;
    // An ifstream opens a folder without complaint and then reads nothing.
    if (!std::filesystem::is_directory(options_.scriptFile, ec)) scriptFile.open(options_.scriptFile);
    if (!scriptFile.is_open()) {
      errors_ << "curbside: cannot read the script '" << options_.scriptFile << "'\n";
      return 2;
    }
  }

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

  AutomationSession session(engine, options_.frameTime, out_, capture.get());
  if (options_.scriptFile.empty()) return Autoplayer(engine, session, out_).play(options_.levels);
  std::istream& script = scriptFile.is_open() ? static_cast<std::istream&>(scriptFile) : in_;
  return session.runScript(script, errors_) ? 0 : 1;
}

/*
 * Turns a screenshot request into a resolved path and a size multiple, then queues it on the
 * registered writer, which is held as a plain pointer and not owned here.
 */
#include "platform/render/ScreenCapture.h"

#include <algorithm>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/core/RunStatic.h"

namespace engine {
namespace {
struct State {
  std::filesystem::path folder;
  ScreenCapture::Writer* writer = nullptr;
};
RunStatic<State> g_state;
}  // namespace

void ScreenCapture::captureScreenshot(const std::string& file, int superSize) {
  if (!g_state->writer) {
    Log::error("Screen capture '" + file + "' not written: nothing is drawn in this run (headless without --render)");
    return;
  }
  std::filesystem::path path(file);
  if (path.is_relative() && !g_state->folder.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(g_state->folder, ec);
    if (ec) {
      Log::error("Screen capture '" + file + "' not written: cannot make the folder '" +
                 g_state->folder.string() + "': " + ec.message());
      return;
    }
    // Joined at the time of the call, so a later setFolder doesn't redirect a capture already
    // queued. Absolute names, and relative ones with no folder set, pass through unchanged.
    path = g_state->folder / path;
  }
  g_state->writer->queue({std::move(path), std::max(1, superSize)});
}

void ScreenCapture::setFolder(std::filesystem::path folder) { g_state->folder = std::move(folder); }
const std::filesystem::path& ScreenCapture::folder() { return g_state->folder; }
void ScreenCapture::setWriter(Writer* writer) { g_state->writer = writer; }

}  // namespace engine

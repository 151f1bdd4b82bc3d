#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// Saves rendered frames as PNG files for game code (the screenshot tool). A capture asked for
/// during a frame is written once that frame is drawn, by the renderer that draws it: rendered
/// anew at the multiple of the screen size, with the screen UI laid out for that size, never
/// scaled up from the screen's pixels.
class ScreenCapture {
 public:
  /// One capture waiting for its frame.
  struct Request {
    std::filesystem::path file;  // where it goes, already resolved against folder()
    int superSize = 1;           // multiple of the screen size, 1 or more
  };
  /// What draws and writes captures: the renderer registers itself while it exists.
  class Writer {
   public:
    virtual ~Writer() = default;
    /// Takes a capture of the frame being drawn.
    virtual void queue(Request request) = 0;
  };

  /// Saves this frame, once drawn, to `file` as a PNG `superSize` times the screen's width and
  /// height (below 1 counts as 1). A relative name goes to folder(), which is made when missing.
  /// Without a renderer (a headless run without --render) logs one error line and writes
  /// nothing; a file that can't be written logs one error line naming it and why.
  static void captureScreenshot(const std::string& file, int superSize = 1);
  /// Sets the folder relative names go to; empty (the default) is the working folder.
  static void setFolder(std::filesystem::path folder);
  /// Returns the folder relative names go to.
  static const std::filesystem::path& folder();
  /// Registers the renderer that writes captures, or none (null). Hazard: a writer must
  /// unregister itself before it is destroyed.
  static void setWriter(Writer* writer);
};

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/sdl_gl/FingerPointers.h"

struct SDL_Window;
struct _SDL_GameController;

namespace engine {

class InputState;

/// The game's window: an SDL window with an OpenGL 3.3 core context (OpenGL ES 3.0 in the browser)
/// made current on the calling thread, and the pipe that turns its events into engine input and
/// the Screen size.
class Window {
 public:
  /// Returns whether a display server is announced (DISPLAY or WAYLAND_DISPLAY is set).
  static bool displayAvailable();
  /// Opens a window of `width` × `height` pixels with vsync on; `visible` false keeps it off
  /// screen (tests, with the offscreen video driver). `multisamples` above 0 asks for that many
  /// samples a pixel (antialiased edges), falling back to none where the driver has no such
  /// format. Returns null after one error line saying why when SDL video or the GL context can't
  /// be had. Sets the Screen size to the drawable size.
  static std::unique_ptr<Window> open(const std::string& title, int width, int height, bool visible,
                                      int multisamples = 0);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Feeds the pending events to `input` (keys, the mouse as pointer 0 and the mouse axes, each
  /// finger on a touch screen as a pointer of its own: FingerPointers), resizes
  /// the Screen and applies the Cursor's lock and visibility; returns false once the user closed
  /// the window. Gamepads (hot-plugged) drive through the "Steer", "Throttle" and "Brake" axes
/// and their buttons' keys (keyForControllerButton), the TiltSensor through "TiltX". Losing focus or being minimised lets go of all input and tells Application;
  /// F11 and Alt+Enter toggle Screen's fullscreen, which the window then follows (borderless).
  bool pumpEvents(InputState& input);
  /// Shows the frame drawn since the last call (waits for vsync when the driver gives it).
  void present();
  /// Returns whether present() waits for the display; without it the runner must pace frames.
  bool hasVsync() const;
  /// Returns the display's refresh rate in frames a second; 60 when unknown.
  int refreshRate() const;
  /// Returns the window's size in screen coordinates when windowed (its last windowed size while
  /// fullscreen).
  Vector2 windowedSize() const;
  /// Resizes the windowed window to `width` × `height` screen coordinates, centred.
  void setWindowedSize(int width, int height);

 private:
  Window(SDL_Window* window, void* context) : window_(window), context_(context) {}
  void movePointer(int mouseX, int mouseY);
  void updateScreenSize();
  void applyCursor();
  void applyFullScreen();

  SDL_Window* window_;
  void* context_;  // SDL_GLContext
  Vector2 pointer_;  // screen pixels
  bool pointerDown_ = false;
  bool releasePending_ = false;  // a release to hand over at the next pump
  bool focused_ = false;         // the window has input focus
  bool cursorRelative_ = false;  // as applied to SDL: locked in place and hidden
  bool cursorShown_ = true;      // as applied to SDL
  bool fullScreen_ = false;      // as applied to SDL (the browser: as asked of the page)
  bool pageFullScreen_ = false;  // the browser: the page's fullscreen state last seen
  Vector2 windowed_;             // size before going fullscreen
  std::vector<_SDL_GameController*> controllers_;  // open gamepads, hot-plugged
  FingerPointers fingers_;                         // a touch screen's, each its own pointer
};

}  // namespace engine

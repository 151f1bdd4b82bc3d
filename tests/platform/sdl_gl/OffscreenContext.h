#pragma once

#include <cstdlib>
#include <memory>

#include "platform/sdl_gl/Window.h"

namespace gl_test {

/// Why a GL test skips when `openOffscreenWindow` gave null.
inline constexpr const char* kNoOffscreenContext =
    "no offscreen OpenGL 3.3 context on this machine (SDL offscreen driver, EGL, Mesa llvmpipe); the error "
    "line above says why";

/// Opens a hidden `width` × `height` window with its GL context current, on SDL's offscreen video
/// driver (EGL over Mesa's llvmpipe: no display or GPU needed); null after an error line when the
/// machine can't give one. Sets SDL_VIDEODRIVER for the rest of the process.
inline std::unique_ptr<engine::Window> openOffscreenWindow(int width, int height) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  return engine::Window::open("test", width, height, false);
}

}  // namespace gl_test

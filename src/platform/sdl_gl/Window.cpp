#include "platform/sdl_gl/Window.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/device/Clipboard.h"
#include "platform/device/TextInput.h"
#include "platform/device/TiltSensor.h"
#include "platform/sdl_gl/DriverCodePages.h"
#include "platform/sdl_gl/InputMapping.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Screen.h"

namespace engine {
namespace {

bool envSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

#ifdef __EMSCRIPTEN__
// Whether the page may switch fullscreen itself: not where the platform decides. An installed
// app fills the screen already, an iPhone's browser has no fullscreen for pages, and a phone's
// browser (a touch screen under 500 CSS px on its shorter side) leaves it to the browser.
EM_JS(int, pageMayGoFullScreen, (), {
  var media = function (query) { return window.matchMedia && matchMedia(query).matches; };
  // The page's own fullscreen matches display-mode: fullscreen too; that is no installed app.
  var installed = !document.fullscreenElement && media('(display-mode: fullscreen), (display-mode: standalone)');
  var touch = media('(pointer: coarse)') || navigator.maxTouchPoints > 0;
  var phone = touch && Math.min(screen.width, screen.height) < 500;
  return document.fullscreenEnabled && !installed && !phone ? 1 : 0;
});

// Marks where a tap switches fullscreen, in canvas pixels from the top-left (width 0: nowhere).
// A browser lets a page go fullscreen only within the tap's own event, and the game sees the tap
// a frame later: the page's own listener asks the browser as the finger or button comes up inside
// the mark it went down in, and notes what it asked for, which the game's switch then follows.
EM_JS(void, pageMarkFullScreenSwitch, (int x, int y, int w, int h), {
  var mark = Module.curbsideFullScreenMark;
  if (!mark) {
    mark = Module.curbsideFullScreenMark = { rect: null, down: {} };
    var within = function (event) {
      var c = Module.canvas;
      if (!mark.rect || !c || !c.clientWidth) return false;
      var box = c.getBoundingClientRect(), per = c.width / c.clientWidth;
      var px = (event.clientX - box.left) * per, py = (event.clientY - box.top) * per;
      return px >= mark.rect[0] && px < mark.rect[0] + mark.rect[2] && py >= mark.rect[1] && py < mark.rect[1] + mark.rect[3];
    };
    window.addEventListener('pointerdown', function (event) { mark.down[event.pointerId] = within(event); }, true);
    window.addEventListener('pointerup', function (event) {
      var pressed = mark.down[event.pointerId];
      delete mark.down[event.pointerId];
      if (!pressed || !within(event)) return;
      var on = !document.fullscreenElement;
      Module.curbsideFullScreenTap = { on: on, at: performance.now() };
      var done = on ? document.documentElement.requestFullscreen({ navigationUI: 'hide' }) : document.exitFullscreen();
      if (done) done.catch(function (error) {
        Module.curbsideFullScreenRefused = true;
        console.warn('curbside: fullscreen: ' + error);
      });
    }, true);
  }
  mark.rect = w > 0 ? [x, y, w, h] : null;
});

// Asks the browser for the game's switch made elsewhere (a key) and returns the state the page
// goes to: what a tap just asked for when it came from one (the request is made already).
EM_JS(int, pageSetFullScreen, (int on), {
  var tap = Module.curbsideFullScreenTap;
  Module.curbsideFullScreenTap = null;
  if (tap && performance.now() - tap.at < 1000) return tap.on ? 1 : 0;
  var done = on ? document.documentElement.requestFullscreen({ navigationUI: 'hide' }) : document.exitFullscreen();
  if (done) done.catch(function (error) {
    Module.curbsideFullScreenRefused = true;
    console.warn('curbside: fullscreen: ' + error);
  });
  return on;
});

// Returns 1 once after the browser refused a switch.
EM_JS(int, pageTakeFullScreenRefusal, (), {
  var refused = Module.curbsideFullScreenRefused;
  Module.curbsideFullScreenRefused = false;
  return refused ? 1 : 0;
});

EM_JS(int, pageIsFullScreen, (), { return document.fullscreenElement ? 1 : 0; });

EM_JS(int, pageHasTouch, (), { return navigator.maxTouchPoints > 0 ? 1 : 0; });

// A phone's browser shows its keyboard only for a focused text field: a hidden one takes the
// focus while text input is on. A key a desktop keyboard types reaches SDL as before (SDL takes
// it, so the field stays empty); what an on-screen keyboard composes lands in the field, and
// pageTypedInto hands it over.
EM_JS(void, pageTextInput, (int on), {
  var field = document.getElementById('curbside-text');
  if (!field) {
    field = document.createElement('input');
    field.id = 'curbside-text';
    field.type = 'text';
    field.autocomplete = 'off';
    field.setAttribute('aria-hidden', 'true');
    // 16 px keeps iOS from zooming the page; off the visible area, but focusable.
    field.style.cssText = 'position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;font-size:16px;border:0;padding:0';
    document.body.appendChild(field);
    // iOS shows the keyboard only for a focus given within a touch's own handler, which the
    // game's request comes after: the next touch gives it while text input is on.
    document.addEventListener('touchend', function () {
      if (field.dataset.wanted === '1' && document.activeElement !== field) field.focus();
    }, true);
  }
  field.dataset.wanted = on ? '1' : '0';
  if (on) field.focus(); else { field.value = ''; field.blur(); }
});

// Moves the hidden field's text into `buffer` (UTF-8, at most `size` bytes with its NUL) and
// empties the field; returns the bytes written.
EM_JS(int, pageTypedInto, (char* buffer, int size), {
  var field = document.getElementById('curbside-text');
  if (!field || !field.value) return 0;
  var text = field.value;
  field.value = '';
  return stringToUTF8(text, buffer, size);
});
#endif

#ifndef __EMSCRIPTEN__
// SDL's clipboard: the desktop's (the browser build takes the page's, Clipboard::page).
Clipboard::System sdlClipboard() {
  return {[](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; },
          []() -> std::optional<std::string> {
            if (!SDL_HasClipboardText()) return std::nullopt;
            char* text = SDL_GetClipboardText();
            if (!text) return std::nullopt;
            std::string copy = text;
            SDL_free(text);
            return copy;
          }};
}
#endif

}  // namespace

bool Window::displayAvailable() { return envSet("DISPLAY") || envSet("WAYLAND_DISPLAY"); }

std::unique_ptr<Window> Window::open(const std::string& title, int width, int height, bool visible,
                                     int multisamples) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::error(std::string("no window: SDL video could not start: ") + SDL_GetError());
    return nullptr;
  }
  // Without a display server SDL may fall back to a driver nobody can see; a window there
  // would run unseen forever. Tests ask for the offscreen driver by name.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (visible && !envSet("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
    Log::error("no window: no display server answered (SDL fell back to '" + driver + "')");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
#ifdef CURBSIDE_GLES
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  constexpr const char* kContextName = "OpenGL ES 3.0";
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  constexpr const char* kContextName = "OpenGL 3.3 core";
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  const DriverCodePages beforeTheDriver;
  // The sample count is part of the window's pixel format, so a refused one means a new window.
  for (const int samples : {multisamples, 0}) {
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (context || samples == 0) break;
    SDL_DestroyWindow(window);
    window = nullptr;
  }
  if (!window) {
    Log::error(std::string("no window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  if (!context) {
    Log::error(std::string("no ") + kContextName + " context: " + SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // Controllers come and go as SDL reports them; those plugged in already arrive as "added".
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::error(std::string("no gamepads: SDL's game controllers could not start: ") + SDL_GetError());
  }
#ifndef __EMSCRIPTEN__
  // Some drivers refuse vsync; the runner paces frames itself then (hasVsync). The browser paces
  // every frame to the display already.
  SDL_GL_SetSwapInterval(1);
#endif
  // Most of what the driver's start-up mapped is never run again (docs/render.md).
  beforeTheDriver.trim();
  std::unique_ptr<Window> result(new Window(window, context));
  result->windowed_ = result->windowedSize();
#ifndef __EMSCRIPTEN__
  Screen::setFullScreenSupported(true);
#endif
  result->updateScreenSize();  // in the browser also whether the page may switch fullscreen
#ifdef __EMSCRIPTEN__
  Clipboard::install(Clipboard::page());
#else
  Clipboard::install(sdlClipboard());
#endif
  // SDL starts with text input on; a text entry switches it on when it takes the focus.
  TextInput::install([](bool on) {
    on ? SDL_StartTextInput() : SDL_StopTextInput();
#ifdef __EMSCRIPTEN__
    pageTextInput(on ? 1 : 0);
#endif
  });
  result->focused_ = (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) != 0;
  return result;
}

Window::~Window() {
  Clipboard::install({});
  TextInput::install({});
  for (SDL_GameController* pad : controllers_) SDL_GameControllerClose(pad);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  SDL_SetRelativeMouseMode(SDL_FALSE);
  SDL_ShowCursor(SDL_ENABLE);
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::pumpEvents(InputState& input) {
  if (releasePending_) {
    releasePending_ = false;
    input.setPointer(pointer_.x, pointer_.y, false);
  }
  fingers_.beginBatch(input);
#ifdef __EMSCRIPTEN__
  input.setTouchScreen(pageHasTouch() != 0);
#else
  input.setTouchScreen(SDL_GetNumTouchDevices() > 0);
#endif
  bool pressedNow = false;
  bool open = true;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateScreenSize();
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
          focused_ = true;
          Application::setFocused(true);
        }
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
            event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
          // The keys held now will be let go elsewhere, where no release reaches the game.
          focused_ = false;
          pointerDown_ = releasePending_ = false;
          fingers_.clear();
          input.releaseAll();
          Application::setFocused(false);
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (event.key.repeat) break;
        if (event.type == SDL_KEYDOWN && togglesFullScreen(event.key.keysym.scancode,
                                                           (event.key.keysym.mod & KMOD_ALT) != 0)) {
          Screen::setFullScreen(!Screen::fullScreen());
          break;
        }
        if (auto key = keyForScancode(event.key.keysym.scancode)) {
          event.type == SDL_KEYDOWN ? input.pressKey(*key) : input.releaseKey(*key);
        }
        break;
      case SDL_TEXTINPUT:
        input.typeText(event.text.text);
        break;
      case SDL_MOUSEMOTION: {
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;  // a finger, seen as a finger
        const Vector2 axes = mouseAxesFromMotion(event.motion.xrel, event.motion.yrel);
        input.moveMouse(axes.x, axes.y);
        movePointer(event.motion.x, event.motion.y);
        input.setPointer(pointer_.x, pointer_.y, pointerDown_ || releasePending_);
        break;
      }
      case SDL_CONTROLLERDEVICEADDED:
        if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
          controllers_.push_back(pad);
        }
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(event.cdevice.which)) {
          std::erase(controllers_, pad);
          SDL_GameControllerClose(pad);
          // A pad pulled out mid-turn must not keep steering.
          for (const char* axis : {"Steer", "Throttle", "Brake"}) input.setAxis(axis, 0.0f);
        }
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        if (auto key = keyForControllerButton(static_cast<SDL_GameControllerButton>(event.cbutton.button))) {
          event.type == SDL_CONTROLLERBUTTONDOWN ? input.pressKey(*key) : input.releaseKey(*key);
        }
        break;
      case SDL_CONTROLLERAXISMOTION:
        if (auto axis = axisForController(static_cast<SDL_GameControllerAxis>(event.caxis.axis),
                                          event.caxis.value)) {
          input.setAxis(axis->name, axis->value);
        }
        break;
      case SDL_MOUSEWHEEL:
        if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
        input.scrollWheel(wheelAxisFromTurn(event.wheel.preciseY, event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
        movePointer(event.button.x, event.button.y);
        pointerDown_ = event.type == SDL_MOUSEBUTTONDOWN;
        pressedNow = pressedNow || pointerDown_;
        // A click shorter than a frame would cancel out before the engine sees it: the release
        // waits for the next frame so the press is seen first.
        releasePending_ = !pointerDown_ && pressedNow;
        input.setPointer(pointer_.x, pointer_.y, pointerDown_ || releasePending_);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // the mouse, seen as the mouse
        int dw = 0, dh = 0;
        SDL_GL_GetDrawableSize(window_, &dw, &dh);
        const Vector2 at = screenPointFromFinger(event.tfinger.x, event.tfinger.y, dw, dh);
        if (event.type == SDL_FINGERDOWN) fingers_.press(input, event.tfinger.fingerId, at);
        if (event.type == SDL_FINGERMOTION) fingers_.move(input, event.tfinger.fingerId, at);
        if (event.type == SDL_FINGERUP) fingers_.lift(input, event.tfinger.fingerId, at);
        break;
      }
      default:
        break;
    }
  }
#ifdef __EMSCRIPTEN__
  if (TextInput::active()) {
    char typed[256];
    if (pageTypedInto(typed, sizeof typed) > 0) input.typeText(typed);
  }
#endif
  TiltSensor::feed(input);
  applyCursor();
  applyFullScreen();
  return open;
}

void Window::present() { SDL_GL_SwapWindow(window_); }

bool Window::hasVsync() const { return SDL_GL_GetSwapInterval() != 0; }

int Window::refreshRate() const {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    return mode.refresh_rate;
  }
  return 60;
}

Vector2 Window::windowedSize() const {
  if (fullScreen_) return windowed_;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void Window::setWindowedSize(int width, int height) {
  SDL_SetWindowSize(window_, width, height);
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  updateScreenSize();
}

void Window::applyFullScreen() {
#ifdef __EMSCRIPTEN__
  const Rect mark = Screen::takeFullScreenSwitch();
  const int drawnHeight = Screen::height();
  pageMarkFullScreenSwitch(static_cast<int>(mark.x), static_cast<int>(static_cast<float>(drawnHeight) - mark.y - mark.height),
                           static_cast<int>(mark.width), static_cast<int>(mark.height));
  // The browser's own key or gesture may leave fullscreen, or refuse it: the setting follows the page.
  const bool page = pageIsFullScreen() != 0;
  if (page != pageFullScreen_ || pageTakeFullScreenRefusal() != 0) {
    pageFullScreen_ = fullScreen_ = page;
    Screen::setFullScreen(page);
    return;
  }
  if (Screen::fullScreen() == fullScreen_) return;
  fullScreen_ = pageSetFullScreen(Screen::fullScreen() ? 1 : 0) != 0;
  Screen::setFullScreen(fullScreen_);
#else
  if (Screen::fullScreen() == fullScreen_) return;
  if (!fullScreen_) windowed_ = windowedSize();
  if (SDL_SetWindowFullscreen(window_, Screen::fullScreen() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::error(std::string("fullscreen could not be switched: ") + SDL_GetError());
    Screen::setFullScreen(fullScreen_);
    return;
  }
  fullScreen_ = Screen::fullScreen();
  updateScreenSize();
#endif
}

void Window::movePointer(int mouseX, int mouseY) {
  int w = 0, h = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(window_, &w, &h);
  SDL_GL_GetDrawableSize(window_, &dw, &dh);
  pointer_ = screenPointFromMouse(mouseX, mouseY, w, h, dw, dh);
}

void Window::applyCursor() {
  const CursorMode wanted = cursorModeFor(Cursor::locked(), Cursor::visible(), focused_);
  // Relative mode keeps the cursor in place and hidden while motion still arrives as xrel/yrel.
  if (wanted.relative != cursorRelative_) {
    SDL_SetRelativeMouseMode(wanted.relative ? SDL_TRUE : SDL_FALSE);
    cursorRelative_ = wanted.relative;
  }
  if (wanted.shown != cursorShown_) {
    SDL_ShowCursor(wanted.shown ? SDL_ENABLE : SDL_DISABLE);
    cursorShown_ = wanted.shown;
  }
}

void Window::updateScreenSize() {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  if (w > 0 && h > 0) Screen::setSize(w, h);
#ifdef __EMSCRIPTEN__
  // A turn or a new size may be a phone's screen coming or going (a desktop's device toolbar).
  Screen::setFullScreenSupported(pageMayGoFullScreen() != 0);
#endif
}

}  // namespace engine

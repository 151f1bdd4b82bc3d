/*
 * Checks how SDL window, keyboard, mouse and touch events turn into the input a game frame sees. A
 * test queues hand-built events with the push helpers, then calls pump, which drains SDL's queue
 * into the InputState and starts the frame whose values are checked. One pump therefore stands for
 * one game frame, and events queued before the same pump share it. Expected positions follow from
 * the 64 by 48 window, with y counted upwards from the bottom.
 */
#include <cstdlib>
#include <memory>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/core/Input.h"
#include "platform/device/Application.h"
#include "platform/sdl_gl/Window.h"
#include "platform/ui/Screen.h"
#include "support/EngineFixture.h"

namespace {

using engine::Key;

// Feeds synthetic SDL events through a hidden offscreen window into a fresh InputState.
class WindowTest : public testing_support::EngineFixture {
 protected:
  // The driver must be chosen before the window opens, because SDL reads the variable when its
  // video part starts. A skip here leaves out the test body, but TearDown still runs, with a null
  // window_.
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    window_ = engine::Window::open("test", 64, 48, false);
    if (!window_) GTEST_SKIP() << "no offscreen window on this machine; the error line above says why";
  }
  // Closes the window while input still exists; left to the destructors, input would go first,
  // being declared later.
  void TearDown() override { window_.reset(); }

  // Takes a copy because SDL_PushEvent wants a non-const pointer. A failed ASSERT leaves just this
  // helper, so the calling test goes on.
  static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  static void key(Uint32 type, SDL_Scancode scancode, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = scancode;
    e.key.repeat = repeat;
    push(e);
  }
  static void mouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    push(e);
  }
  // Touch positions are shares of the window from its top left corner, not pixels: x 0.25 is pixel
  // 16 of 64.
  static void finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    push(e);
  }
  // Pumps the window's events into `input` and starts a frame with them.
  bool pump() {
    // False once a quit event was read; the frame is begun all the same.
    const bool open = window_->pumpEvents(input);
    input.beginFrame();
    return open;
  }

  std::unique_ptr<engine::Window> window_;
  engine::InputState input;
};

// Another window takes the focus while keys are held: their releases would go there, so the
// window lets go of everything itself.
TEST_F(WindowTest, LosingFocusOrMinimisingReleasesEverythingHeld) {
  for (Uint8 lost : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
    key(SDL_KEYDOWN, SDL_SCANCODE_W);
    mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10);
    input.setAxis("Throttle", 1.0f);
    pump();
    ASSERT_TRUE(input.key(Key::W));
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = lost;
    push(e);
    pump();
    // The loss shows up as an ordinary release, so code waiting for keyUp still gets it.
    EXPECT_TRUE(input.keyUp(Key::W));
    EXPECT_FALSE(input.pointerHeld());
    EXPECT_EQ(input.axis("Throttle"), 0.0f);
    EXPECT_FALSE(engine::Application::isFocused());
    // Focus has to come back before the second round, or isFocused would already be false before
    // the minimise event.
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    push(e);
    pump();
    EXPECT_TRUE(engine::Application::isFocused());
  }
}

TEST_F(WindowTest, F11AndAltEnterToggleFullscreenWithoutReachingTheGame) {
  EXPECT_TRUE(engine::Screen::fullScreenSupported());
  key(SDL_KEYDOWN, SDL_SCANCODE_F11);
  pump();
  EXPECT_TRUE(engine::Screen::fullScreen());
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = SDL_SCANCODE_RETURN;
  // Built by hand because key() sets no modifiers, and Enter toggles here together with Alt.
  e.key.keysym.mod = KMOD_LALT;
  push(e);
  pump();
  EXPECT_FALSE(engine::Screen::fullScreen());
  EXPECT_FALSE(input.keyDown(Key::Return));
}

TEST_F(WindowTest, KeysArePressedAndReleasedOnceEachIgnoringRepeats) {
  key(SDL_KEYDOWN, SDL_SCANCODE_W);
  key(SDL_KEYDOWN, SDL_SCANCODE_Q);  // not a game key
  ASSERT_TRUE(pump());
  EXPECT_TRUE(input.keyDown(Key::W));
  key(SDL_KEYDOWN, SDL_SCANCODE_W, true);
  pump();
  EXPECT_TRUE(input.key(Key::W));
  // The repeat keeps the key held but must not count as a second press.
  EXPECT_FALSE(input.keyDown(Key::W));
  key(SDL_KEYUP, SDL_SCANCODE_W);
  pump();
  EXPECT_TRUE(input.keyUp(Key::W));
  EXPECT_FALSE(input.key(Key::W));
}

TEST_F(WindowTest, AClickWithinOneFrameIsSeenAsPressThenRelease) {
  mouseButton(SDL_MOUSEBUTTONDOWN, 10, 8);
  mouseButton(SDL_MOUSEBUTTONUP, 10, 8);
  pump();
  EXPECT_TRUE(input.pointerDown());
  EXPECT_FLOAT_EQ(input.pointerPosition().x, 10.5f);
  // The pixel's centre with y flipped: 48 - 8 - 0.5 = 39.5, and 10 + 0.5 for x.
  EXPECT_FLOAT_EQ(input.pointerPosition().y, 39.5f);
  // No new events: the release was held back from the first frame, so that press and release are
  // seen in turn.
  pump();
  EXPECT_TRUE(input.pointerUp());
  pump();
  EXPECT_FALSE(input.pointerHeld());
}

TEST_F(WindowTest, AHeldButtonDragsThePointer) {
  mouseButton(SDL_MOUSEBUTTONDOWN, 10, 8);
  pump();
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 30;
  motion.motion.y = 20;
  push(motion);
  pump();
  EXPECT_TRUE(input.pointerHeld());
  EXPECT_FLOAT_EQ(input.pointerPosition().x, 30.5f);
  mouseButton(SDL_MOUSEBUTTONUP, 30, 20);
  pump();
  EXPECT_TRUE(input.pointerUp());
}

// A phone's or touch screen's fingers: ids from 1, the lowest free, each held on its own.
TEST_F(WindowTest, FingersBecomePointersOfTheirOwnAndATapWithinOneFrameIsSeen) {
  // Keeps the list's order rather than sorting, and leaves out lifted pointers, which stay listed
  // for their up frame.
  auto heldIds = [this] {
    std::vector<int> ids;
    for (const engine::Pointer& p : input.pointers()) {
      if (p.held) ids.push_back(p.id);
    }
    return ids;
  };
  finger(SDL_FINGERDOWN, 901, 0.25f, 0.5f);
  finger(SDL_FINGERDOWN, 77, 0.75f, 0.0f);
  SDL_Event copy{};  // SDL's mouse made from the first finger is left out
  copy.type = SDL_MOUSEBUTTONDOWN;
  copy.button.button = SDL_BUTTON_LEFT;
  copy.button.which = SDL_TOUCH_MOUSEID;
  push(copy);
  pump();
  EXPECT_EQ(heldIds(), (std::vector<int>{1, 2}));
  EXPECT_EQ(input.pointers()[1].position, (engine::Vector2{16, 24}));
  // 0.75 * 64 = 48, and the top edge, 0, becomes the full height of 48.
  EXPECT_EQ(input.pointers()[2].position, (engine::Vector2{48, 48}));

  finger(SDL_FINGERUP, 901, 0.25f, 0.5f);
  finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f);
  pump();
  EXPECT_EQ(heldIds(), (std::vector<int>{2}));
  EXPECT_EQ(input.pointers().back().position, (engine::Vector2{32, 24}));

  finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f);  // a tap shorter than a frame, taking the free id 1
  finger(SDL_FINGERUP, 5, 0.1f, 0.1f);
  pump();
  // Pointer 2 stayed down and the new one joined behind it, hence 2 before 1.
  EXPECT_EQ(heldIds(), (std::vector<int>{2, 1}));
  EXPECT_TRUE(input.pointers().back().down);
  pump();
  EXPECT_TRUE(input.pointers().back().up);
  EXPECT_EQ(heldIds(), (std::vector<int>{2}));
}

TEST_F(WindowTest, MouseMotionAndTheWheelFeedTheMouseAxesOfTheNextFrameOnly) {
  for (int step : {1, 2}) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 10 * step;
    motion.motion.y = 5 * step;
    motion.motion.xrel = 10;
    motion.motion.yrel = 5;
    push(motion);
  }
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 1;
  wheel.wheel.preciseY = 1.0f;
  wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  push(wheel);
  pump();
  // Two motions of 10 add up to 20, scaled by 0.1. Downward motion counts as negative: -(5 + 5) *
  // 0.1 = -1.
  EXPECT_FLOAT_EQ(input.axis("Mouse X"), 2.0f);
  EXPECT_FLOAT_EQ(input.axis("Mouse Y"), -1.0f);
  EXPECT_FLOAT_EQ(input.axis("Mouse ScrollWheel"), 0.1f);
  pump();
  EXPECT_EQ(input.axis("Mouse X"), 0.0f);
  EXPECT_EQ(input.axis("Mouse ScrollWheel"), 0.0f);
}

TEST_F(WindowTest, ClosingTheWindowEndsThePump) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  EXPECT_FALSE(pump());
}

}  // namespace

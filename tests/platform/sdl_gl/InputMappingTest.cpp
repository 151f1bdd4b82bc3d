/*
 * Pins down how SDL's keyboard, mouse, cursor and controller input becomes engine keys, axes,
 * cursor modes and screen points. Each test passes plain values straight to the mapping functions,
 * so no window is opened and no device is needed. Most tests walk a table of inputs and expected
 * results, while two sweep a whole range to catch gaps a table would miss. A lookup with no engine
 * counterpart must come back as an empty optional, not as some default key or axis.
 */
#include <SDL_keyboard.h>
#include <gtest/gtest.h>

#include "platform/sdl_gl/InputMapping.h"
#include "platform/ui/Rect.h"

namespace {

using engine::Key;

TEST(InputMappingTest, DrivingAndMenuKeysMapToTheEngineKeys) {
  const struct {
    SDL_Scancode scancode;
    Key key;
  } cases[] = {
      {SDL_SCANCODE_UP, Key::Up},         {SDL_SCANCODE_DOWN, Key::Down},
      {SDL_SCANCODE_LEFT, Key::Left},     {SDL_SCANCODE_RIGHT, Key::Right},
      {SDL_SCANCODE_W, Key::W},           {SDL_SCANCODE_A, Key::A},
      {SDL_SCANCODE_S, Key::S},           {SDL_SCANCODE_D, Key::D},
      {SDL_SCANCODE_SPACE, Key::Space},   {SDL_SCANCODE_ESCAPE, Key::Escape},
      {SDL_SCANCODE_AC_BACK, Key::Escape}, {SDL_SCANCODE_RETURN, Key::Return},
      {SDL_SCANCODE_R, Key::R},           {SDL_SCANCODE_P, Key::P},
      {SDL_SCANCODE_F1, Key::F1},         {SDL_SCANCODE_F2, Key::F2},
      {SDL_SCANCODE_LSHIFT, Key::LeftShift}, {SDL_SCANCODE_F, Key::F},
      {SDL_SCANCODE_I, Key::I},           {SDL_SCANCODE_O, Key::O},
      {SDL_SCANCODE_TAB, Key::Tab},       {SDL_SCANCODE_RSHIFT, Key::RightShift},
      {SDL_SCANCODE_C, Key::C},
  };
  for (const auto& c : cases) {
    // An empty optional compares unequal to every key, so a lost mapping fails here without being
    // dereferenced.
    EXPECT_EQ(engine::keyForScancode(c.scancode), c.key) << SDL_GetScancodeName(c.scancode);
  }
}

// Works backwards from the table test: it marks each key some scancode yields, then demands a mark
// for each key. A key added to the enum without a scancode fails here, even if a gamepad button
// reaches it.
TEST(InputMappingTest, EveryEngineKeyCanBeTyped) {
  // Indexed by key value, so `Key::Count` must stay last and the keys must number from 0 without
  // gaps.
  bool reachable[static_cast<int>(Key::Count)] = {};
  for (int s = 0; s < SDL_NUM_SCANCODES; ++s) {
    if (auto key = engine::keyForScancode(static_cast<SDL_Scancode>(s))) reachable[static_cast<int>(*key)] = true;
  }
  for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
    EXPECT_TRUE(reachable[k]) << engine::keyName(static_cast<Key>(k));
  }
}

TEST(InputMappingTest, KeysTheGameDoesNotReadMapToNothing) {
  for (SDL_Scancode s : {SDL_SCANCODE_Q, SDL_SCANCODE_CAPSLOCK, SDL_SCANCODE_RALT, SDL_SCANCODE_UNKNOWN}) {
    EXPECT_FALSE(engine::keyForScancode(s).has_value()) << SDL_GetScancodeName(s);
  }
}

// The expected points are pixel centres with y flipped, scaled from window units to drawable
// pixels. For mouse (0, 0) in a 100×50 window with a 200×100 drawable, x is 0.5 × 2 = 1 and y is
// 100 − 0.5 × 2 = 99.
TEST(InputMappingTest, MouseTurnsIntoScreenPixelsFromTheLowerLeft) {
  const struct {
    int mouseX, mouseY, windowW, windowH, drawableW, drawableH;
    engine::Vector2 expected;
  } cases[] = {
      {0, 0, 100, 50, 100, 50, {0.5f, 49.5f}},     // top-left pixel
      {99, 49, 100, 50, 100, 50, {99.5f, 0.5f}},   // bottom-right pixel
      {50, 10, 100, 50, 100, 50, {50.5f, 39.5f}},
      {0, 0, 100, 50, 200, 100, {1.0f, 99.0f}},    // high-DPI: twice the pixels
      {99, 49, 100, 50, 200, 100, {199.0f, 1.0f}},
  };
  for (const auto& c : cases) {
    const engine::Vector2 p =
        engine::screenPointFromMouse(c.mouseX, c.mouseY, c.windowW, c.windowH, c.drawableW, c.drawableH);
    EXPECT_FLOAT_EQ(p.x, c.expected.x) << c.mouseX << "," << c.mouseY;
    EXPECT_FLOAT_EQ(p.y, c.expected.y) << c.mouseX << "," << c.mouseY;
  }
}

TEST(InputMappingTest, MouseMotionAndWheelBecomeAxesWithUpAndAwayPositive) {
  const engine::Vector2 axes = engine::mouseAxesFromMotion(20, 10);  // right and down
  EXPECT_FLOAT_EQ(axes.x, 2.0f);
  EXPECT_FLOAT_EQ(axes.y, -1.0f);
  // One notch is a tenth, and fractional turns must survive: −2.5 gives −0.25, not a rounded step.
  EXPECT_FLOAT_EQ(engine::wheelAxisFromTurn(1.0f, false), 0.1f);
  EXPECT_FLOAT_EQ(engine::wheelAxisFromTurn(1.0f, true), -0.1f);  // natural scrolling
  EXPECT_FLOAT_EQ(engine::wheelAxisFromTurn(-2.5f, false), -0.25f);
}

TEST(InputMappingTest, TheCursorIsLockedAndHiddenOnlyWhileTheWindowHasFocus) {
  using engine::CursorMode;
  // Focus is decided first: without it, the requested lock and visibility are both ignored. With
  // focus, a lock forces hiding, and only an unlocked cursor follows the requested visibility.
  const struct {
    bool locked, visible, focused;
    CursorMode expected;
  } cases[] = {
      {true, false, true, {true, false}},   // the tool's lock: held in place, hidden
      {true, true, true, {true, false}},    // a locked cursor is hidden anyway
      {false, false, true, {false, false}},
      {false, true, true, {false, true}},
      {true, false, false, {false, true}},  // focus lost: freed and shown
      {false, false, false, {false, true}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::cursorModeFor(c.locked, c.visible, c.focused), c.expected)
        << c.locked << c.visible << c.focused;
  }
}

// The half-pixel offset keeps points off the edges: y runs from 47.5 at the top row to 0.5 at the
// bottom. Without it, row 0 would land on 48, the screen's very edge.
TEST(InputMappingTest, EveryWindowPixelLandsInsideTheScreen) {
  const engine::Rect screen{0, 0, 64, 48};
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      // Asserts so that a broken mapping stops at the first bad pixel instead of reporting up to
      // 3072.
      ASSERT_TRUE(screen.contains(engine::screenPointFromMouse(x, y, 64, 48, 64, 48))) << x << "," << y;
    }
  }
}

}  // namespace

TEST(InputMappingTest, GamepadButtonsMapToTheKeysTheyStandFor) {
  const struct {
    SDL_GameControllerButton button;
    Key key;
  } cases[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
      {SDL_CONTROLLER_BUTTON_A, Key::Return},       {SDL_CONTROLLER_BUTTON_B, Key::Escape},
      {SDL_CONTROLLER_BUTTON_X, Key::Space},        {SDL_CONTROLLER_BUTTON_START, Key::Pause},
      {SDL_CONTROLLER_BUTTON_Y, Key::C},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::keyForControllerButton(c.button), c.key) << c.button;
  EXPECT_FALSE(engine::keyForControllerButton(SDL_CONTROLLER_BUTTON_GUIDE).has_value());
}

TEST(InputMappingTest, SticksAndTriggersBecomeTheDrivingAxes) {
  const struct {
    SDL_GameControllerAxis axis;
    int value;
    const char* name;
    float expected;
  } cases[] = {
      {SDL_CONTROLLER_AXIS_LEFTX, 32767, "Steer", 1.0f},
      {SDL_CONTROLLER_AXIS_LEFTX, -32768, "Steer", -1.0f},
      {SDL_CONTROLLER_AXIS_LEFTX, 3000, "Steer", 0.0f},  // inside the dead zone
      {SDL_CONTROLLER_AXIS_LEFTX, static_cast<int>(32767 * 0.575f), "Steer", 0.5f},
      {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, "Throttle", 1.0f},
      {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0, "Throttle", 0.0f},
      {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 16384, "Brake", 0.5f},
  };
  for (const auto& c : cases) {
    auto axis = engine::axisForController(c.axis, c.value);
    // Must be an assert, since the lines below dereference the optional. A stick at rest still
    // yields an axis with value 0; empty means the axis isn't mapped.
    ASSERT_TRUE(axis) << c.axis;
    EXPECT_STREQ(axis->name, c.name);
    EXPECT_NEAR(axis->value, c.expected, 0.01f) << c.axis << " " << c.value;
  }
  // 20000 is far outside the dead zone, so the empty result comes from the axis itself and not
  // from a small deflection.
  EXPECT_FALSE(engine::axisForController(SDL_CONTROLLER_AXIS_RIGHTY, 20000).has_value());
}

/*
 * Checks a component that, on loading, sets the width-or-height match of canvas scalers according
 * to the screen's aspect ratio. Each case sets a screen size, loads one scene with a canvas that
 * is kept and a second with visible, hidden and template canvases, then runs a frame. All of them
 * must receive the expected match. Canvases and templates made afterwards must keep their own
 * value, which shows that the adjustment happens once.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Screen.h"
#include "support/EngineFixture.h"
#include "ui/ScreenResolutionHandler.h"

namespace {

using Ravelin::ScreenResolutionHandler;

// Differs from the values 0.8 and 1.0 that the component sets, so an untouched scaler can be
// recognised.
constexpr float kAuthored = 0.3f;

// Holds a dialog template, as a manager does.
struct TemplateHolder : engine::Component {
  engine::Prefab dialog;
};

struct ScreenCase {
  int width;
  int height;
  float match;
};

class ScreenResolutionHandlerTest : public testing_support::EngineFixture,
                                    public testing::WithParamInterface<ScreenCase> {
 protected:
  engine::CanvasScaler& scaledCanvas(const std::string& name) {
    engine::GameObject& root = engine::GameObject::create(name);
    root.addComponent<engine::Canvas>();
    auto& scaler = root.addComponent<engine::CanvasScaler>();
    scaler.setMatchWidthOrHeight(kAuthored);
    return scaler;
  }
};

TEST_P(ScreenResolutionHandlerTest, SetsEveryScalerOnceForTheScreensAspectRatio) {
  const ScreenCase c = GetParam();
  // The size has to be in place before the scene loads, because the component adjusts the scalers
  // only once.
  engine::Screen::setSize(c.width, c.height);
  engine::Ref<engine::CanvasScaler> active, hidden, kept;
  TemplateHolder* holder = nullptr;
  loadSceneNow("KeptUi", [&] {
    engine::CanvasScaler& scaler = scaledCanvas("KeptCanvas");
    // Lets this canvas survive the next load, so the component meets a scaler that is not part of
    // its own scene.
    engine::dontDestroyOnLoad(scaler.gameObject());
    kept = engine::Ref<engine::CanvasScaler>(scaler);
  });
  loadSceneNow("Menu", [&] {
    active = engine::Ref<engine::CanvasScaler>(scaledCanvas("Canvas"));
    engine::CanvasScaler& off = scaledCanvas("HiddenCanvas");
    off.gameObject().setActive(false);
    hidden = engine::Ref<engine::CanvasScaler>(off);
    // A canvas without a scaler must be passed over without an error, which the error count at the
    // end confirms.
    engine::GameObject::create("PlainCanvas").addComponent<engine::Canvas>();
    holder = &engine::GameObject::create("Manager").addComponent<TemplateHolder>();
    holder->dialog = engine::Prefab("Dialog", [this]() -> engine::GameObject& {
      return scaledCanvas("Dialog").gameObject();
    });
    engine::GameObject::create("Layout").addComponent<ScreenResolutionHandler>();
  });
  runFrames(1);
  EXPECT_FLOAT_EQ(active->matchWidthOrHeight(), c.match);
  EXPECT_FLOAT_EQ(hidden->matchWidthOrHeight(), c.match);
  EXPECT_FLOAT_EQ(kept->matchWidthOrHeight(), c.match);

  // Only once: a canvas made later keeps its value, unless it is a copy of a template that was
  // loaded at that moment.
  engine::CanvasScaler& later = scaledCanvas("LaterCanvas");
  engine::Ref<engine::GameObject> copy = holder->dialog.instantiate();
  runFrames(2);
  EXPECT_FLOAT_EQ(later.matchWidthOrHeight(), kAuthored);
  EXPECT_FLOAT_EQ(copy->getComponent<engine::CanvasScaler>()->matchWidthOrHeight(), c.match);
  // This template is created after the adjustment, so its copies keep the authored value, unlike
  // those of the dialog above.
  const engine::Prefab late(
      "Late", [this]() -> engine::GameObject& { return scaledCanvas("Late").gameObject(); });
  EXPECT_FLOAT_EQ(late.instantiate()->getComponent<engine::CanvasScaler>()->matchWidthOrHeight(),
                  kAuthored);
  EXPECT_EQ(log.errorCount(), 0);
}

// The cases sit on both sides of two limits. A ratio of 2.001 gives 1.0 but exactly 2.0 gives 0.8;
// 1.701 gives 0.8 but exactly 1.7 changes nothing, and neither do narrower or upright screens.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenResolutionHandlerTest,
                         testing::Values(ScreenCase{2340, 1080, 1.0f}, ScreenCase{2001, 1000, 1.0f},
                                         ScreenCase{2000, 1000, 0.8f}, ScreenCase{1920, 1080, 0.8f},
                                         ScreenCase{1701, 1000, 0.8f},
                                         ScreenCase{1700, 1000, kAuthored},
                                         ScreenCase{1024, 768, kAuthored},
                                         ScreenCase{720, 1280, kAuthored}));

}  // namespace

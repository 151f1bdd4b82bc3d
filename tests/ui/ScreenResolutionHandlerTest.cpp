/*
 * Checks how the screen's aspect ratio sets the match value of canvas scalers. The parameterised
 * test covers which scalers are reached: active, hidden, kept from an earlier scene, and those
 * made from a template a component holds. The other test turns the screen while a scene runs and
 * expects the scaler to follow and later regain its own value. Both build their canvases through
 * scaledCanvas(), which gives them one known starting value.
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

// Differs from the 0.8 and 1.0 that the handler sets, so a scaler still at this value was left
// alone or restored.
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

class ScreenTurnTest : public testing_support::EngineFixture {
 protected:
  engine::CanvasScaler& scaledCanvas(const std::string& name) {
    engine::GameObject& root = engine::GameObject::create(name);
    root.addComponent<engine::Canvas>();
    auto& scaler = root.addComponent<engine::CanvasScaler>();
    scaler.setMatchWidthOrHeight(kAuthored);
    return scaler;
  }
};

class ScreenResolutionHandlerTest : public ScreenTurnTest, public testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenResolutionHandlerTest, SetsEveryScalerOnceForTheScreensAspectRatio) {
  const ScreenCase c = GetParam();
  engine::Screen::setSize(c.width, c.height);
  engine::Ref<engine::CanvasScaler> active, hidden, kept;
  TemplateHolder* holder = nullptr;
  loadSceneNow("KeptUi", [&] {
    engine::CanvasScaler& scaler = scaledCanvas("KeptCanvas");
    // Without this the canvas would go when "Menu" replaces this scene, and there would be no
    // scaler from outside the handler's own scene to check.
    engine::dontDestroyOnLoad(scaler.gameObject());
    kept = engine::Ref<engine::CanvasScaler>(scaler);
  });
  loadSceneNow("Menu", [&] {
    active = engine::Ref<engine::CanvasScaler>(scaledCanvas("Canvas"));
    engine::CanvasScaler& off = scaledCanvas("HiddenCanvas");
    off.gameObject().setActive(false);
    hidden = engine::Ref<engine::CanvasScaler>(off);
    // A canvas without a scaler: the handler has to pass over it, and the error count at the end
    // shows that nothing was logged.
    engine::GameObject::create("PlainCanvas").addComponent<engine::Canvas>();
    holder = &engine::GameObject::create("Manager").addComponent<TemplateHolder>();
    // The template is reachable only through the holder's field; no dialog stands in the scene
    // when the handler runs.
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
  // The copy is made after the handler ran, so its value shows that the template itself was
  // adjusted, not the copy.
  engine::Ref<engine::GameObject> copy = holder->dialog.instantiate();
  runFrames(2);
  EXPECT_FLOAT_EQ(later.matchWidthOrHeight(), kAuthored);
  EXPECT_FLOAT_EQ(copy->getComponent<engine::CanvasScaler>()->matchWidthOrHeight(), c.match);
  // This template did not exist when the handler ran, so its copies keep the authored value.
  const engine::Prefab late(
      "Late", [this]() -> engine::GameObject& { return scaledCanvas("Late").gameObject(); });
  EXPECT_FLOAT_EQ(late.instantiate()->getComponent<engine::CanvasScaler>()->matchWidthOrHeight(),
                  kAuthored);
  EXPECT_EQ(log.errorCount(), 0);
}

// A phone turned in the middle of a scene: the layout follows at once, and back upright every
// scaler has its own value again; safe insets count, since the layout lies inside them.
TEST_F(ScreenTurnTest, FollowsTheScreenTurningMidScene) {
  engine::Screen::setSize(1080, 2340);
  engine::Ref<engine::CanvasScaler> menu;
  loadSceneNow("Menu", [&] {
    menu = engine::Ref<engine::CanvasScaler>(scaledCanvas("Canvas"));
    engine::GameObject::create("Layout").addComponent<ScreenResolutionHandler>();
  });
  // Each row starts from the state the row before left. The last one follows 0.8, so it passes
  // only if the scaler's own value was remembered before being overwritten.
  const struct {
    int width, height;
    engine::Screen::Insets insets;
    float match;
  } turns[] = {
      {1080, 2340, {}, kAuthored},
      {2340, 1080, {}, 1.0f},
      {2340, 1080, {200, 0, 200, 0}, 0.8f},  // safe part 1940 × 1080: 1.8
      {1080, 2340, {}, kAuthored},
  };
  for (const auto& turn : turns) {
    engine::Screen::setSize(turn.width, turn.height);
    engine::Screen::setSafeInsets(turn.insets);
    runFrames(1);
    EXPECT_FLOAT_EQ(menu->matchWidthOrHeight(), turn.match) << turn.width << " x " << turn.height << ", left inset " << turn.insets.left;
  }
}

// The sizes sit on both sides of the two limits, and both limits are exclusive: 2001 / 1000 gives
// 1.0 but exactly 2.0 gives 0.8, and 1701 / 1000 gives 0.8 but exactly 1.7 keeps the authored
// value, as do squarer and upright screens.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenResolutionHandlerTest,
                         testing::Values(ScreenCase{2340, 1080, 1.0f}, ScreenCase{2001, 1000, 1.0f},
                                         ScreenCase{2000, 1000, 0.8f}, ScreenCase{1920, 1080, 0.8f},
                                         ScreenCase{1701, 1000, 0.8f},
                                         ScreenCase{1700, 1000, kAuthored},
                                         ScreenCase{1024, 768, kAuthored},
                                         ScreenCase{720, 1280, kAuthored}));

}  // namespace

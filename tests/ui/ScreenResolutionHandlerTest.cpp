#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Screen.h"
#include "support/EngineFixture.h"
#include "ui/ScreenResolutionHandler.h"

namespace {

using Ravelin::ScreenResolutionHandler;

constexpr float kAuthored = 0.3f;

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
  engine::Screen::setSize(c.width, c.height);
  engine::Ref<engine::CanvasScaler> active, hidden, kept;
  loadSceneNow("KeptUi", [&] {
    engine::CanvasScaler& scaler = scaledCanvas("KeptCanvas");
    engine::dontDestroyOnLoad(scaler.gameObject());
    kept = engine::Ref<engine::CanvasScaler>(scaler);
  });
  loadSceneNow("Menu", [&] {
    active = engine::Ref<engine::CanvasScaler>(scaledCanvas("Canvas"));
    engine::CanvasScaler& off = scaledCanvas("HiddenCanvas");
    off.gameObject().setActive(false);
    hidden = engine::Ref<engine::CanvasScaler>(off);
    engine::GameObject::create("PlainCanvas").addComponent<engine::Canvas>();
    engine::GameObject::create("Layout").addComponent<ScreenResolutionHandler>();
  });
  runFrames(1);
  EXPECT_FLOAT_EQ(active->matchWidthOrHeight(), c.match);
  EXPECT_FLOAT_EQ(hidden->matchWidthOrHeight(), c.match);
  EXPECT_FLOAT_EQ(kept->matchWidthOrHeight(), c.match);

  // Only once: a canvas made later keeps its value.
  engine::CanvasScaler& later = scaledCanvas("LaterCanvas");
  runFrames(2);
  EXPECT_FLOAT_EQ(later.matchWidthOrHeight(), kAuthored);
  EXPECT_EQ(log.errorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenResolutionHandlerTest,
                         testing::Values(ScreenCase{2340, 1080, 1.0f}, ScreenCase{2001, 1000, 1.0f},
                                         ScreenCase{2000, 1000, 0.8f}, ScreenCase{1920, 1080, 0.8f},
                                         ScreenCase{1701, 1000, 0.8f},
                                         ScreenCase{1700, 1000, kAuthored},
                                         ScreenCase{1024, 768, kAuthored},
                                         ScreenCase{720, 1280, kAuthored}));

}  // namespace

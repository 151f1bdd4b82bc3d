#include <gtest/gtest.h>

#include "foundation/PrefsConstants.h"
#include "platform/ui/Image.h"
#include "support/game/GameFixture.h"

namespace {

using Ravelin::PrefsConstants;

class LoadingBarTest : public testing_support::GameFixture {
 protected:
  float filled() { return find("Canvas/ProgressBar/Fill")->getComponent<engine::Image>()->fillAmount(); }
};

// The gameplay scene opens after a fixed 4 s wait: the bar fills over it, beside a loading screen
// that stays inactive on this path.
TEST_F(LoadingBarTest, TheBarFillsOverTheFixedWaitBeforeTheGameplayScene) {
  prefs().setString(PrefsConstants::AFTER_LOADING_SCENE_NAME, PrefsConstants::GAMEPLAY_SCENE_NAME());
  open(PrefsConstants::LOADING_SCENE_NAME());
  EXPECT_LT(filled(), 0.05f);
  runSeconds(2.0);
  EXPECT_NEAR(filled(), 0.5f, 0.03f);
  EXPECT_EQ(text("Canvas/ProgressBar/PercentageText"), std::to_string(static_cast<int>(filled() * 100 + 0.5f)) + "%");
  EXPECT_FALSE(active("Canvas/LoadingScreen"));
  runSeconds(1.9);
  EXPECT_GT(filled(), 0.95f);
}

// Any other scene loads asynchronously: the bar shows the load's own progress, as the loading
// screen (shown on this path) does.
TEST_F(LoadingBarTest, TheBarFollowsAnAsynchronousLoad) {
  prefs().setString(PrefsConstants::AFTER_LOADING_SCENE_NAME, PrefsConstants::GARAGE_SCENE_NAME());
  engine().loadScene(PrefsConstants::LOADING_SCENE_NAME());
  int seen = 0;
  for (int frame = 0; frame < 10 && sceneName() != PrefsConstants::GARAGE_SCENE_NAME(); ++frame) {
    runFrames(1);
    if (sceneName() != PrefsConstants::LOADING_SCENE_NAME() || !active("Canvas/LoadingScreen")) continue;
    EXPECT_EQ(text("Canvas/ProgressBar/PercentageText"), text("Canvas/LoadingScreen/PercentageText"));
    ++seen;
  }
  EXPECT_GT(seen, 0);
  EXPECT_EQ(sceneName(), PrefsConstants::GARAGE_SCENE_NAME());
}

}  // namespace

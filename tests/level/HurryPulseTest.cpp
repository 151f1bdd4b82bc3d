#include <algorithm>
#include <utility>

#include <gtest/gtest.h>

#include "level/HurryPulse.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

class HurryPulseTest : public testing_support::EngineFixture {
 protected:
  // A countdown text with its pulse, and the hurry warning it watches (hidden).
  // Runs `frames` frames; returns the countdown's smallest and largest scale across them.
  std::pair<float, float> scaleRangeOver(int frames) {
    float smallest = 10.0f, largest = 0.0f;
    for (int i = 0; i < frames; ++i) {
      runFrames(1);
      smallest = std::min(smallest, pulse->transform().localScale().x);
      largest = std::max(largest, pulse->transform().localScale().x);
    }
    return {smallest, largest};
  }
  void build() {
    loadSceneNow("Hud", [&] {
      auto& timer = engine::GameObject::create("TimerText");
      timer.addComponent<engine::Text>();
      warning = &engine::GameObject::create("HurryText");
      warning->setActive(false);
      pulse = &timer.addComponent<HurryPulse>();
      pulse->hurryWarning = engine::Ref<engine::GameObject>(*warning);
    });
  }

  HurryPulse* pulse = nullptr;
  engine::GameObject* warning = nullptr;
};

// Calm: white at rest. Hurry: red, and the scale beats on real time even at the paused scale.
TEST_F(HurryPulseTest, TheCountdownTurnsRedAndPulsesOnlyWhileTheWarningShows) {
  build();
  const auto& text = *pulse->gameObject().getComponent<engine::Text>();
  runFrames(3);
  EXPECT_EQ(text.color(), pulse->calmColor);
  EXPECT_FLOAT_EQ(pulse->transform().localScale().x, 1.0f);

  warning->setActive(true);
  const auto [smallest, largest] = scaleRangeOver(60);
  EXPECT_EQ(text.color(), pulse->hurryColor);
  EXPECT_LT(smallest, 1.02f);
  EXPECT_GT(largest, 1.0f + pulse->pulseGrowth * 0.9f);

  warning->setActive(false);
  runFrames(1);
  EXPECT_EQ(text.color(), pulse->calmColor);
  EXPECT_FLOAT_EQ(pulse->transform().localScale().x, 1.0f);
}

// A phone's layout sets a smaller countdown: it rests there, calm or not, and beats from it.
TEST_F(HurryPulseTest, RestsAndBeatsAtTheScaleALayoutGivesIt) {
  build();
  runFrames(2);
  pulse->transform().setLocalScale({0.5f, 0.5f, 1.0f});
  runFrames(2);
  EXPECT_FLOAT_EQ(pulse->transform().localScale().x, 0.5f);

  warning->setActive(true);
  const auto [smallest, largest] = scaleRangeOver(60);
  EXPECT_GE(smallest, 0.5f);
  EXPECT_LT(smallest, 0.51f);
  EXPECT_GT(largest, 0.5f * (1.0f + pulse->pulseGrowth * 0.9f));
  EXPECT_LT(largest, 0.5f * (1.0f + pulse->pulseGrowth) + 1e-4f);

  warning->setActive(false);
  runFrames(1);
  EXPECT_FLOAT_EQ(pulse->transform().localScale().x, 0.5f);
}

}  // namespace

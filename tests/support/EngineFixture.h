#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/store/PrefStore.h"
#include "support/LogCapture.h"

namespace testing_support {

/// A fresh app run per test: seeded generator, in-memory store, null audio and render, a fixed
/// 1/60 s frame and a captured log. The Engine is torn down before the next test starts.
class EngineFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  EngineFixture();
  ~EngineFixture() override;

  engine::Engine& engine() { return *engine_; }
  engine::PrefStore& prefs() { return engine::PrefStore::active(); }
  /// Runs `frames` frames of `frameSeconds` real time each.
  void runFrames(int frames, double frameSeconds = kFrame);
  /// Runs whole frames until at least `realSeconds` of real time have passed; returns the frames run.
  int runSeconds(double realSeconds, double frameSeconds = kFrame);
  /// Returns how many objects named `name` exist in the loaded scenes, inactive ones included.
  int count(const std::string& name);
  /// Registers `builder` as scene `name` and loads it now (at the end of one frame).
  void loadSceneNow(const std::string& name, engine::Engine::SceneBuilder builder);

  LogCapture log;

 private:
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support

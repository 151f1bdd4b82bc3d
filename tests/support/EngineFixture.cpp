/*
 * Gives each test its own engine with an in-memory preference store and advances it only by
 * explicit `frame` calls. Spans of time are turned into whole frames, and a scene load is finished
 * by running one.
 */
#include "support/EngineFixture.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace testing_support {

EngineFixture::EngineFixture() : engine_(std::make_unique<engine::Engine>(engine::EngineConfig{1})) {
  engine::PrefStore::install(engine::PrefStore::inMemory());
}

// The engine goes before any member is destroyed, so `log` still records what is written during
// teardown.
EngineFixture::~EngineFixture() { engine_.reset(); }

void EngineFixture::runFrames(int frames, double frameSeconds) {
  for (int i = 0; i < frames; ++i) engine_->frame(frameSeconds);
}

int EngineFixture::runSeconds(double realSeconds, double frameSeconds) {
  // Counted in whole frames so floating-point sums can't add or drop a frame.
  int frames = static_cast<int>(realSeconds / frameSeconds + 0.5);
  // At 1/60 s, 0.5 s gives 30 frames, while 0.001 s gives 0.56, which is cut to 0 and raised to
  // one here.
  if (frames < 1) frames = 1;
  runFrames(frames, frameSeconds);
  return frames;
}

int EngineFixture::count(const std::string& name) {
  int n = 0;
  engine_->forEachObject([&](engine::GameObject& go) { n += go.name() == name; });
  return n;
}

void EngineFixture::loadSceneNow(const std::string& name, engine::Engine::SceneBuilder builder) {
  engine_->registerScene(name, std::move(builder));
  engine_->loadScene(name);
  engine_->frame(kFrame);
}

}  // namespace testing_support

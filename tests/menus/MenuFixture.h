#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/AutomationSession.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"

namespace menus_test {

/// Remembers the clip of every voice started, so tests can tell clicks from jingles.
class RecordingOutput : public engine::AudioOutput {
 public:
  int startVoice(std::shared_ptr<engine::AudioClip> clip, float, bool) override {
    clips.push_back(std::move(clip));
    return static_cast<int>(clips.size());
  }
  void stopVoice(int) override {}
  /// Returns how many voices played `clip`.
  int count(const std::shared_ptr<engine::AudioClip>& clip) const;

  std::vector<std::shared_ptr<engine::AudioClip>> clips;
};

/// A fresh run with every game scene registered, recorded audio and an automation session that
/// taps UI by object path, as the autoplay bot does.
class MenuFixture : public testing_support::EngineFixture {
 protected:
  MenuFixture();

  /// Loads scene `name` now and runs its first frame.
  void open(const std::string& name);
  /// Runs one automation command ("tap Canvas/MainPanel/PlayButton"); fails the test if it fails.
  void command(const std::string& line);
  /// Taps the UI element at `path`; fails the test if the tap is refused.
  void tap(const std::string& path) { command("tap " + path); }
  /// Returns the object at `path`; fails the test (and returns null) when there is none.
  engine::GameObject* find(const std::string& path);
  /// Returns whether the object at `path` is active in the hierarchy; false when missing.
  bool active(const std::string& path);
  /// Returns the content of the Text at `path`.
  std::string text(const std::string& path);
  /// Returns the active scene's name.
  const std::string& sceneName() { return engine().activeScene().name(); }
  /// Returns how many button clicks were played.
  int clicks() const;
  /// Runs frames until the active scene is `name` or `realSeconds` have passed; returns the real
  /// seconds it took (or more than `realSeconds` when it never came).
  double runUntilScene(const std::string& name, double realSeconds);

  RecordingOutput* audio = nullptr;
  std::ostringstream answers;
  std::unique_ptr<AutomationSession> session;
};

}  // namespace menus_test

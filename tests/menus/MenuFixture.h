#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "support/game/GameFixture.h"

namespace menus_test {

/// Remembers the clip of every voice started, so tests can tell clicks from jingles.
class RecordingOutput : public engine::AudioOutput {
 public:
  int startVoice(std::shared_ptr<engine::AudioClip> clip, const engine::VoiceSettings&) override {
    clips.push_back(std::move(clip));
    return static_cast<int>(clips.size());
  }
  void stopVoice(int) override {}
  /// Returns how many voices played `clip`.
  int count(const std::shared_ptr<engine::AudioClip>& clip) const;

  std::vector<std::shared_ptr<engine::AudioClip>> clips;
};

/// A fresh game run (GameFixture) whose audio is recorded.
class MenuFixture : public testing_support::GameFixture {
 protected:
  MenuFixture();

  /// Returns how many button clicks were played.
  int clicks() const;

  RecordingOutput* audio = nullptr;
};

}  // namespace menus_test

#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"

namespace economy_test {

/// Remembers every voice started, so tests can tell which clips played and how often.
class RecordingAudio : public engine::AudioOutput {
 public:
  /// Installs a recorder as this run's output and returns it (owned by the run).
  static RecordingAudio& install() {
    auto output = std::make_unique<RecordingAudio>();
    RecordingAudio& recorder = *output;
    engine::AudioOutput::install(std::move(output));
    return recorder;
  }

  int startVoice(std::shared_ptr<engine::AudioClip> clip, const engine::VoiceSettings&) override {
    started.push_back(std::move(clip));
    return static_cast<int>(started.size());
  }
  void stopVoice(int) override {}

  /// Returns how many voices of `clip` were started.
  long count(const std::shared_ptr<engine::AudioClip>& clip) const {
    return std::count(started.begin(), started.end(), clip);
  }

  std::vector<std::shared_ptr<engine::AudioClip>> started;
};

}  // namespace economy_test

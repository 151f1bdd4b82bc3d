#include "platform/audio/AudioOutput.h"

#include "platform/core/RunStatic.h"

namespace engine {
namespace {
RunStatic<std::unique_ptr<AudioOutput>> g_output;
}  // namespace

AudioOutput& AudioOutput::current() {
  if (!g_output.get()) g_output = std::make_unique<NullAudioOutput>();
  return *g_output.get();
}

void AudioOutput::install(std::unique_ptr<AudioOutput> output) { g_output = std::move(output); }

int NullAudioOutput::startVoice(std::shared_ptr<AudioClip>, float volume, bool) {
  lastVolume_ = volume;
  return ++started_;
}

void NullAudioOutput::stopVoice(int) {}

}  // namespace engine

/*
 * Keeps the output that sounds go to, making a null one on first use, and hands the volumes on
 * when another replaces it. The null output just counts requests and keeps the last voice's
 * settings.
 */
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

void AudioOutput::install(std::unique_ptr<AudioOutput> output) {
  if (AudioOutput* previous = g_output.get().get()) {
    output->setMasterVolume(previous->masterVolume());
    for (AudioChannel channel : {AudioChannel::Effects, AudioChannel::Music}) {
      output->setChannelVolume(channel, previous->channelVolume(channel));
    }
  }
  g_output = std::move(output);
}

int NullAudioOutput::startVoice(std::shared_ptr<AudioClip>, const VoiceSettings& settings) {
  last_ = settings;
  return ++started_;
}

void NullAudioOutput::stopVoice(int) {}

void NullAudioOutput::fadeOutVoice(int, float) { ++fadedOut_; }

void NullAudioOutput::setVoiceVolume(int voice, float volume) {
  // Ids are the running count, so only the newest voice matches: after two starts, a change to
  // voice 1 leaves last_ as it was.
  if (voice == started_) last_.volume = volume;
}

float NullAudioOutput::lastVolume() const {
  return last_.volume * channelVolume(last_.channel) * masterVolume();
}

}  // namespace engine

#include "platform/audio/AudioListener.h"

#include <algorithm>

#include "platform/core/RunStatic.h"

namespace engine {
namespace {
struct Volume {
  float value = 1.0f;
};
RunStatic<Volume> g_volume;
}  // namespace

float AudioListener::volume() { return g_volume->value; }
void AudioListener::setVolume(float volume) { g_volume->value = std::clamp(volume, 0.0f, 1.0f); }

}  // namespace engine

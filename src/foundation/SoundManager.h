#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneSingleton.h"

namespace Ravelin {

/// Plays the interface sounds of a scene: the button click and one-shot event jingles. Its two
/// players are added to its own object on the first frame; the clips come from GameSettings.
class SoundManager : public engine::Component, public engine::SceneSingleton<SoundManager> {
 public:
  engine::Ref<engine::AudioSource> buttonClickAudioSource;
  engine::Ref<engine::AudioSource> eventAudioSource;  // others play one-shot jingles on it

  /// Registers this manager as Instance.
  void awake() override;
  /// Adds the two quiet players to this object; the click player gets the settings' click.
  void start() override;

  /// Plays the click from the start, cutting a click still sounding; reads the clip every call.
  void playButtonClickSound();
  /// Plays `clip` once on the event player, on top of whatever it already plays.
  void PlayClip(std::shared_ptr<engine::AudioClip> clip);
};

}  // namespace Ravelin

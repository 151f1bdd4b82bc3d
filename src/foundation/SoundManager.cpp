/*
 * Gives a scene two audio players, one for clicks and one for event clips. awake registers the
 * instance, but the players only exist after start, so both play methods check for theirs first
 * and skip the sound with an error.
 */
#include "foundation/SoundManager.h"

#include <utility>

#include "foundation/GameSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Ravelin {
namespace {

engine::AudioSource& addQuietPlayer(engine::GameObject& owner) {
  auto& player = owner.addComponent<engine::AudioSource>();
  player.setLoop(false);
  player.setPlayOnAwake(false);
  return player;
}

// Sounds asked for before the first frame have no player yet; say so rather than stay silent.
bool ready(const engine::Ref<engine::AudioSource>& player) {
  if (player) return true;
  engine::Log::error(
      "SoundManager has no audio players yet (before its first frame); sound skipped");
  return false;
}

}  // namespace

void SoundManager::awake() { registerInstance(); }

void SoundManager::start() {
  engine::AudioSource& click = addQuietPlayer(gameObject());
  click.setClip(GameSettings::getButtonClickSound());
  buttonClickAudioSource = click;
  // A second player, so that stopping a click never cuts off a jingle.
  eventAudioSource = addQuietPlayer(gameObject());
}

void SoundManager::playButtonClickSound() {
  if (!ready(buttonClickAudioSource)) return;
  // One-shots overlap, so without this stop quick presses would pile up.
  if (buttonClickAudioSource->isPlaying()) buttonClickAudioSource->stop();
  buttonClickAudioSource->playOneShot(GameSettings::getButtonClickSound());
}

void SoundManager::PlayClip(std::shared_ptr<engine::AudioClip> clip) {
  if (!ready(eventAudioSource)) return;
  eventAudioSource->playOneShot(std::move(clip));
}

}  // namespace Ravelin

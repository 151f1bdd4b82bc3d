/*
 * Hands a scene's track to one looping player that outlives scene loads. start sets the volumes,
 * then either plays at once or leaves a routine polling each frame; both paths end in play. The
 * component holds no player: play and fadeOut look it up each time.
 */
#include "foundation/SceneMusic.h"

#include "foundation/VolumeSettings.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/DeferredAssets.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"

namespace Ravelin {
namespace {

constexpr const char* kPlayerName = "Music";

engine::AudioSource& keptPlayer() {
  for (engine::GameObject* root : engine::Engine::current().keptScene().rootObjects()) {
    if (root->name() != kPlayerName) continue;
    if (auto* source = root->getComponent<engine::AudioSource>()) return *source;
  }
  engine::GameObject& object = engine::GameObject::create(kPlayerName);
  engine::dontDestroyOnLoad(object);
  auto& source = object.addComponent<engine::AudioSource>();
  source.setPlayOnAwake(false);
  source.setLoop(true);
  source.setChannel(engine::AudioChannel::Music);
  source.setVolume(0.6f);  // under the effects, which carry the game's information
  return source;
}

}  // namespace

void SceneMusic::start() {
  VolumeSettings::apply();
  if (!track.empty() && !engine::DeferredAssets::arrived() && !engine::Resources::exists(track)) {
    startRoutine(playOnArrival());
    return;
  }
  play();
}

// The first wait also ends when the downloads finish without the track, so a missing file can't
// keep the routine polling for ever.
engine::Routine SceneMusic::playOnArrival() {
  while (!engine::DeferredAssets::arrived() && !engine::Resources::exists(track)) co_await engine::nextFrame();
  while (engine::Resources::loadSlice(track)) co_await engine::nextFrame();
  play();
}

void SceneMusic::play() {
  engine::AudioSource& player = keptPlayer();
  std::shared_ptr<engine::AudioClip> clip =
      track.empty() ? nullptr : engine::Resources::loadRequired<engine::AudioClip>(track, "the music stays silent");
  // Compares clip objects, not names; returning here keeps a shared loop unbroken across scenes.
  if (clip == player.clip() && player.isPlaying()) return;
  // Must come before setClip, so that the fade catches the old sound.
  player.fadeOut(kFadeSeconds);
  player.setClip(clip);
  player.setFadeIn(kFadeSeconds);
  player.play();
}

void SceneMusic::fadeOut() { keptPlayer().fadeOut(kFadeSeconds); }

}  // namespace Ravelin

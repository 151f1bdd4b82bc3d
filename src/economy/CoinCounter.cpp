/*
 * Runs a coin text up to its final value frame by frame. playCountingAnimation sets the range and
 * starts the sound, and update does the counting. It may be called before start, since start
 * leaves the count's values alone and both get their player from countingPlayer.
 */
#include "economy/CoinCounter.h"

#include <string>

#include "foundation/GameSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Ravelin {

void CoinCounter::start() {
  text = gameObject().getComponent<engine::Text>();
  if (!text) {
    engine::Log::error("CoinCounter on '" + gameObject().name() + "' has no Text to count on");
  }
  countingPlayer();
}

void CoinCounter::update() {
  if (!playAnimation) return;
  if (incrementValue < 1) {
    // A step below 1 would never reach the maximum and keep the sound going for ever.
    engine::Log::error("CoinCounter on '" + gameObject().name() + "': incrementValue " +
                       std::to_string(incrementValue) + " is below 1; counting by 1");
    incrementValue = 1;
  }
  // Counting from 0 to 100 by 40 shows 40, 80 and then 100, capped rather than 120. The sound is
  // stopped on a later frame, by the branch below.
  if (currentValue < maxValue) {
    currentValue += incrementValue;
    if (currentValue >= maxValue) {
      currentValue = maxValue;
    } else if (audioSource && !audioSource->isPlaying()) {
      audioSource->play();  // the clip repeats for as long as the count runs
    }
    if (text) text->setText(std::to_string(currentValue));
  } else if (audioSource && audioSource->isPlaying()) {
    playAnimation = false;
    audioSource->stop();
  }
}

void CoinCounter::playCountingAnimation(int from, int maximumValue, int step) {
  currentValue = from;
  maxValue = maximumValue;
  incrementValue = step;
  playAnimation = true;
  countingPlayer().play();
}

engine::AudioSource& CoinCounter::countingPlayer() {
  // An existing player is reused, so a restarted count doesn't add a second one.
  if (!audioSource) {
    auto& player = gameObject().addComponent<engine::AudioSource>();
    player.setPlayOnAwake(false);
    audioSource = player;
  }
  audioSource->setClip(GameSettings::getCoinsCountingSound());
  return *audioSource;
}

}  // namespace Ravelin

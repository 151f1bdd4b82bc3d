#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace Ravelin {

/// Counts the coin text on its own object up to a value, a step per frame, with the counting
/// sound repeating for as long as it counts. Added by the wallet on demand, or placed in a scene
/// with playAnimation set to count from its first frame.
class CoinCounter : public engine::Component {
 public:
  engine::Ref<engine::Text> text;               // the text on the own object
  int currentValue = 0;                         // value shown
  int maxValue = 0;                             // value counted to
  int incrementValue = 40;                      // added per frame; below 1 counts by 1
  engine::Ref<engine::AudioSource> audioSource;  // added to the own object when empty
  bool playAnimation = false;                   // true while counting

  /// Takes the own text and readies the counting sound (adding a quiet player when needed).
  void start() override;
  /// Advances the count by one step; one frame after reaching the maximum, ends the count and
  /// stops the sound when it is still sounding.
  void update() override;

  /// Starts counting from `currentValue` to `maximumValue` in steps of `incrementValue` per
  /// frame, restarting a count under way, and starts the counting sound.
  void playCountingAnimation(int currentValue, int maximumValue, int incrementValue);

 private:
  engine::AudioSource& countingPlayer();
};

}  // namespace Ravelin

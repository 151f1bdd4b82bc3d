#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"

namespace Ravelin {

/// Animates a wifi-signal icon: fills its image a step per frame, then rests empty for `wait`
/// real seconds, over and over from each enabling to the next disabling. It keeps its pace while
/// the game is paused.
class WifiSignalAnimation : public engine::Component {
 public:
  float fillSpeed = 0.03f;  // fill amount added per frame
  float wait = 0.5f;        // real seconds of rest each time the icon has filled
  engine::Ref<engine::Image> wifiSprite;
  bool isPlayAnimation = false;

  /// Logs "Started" and restarts the animation from an empty icon.
  void onEnable() override;
  /// Stops the animation where it is.
  void onDisable() override;

 private:
  engine::Routine animate();

  engine::RoutineHandle routine_;
};

}  // namespace Ravelin

#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector3.h"
#include "platform/ui/Text.h"

namespace Ravelin {

/// Floats a short text ("+ 1000", "-250") up from its place while it fades out, then hides its
/// object; on being disabled it springs back to its place and opacity for the next show.
class AnimateText : public engine::Component {
 public:
  float moveSpeed = 100.0f;  // rise in UI units per second of scaled frame time
  float alphaValue = 1.0f;   // current opacity; counts down while floating

  /// Shows `animatedString` on the own object (activating it) and starts the float-and-fade
  /// routine. The first show records the place and opacity to come back to.
  void showAnimatedText(std::string animatedString);
  /// Returns the routine that every 0.02 scaled seconds rises and fades by the frame's scaled
  /// delta time, turning the text white, and hides the object once the opacity drops below 0.
  engine::Routine animatedTextIEnumerator();

  /// Puts opacity and position back as recorded at the first show.
  void onDisable() override;

 private:
  engine::Ref<engine::Text> txt;
  float oldAlphaValue = 0.0f;
  engine::Vector3 oldPosition;
  bool recorded_ = false;  // set by the first show; nothing to restore before it
};

}  // namespace Ravelin

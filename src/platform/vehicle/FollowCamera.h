#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {

/// The vehicle package's follow camera. Its object carries the Camera (on itself or a child).
/// For now it only remembers its target; following comes with the drivable vehicle.
class FollowCamera : public Component {
 public:
  /// Returns the vehicle followed; null when none.
  Ref<GameObject> target() const { return target_; }
  void setTarget(Ref<GameObject> target) { target_ = target; }

 private:
  Ref<GameObject> target_;
};

}  // namespace engine

#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace engine {

/// A camera: what it sees (culling mask over the 32 layers) and how far (clip planes, metres).
class Camera : public Component {
 public:
  /// Returns every active and enabled camera, in the order they became so; the first is looked
  /// through.
  static const std::vector<Camera*>& enabledCameras();

  void onEnable() override;
  void onDisable() override;

  /// Returns the bit mask of layers drawn; all layers by default.
  int cullingMask() const { return cullingMask_; }
  void setCullingMask(int mask) { cullingMask_ = mask; }
  /// Returns the far clipping distance in metres.
  float farClipPlane() const { return farClipPlane_; }
  void setFarClipPlane(float metres) { farClipPlane_ = metres; }
  float nearClipPlane() const { return nearClipPlane_; }
  void setNearClipPlane(float metres) { nearClipPlane_ = metres; }
  /// Returns the vertical field of view in degrees.
  float fieldOfView() const { return fieldOfView_; }
  void setFieldOfView(float degrees) { fieldOfView_ = degrees; }

 private:
  int cullingMask_ = -1;
  float farClipPlane_ = 1000.0f;
  float nearClipPlane_ = 0.3f;
  float fieldOfView_ = 60.0f;
};

}  // namespace engine

#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ScreenShotTool;

/// Gives a camera to the screenshot tool's fly camera while the tool's AllowMovement is on.
/// W/A/S/D stop driving at once (the arrows still drive). The components that move the camera
/// (`movers`: a follow camera, a turntable) keep at it until the first fly input, so flying
/// starts from the view the scene gave, then stand aside so they don't overwrite it. With
/// AllowMovement off, or the hand-over gone, the letters drive and the movers move again.
class FlyCameraHandOver : public engine::Component {
 public:
  engine::Ref<ScreenShotTool> tool;
  std::vector<engine::Ref<engine::Component>> movers;

  void start() override;
  void update() override;
  void onDisable() override;

 private:
  void refresh();
  void giveBack();

  bool handedOver_ = false;  // the movers are off because of this
};

#include "tools/FlyCameraHandOver.h"

#include "platform/vehicle/DriverInput.h"
#include "tools/ScreenShotTool.h"

// Also on the first frame, before its physics steps read the driver's input.
void FlyCameraHandOver::start() { refresh(); }

void FlyCameraHandOver::update() { refresh(); }

void FlyCameraHandOver::onDisable() {
  engine::DriverInput::setLetterKeysDrive(true);
  giveBack();
}

void FlyCameraHandOver::refresh() {
  const bool flying = tool && tool->isActiveAndEnabled() && tool->AllowMovement;
  engine::DriverInput::setLetterKeysDrive(!flying);
  if (!flying) {
    giveBack();
    return;
  }
  if (handedOver_ || !ScreenShotTool::flyInputThisFrame()) return;
  // Before the late hooks, so a follow camera doesn't undo this frame's flight.
  for (const auto& mover : movers) {
    if (mover) mover->setEnabled(false);
  }
  handedOver_ = true;
}

void FlyCameraHandOver::giveBack() {
  if (!handedOver_) return;
  for (const auto& mover : movers) {
    if (mover) mover->setEnabled(true);
  }
  handedOver_ = false;
}

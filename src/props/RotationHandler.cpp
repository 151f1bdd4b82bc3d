/*
 * With the defaults, each physics step turns the object 3 degrees about y.
 */
#include "props/RotationHandler.h"

#include "platform/core/Transform.h"

void RotationHandler::fixedUpdate() { startRotation(); }

void RotationHandler::startRotation() {
  transform().rotate(rotationAngle * static_cast<float>(rotationSpeed));
}

/*
 * Scales the turn by frame time: the defaults give 8 degrees per second about y.
 */
#include "props/UtilitiesRotationHandler.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Ravelin::Utilities {

void RotationHandler::update() {
  transform().rotate(rotationAxis * speed * engine::Time::deltaTime());
}

}  // namespace Ravelin::Utilities

/*
 * Copies the fields into RenderSettings on enabling, so later edits need another enable.
 */
#include "platform/render/Atmosphere.h"

#include "platform/render/RenderSettings.h"

namespace engine {

void Atmosphere::onEnable() {
  RenderSettings::setAmbient(ambientSky, ambientGround);
  RenderSettings::setFog(fogStart, fogEnd);
}

}  // namespace engine

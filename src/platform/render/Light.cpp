/*
 * Keeps one file-wide list of enabled lights: onEnable adds the light, onDisable removes it,
 * enabledLights exposes the list.
 */
#include "platform/render/Light.h"

#include "platform/render/EnabledList.h"

namespace engine {
namespace {
EnabledList<Light> g_enabledLights;
}  // namespace

const std::vector<Light*>& Light::enabledLights() { return g_enabledLights.items(); }
void Light::onEnable() { g_enabledLights.add(this); }
void Light::onDisable() { g_enabledLights.remove(this); }

}  // namespace engine

#include "platform/render/Light.h"

#include "platform/render/EnabledList.h"

namespace engine {
namespace {
EnabledList<Light> g_enabled;
}  // namespace

const std::vector<Light*>& Light::enabledLights() { return g_enabled.items(); }
void Light::onEnable() { g_enabled.add(this); }
void Light::onDisable() { g_enabled.remove(this); }

}  // namespace engine

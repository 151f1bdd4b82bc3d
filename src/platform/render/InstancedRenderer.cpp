/*
 * Adds a component to one shared list on enable and removes it on disable; the static accessor
 * returns that same list.
 */
#include "platform/render/InstancedRenderer.h"

#include "platform/render/EnabledList.h"

namespace engine {
namespace {
EnabledList<InstancedRenderer> g_enabled;
}  // namespace

const std::vector<InstancedRenderer*>& InstancedRenderer::enabledRenderers() { return g_enabled.items(); }
void InstancedRenderer::onEnable() { g_enabled.add(this); }
void InstancedRenderer::onDisable() { g_enabled.remove(this); }

}  // namespace engine

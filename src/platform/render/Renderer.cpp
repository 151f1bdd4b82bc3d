/*
 * Keeps one shared list of renderers: onEnable adds the object, onDisable removes it, and
 * enabledRenderers exposes the list by reference.
 */
#include "platform/render/Renderer.h"

#include "platform/render/EnabledList.h"

namespace engine {
namespace {
EnabledList<Renderer> g_enabledRenderers;
}  // namespace

const std::vector<Renderer*>& Renderer::enabledRenderers() { return g_enabledRenderers.items(); }
void Renderer::onEnable() { g_enabledRenderers.add(this); }
void Renderer::onDisable() { g_enabledRenderers.remove(this); }

}  // namespace engine

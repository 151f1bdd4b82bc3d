#include "platform/render/Renderer.h"

#include "platform/render/EnabledList.h"

namespace engine {
namespace {
EnabledList<Renderer> g_enabled;
}  // namespace

const std::vector<Renderer*>& Renderer::enabledRenderers() { return g_enabled.items(); }
void Renderer::onEnable() { g_enabled.add(this); }
void Renderer::onDisable() { g_enabled.remove(this); }

}  // namespace engine

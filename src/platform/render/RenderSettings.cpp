#include "platform/render/RenderSettings.h"

#include "platform/core/RunStatic.h"

namespace engine {
namespace {
RunStatic<std::shared_ptr<Material>> g_skybox;
}  // namespace

std::shared_ptr<Material> RenderSettings::skybox() { return g_skybox.get(); }
void RenderSettings::setSkybox(std::shared_ptr<Material> material) { g_skybox = std::move(material); }

}  // namespace engine

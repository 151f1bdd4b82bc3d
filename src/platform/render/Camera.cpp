#include "platform/render/Camera.h"

#include "platform/render/EnabledList.h"

namespace engine {
namespace {
EnabledList<Camera> g_enabled;
}  // namespace

const std::vector<Camera*>& Camera::enabledCameras() { return g_enabled.items(); }
void Camera::onEnable() { g_enabled.add(this); }
void Camera::onDisable() { g_enabled.remove(this); }

}  // namespace engine

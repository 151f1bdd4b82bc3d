/*
 * Cameras enter and leave one shared list as they are enabled and disabled; enabledCameras()
 * exposes it by reference.
 */
#include "platform/render/Camera.h"

#include "platform/render/EnabledList.h"

namespace engine {
namespace {
EnabledList<Camera> g_enabledCameras;
}  // namespace

const std::vector<Camera*>& Camera::enabledCameras() { return g_enabledCameras.items(); }
void Camera::onEnable() { g_enabledCameras.add(this); }
void Camera::onDisable() { g_enabledCameras.remove(this); }

}  // namespace engine

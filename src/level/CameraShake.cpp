/*
 * Moves a camera by a fading wobble in its local position. Enabled shakes sit in a shared list
 * that kickAll walks; kick sets strength and restarts the clock, and lateUpdate turns both into an
 * offset.
 */
#include "level/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/EnabledList.h"
#include "platform/vehicle/FollowCamera.h"

namespace {
engine::EnabledList<CameraShake> g_shakes;
}  // namespace

void CameraShake::kick(float strength) {
  // Compares with what is left: 0.1 s after a full kick that is e^-0.7, about 0.5, so 0.4 is
  // ignored and 0.6 takes over.
  const float now = strength_ * std::exp(-kDecay * time_);
  if (strength <= now) return;
  strength_ = std::min(strength, 1.0f);
  time_ = 0.0f;
}

void CameraShake::kickAll(float strength) {
  for (CameraShake* shake : g_shakes.items()) shake->kick(strength);
}

void CameraShake::onEnable() { g_shakes.add(this); }

void CameraShake::onDisable() {
  g_shakes.remove(this);
  transform().setLocalPosition(engine::Vector3::zero());
  strength_ = 0.0f;
}

void CameraShake::lateUpdate() {
  const engine::Transform* parent = transform().parent();
  const auto* follow = parent ? parent->gameObject().getComponent<engine::FollowCamera>() : nullptr;
  const bool following = follow && follow->isActiveAndEnabled();
  time_ += engine::Time::deltaTime();
  const float amplitude = following ? kReach * strength_ * std::exp(-kDecay * time_) : 0.0f;
  // Also drops the shake when the follow camera is off, so it doesn't resume later.
  if (amplitude < 1e-3f) strength_ = 0.0f;
  offset_ = strength_ > 0.0f ? amplitude : 0.0f;
  // Two unrelated quick wobbles, sideways and up, so it reads as a jolt and not a sway.
  const float side = std::sin(time_ * 53.0f), up = std::sin(time_ * 41.0f + 1.3f);
  transform().setLocalPosition(engine::Vector3{side * offset_, up * offset_ * 0.7f, 0.0f});
}

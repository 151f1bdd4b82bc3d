#pragma once

// Internal: conversions between the engine's math types and Bullet's. Both use the same
// component layout and Hamilton quaternions, so values map one to one.

#include <LinearMath/btTransform.h>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace engine::physics_detail {

inline btVector3 toBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 fromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion fromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform toBt(Vector3 position, Quaternion rotation) {
  return btTransform(toBt(rotation), toBt(position));
}

}  // namespace engine::physics_detail

#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace engine {

class GameObject;

/// Position, rotation and scale of a GameObject relative to its parent, and the ordered list of
/// its children. World values are derived on request from the parent chain.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  /// Returns the object that owns this transform.
  GameObject& gameObject() const { return *owner_; }

  Vector3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vector3 p);
  Quaternion localRotation() const { return localRotation_; }
  void setLocalRotation(Quaternion q);
  Vector3 localScale() const { return localScale_; }
  void setLocalScale(Vector3 s);
  /// Returns the local rotation as Euler angles in degrees, each in [0, 360).
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  /// Sets the local rotation from Euler angles in degrees (z, then x, then y).
  void setLocalEulerAngles(Vector3 degrees) { setLocalRotation(Quaternion::euler(degrees)); }

  /// Returns the world position in metres.
  Vector3 position() const;
  /// Moves the object so its world position is `p`.
  void setPosition(Vector3 p);
  /// Returns the world rotation.
  Quaternion rotation() const;
  /// Turns the object so its world rotation is `q`.
  void setRotation(Quaternion q);
  /// Returns the world rotation as Euler angles in degrees, each in [0, 360).
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  /// Sets the world rotation from Euler angles in degrees.
  void setEulerAngles(Vector3 degrees) { setRotation(Quaternion::euler(degrees)); }
  /// Returns the world scale (exact for uniform scales and unrotated parents).
  Vector3 lossyScale() const;
  /// Sets world position and rotation together.
  void setPositionAndRotation(Vector3 p, Quaternion q);

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  /// Maps a point from local to world space.
  Vector3 transformPoint(Vector3 local) const;
  /// Maps a point from world to local space.
  Vector3 inverseTransformPoint(Vector3 world) const;
  /// Rotates a direction from local to world space (no scale).
  Vector3 transformDirection(Vector3 local) const { return rotation() * local; }
  /// Moves by `delta` in world space.
  void translate(Vector3 delta) { setPosition(position() + delta); }
  /// Rotates by Euler angles in degrees about the local axes.
  void rotate(Vector3 degrees) { setLocalRotation(localRotation_ * Quaternion::euler(degrees)); }

  /// Returns the parent, or nullptr at the root.
  Transform* parent() const { return parent_; }
  /// Re-parents the object (nullptr: to the root). With `keepWorldPose` the world position,
  /// rotation and (approximately) scale are kept; otherwise the local values are. Refuses (with an
  /// error line) a parent inside its own subtree.
  void setParent(Transform* parent, bool keepWorldPose = true);
  /// Returns the number of direct children.
  int childCount() const { return static_cast<int>(children_.size()); }
  /// Returns the child at `index` in sibling order; nullptr when out of range.
  Transform* child(int index) const;
  /// Returns the position among the parent's children.
  int siblingIndex() const;
  /// Moves the object to `index` among its siblings (clamped).
  void setSiblingIndex(int index);
  /// Finds a descendant by a path of names ("Panel/Button"); nullptr when absent.
  Transform* find(std::string_view path) const;
  /// Returns whether this transform is `other` or below it.
  bool isChildOf(const Transform& other) const;
  /// Returns the root of this hierarchy.
  Transform& root();

  /// Returns a counter bumped by every change of this transform's own local values; physics uses
  /// it to tell game-code moves (teleports) from its own.
  std::uint32_t version() const { return version_; }

 private:
  friend class GameObject;
  friend class Engine;
  void detachFromParent();

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  std::uint32_t version_ = 0;
};

}  // namespace engine

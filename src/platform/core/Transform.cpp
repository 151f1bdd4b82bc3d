/*
 * Keeps an object's pose as local values and works out world values by walking up the parent chain
 * on request, so moving a parent moves its whole subtree. World setters convert their argument
 * into the parent's space and end in the local setters, which bump version_. Each link is stored
 * twice, as parent_ in the child and in the parent's children_, and relinking has to change both.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

void Transform::setLocalPosition(Vector3 p) {
  localPosition_ = p;
  ++version_;
}

void Transform::setLocalRotation(Quaternion q) {
  localRotation_ = q.normalized();
  ++version_;
}

void Transform::setLocalScale(Vector3 s) {
  localScale_ = s;
  ++version_;
}

Vector3 Transform::position() const {
  if (!parent_) return localPosition_;
  return parent_->transformPoint(localPosition_);
}

void Transform::setPosition(Vector3 p) {
  setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
  if (!parent_) return localRotation_;
  return parent_->rotation() * localRotation_;
}

void Transform::setRotation(Quaternion q) {
  // World rotation is parent times local, so the parent's inverse goes on the left; quaternion
  // products do not commute.
  setLocalRotation(parent_ ? parent_->rotation().inverse() * q : q);
}

void Transform::setPositionAndRotation(Vector3 p, Quaternion q) {
  setPosition(p);
  setRotation(q);
}

Vector3 Transform::lossyScale() const {
  if (!parent_) return localScale_;
  return Vector3::scale(parent_->lossyScale(), localScale_);
}

Vector3 Transform::transformPoint(Vector3 local) const {
  Vector3 p = localPosition_ + localRotation_ * Vector3::scale(localScale_, local);
  return parent_ ? parent_->transformPoint(p) : p;
}

// Undoes transformPoint in reverse: ancestors first, then translation, rotation and scale. With no
// parent or rotation, position x 10 and scale 2, local 3 maps to 16, and 16 goes back through 6 to
// 3. A zero scale axis yields 0.
Vector3 Transform::inverseTransformPoint(Vector3 world) const {
  Vector3 p = parent_ ? parent_->inverseTransformPoint(world) : world;
  Vector3 r = localRotation_.inverse() * (p - localPosition_);
  auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
  return {safeDiv(r.x, localScale_.x), safeDiv(r.y, localScale_.y), safeDiv(r.z, localScale_.z)};
}

void Transform::setParent(Transform* parent, bool keepWorldPose) {
  if (parent == parent_) return;
  // isChildOf also counts the transform itself, so becoming its own parent is refused as well; a
  // cycle would make the walks up the chain endless.
  if (parent && parent->isChildOf(*this)) {
    Log::error("Cannot parent '" + owner_->name() + "' under its own descendant '" +
               parent->owner_->name() + "'");
    return;
  }
  // Read before detaching, since these values come through the old parent.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();
  detachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorldPose) {
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y),
                   safeDiv(worldScale.z, ps.z)};
    setRotation(worldRot);
    setPosition(worldPos);
  }
  ++version_;
  owner_->hierarchyChanged();
}

void Transform::detachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  parent_ = nullptr;
}

Transform* Transform::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

int Transform::siblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  // Clamped after the erase, so the index counts the other siblings: in A, B, C moving A to 1
  // gives B, A, C, and 99 puts it last.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

// Goes down one name at a time, taking the first match in sibling order without trying later
// siblings of the same name. An empty path returns this transform.
Transform* Transform::find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_) {
      if (c->owner_->name() == name) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

bool Transform::isChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &other) return true;
  }
  return false;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

}  // namespace engine

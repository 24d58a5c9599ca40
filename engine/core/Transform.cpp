/*
 * Derives world position, rotation and scale from the local values by walking up the parent chain
 * on each call. Nothing is cached, so a parent's change shows at once and the cost grows with
 * depth. The setters convert a world value into the parent's space and store only local fields.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

Vec3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vec3& world) {
  const Transform* p = parent();
  localPosition = p ? p->InverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
  const Transform* p = parent();
  return p ? p->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quat& world) {
  const Transform* p = parent();
  // World is parent times local, so the parent's inverse must stand on the left.
  localRotation = p ? p->rotation().Inverse() * world : world;
}

Vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? Vec3::Scale(p->lossyScale(), localScale) : localScale;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
  return position() + rotation() * Vec3::Scale(lossyScale(), local);
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
  Vec3 scale = lossyScale();
  Vec3 unrotated = rotation().Inverse() * (world - position());
  // An axis scaled to zero is divided by 1, which keeps the result finite.
  auto safe = [](float s) { return s == 0 ? 1.0f : s; };
  return {unrotated.x / safe(scale.x), unrotated.y / safe(scale.y), unrotated.z / safe(scale.z)};
}

void Transform::Translate(const Vec3& delta, bool inWorldSpace) {
  if (inWorldSpace) {
    SetPosition(position() + delta);
  } else {
    // localPosition is in the parent's space, so the delta is turned out of the object's own axes
    // first.
    localPosition += localRotation * delta;
  }
}

void Transform::Rotate(const Vec3& eulerDegrees) { localRotation = localRotation * Quat::Euler(eulerDegrees); }

}  // namespace engine

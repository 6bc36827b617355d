/*
 * Offers flat, two-dimensional access to a scene object's transform, whose position z is reserved
 * for the drawing order, and tracks the objects that currently lock interaction. The position and
 * scale setters carry the old z over, so moving or scaling leaves the depth alone; SetOrder is the
 * one that writes it. Awake takes the order from the z it finds and records the starting angle,
 * scale and position.
 */
#include "sandbox/sandbox_component.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/render/sorting_group.h"
#include "foundation/number_rules.h"

namespace Sandbox {

using engine::Vector2;
using engine::Vector3;

void InteractiveLockers::Add(const engine::Object* key) {
  if (!key || Contains(key)) return;
  // A handle is stored instead of the pointer, so a key destroyed without being removed can still
  // be asked whether it is alive.
  keys_.push_back(key->Handle());
}

void InteractiveLockers::Remove(const engine::Object* key) {
  if (!key) return;
  std::erase(keys_, key->Handle());
}

bool InteractiveLockers::Contains(const engine::Object* key) const {
  return key && std::find(keys_.begin(), keys_.end(), key->Handle()) != keys_.end();
}

bool InteractiveLockers::AnyPresent() const {
  // Handles of destroyed keys may remain in the list but no longer count, so a locker that
  // vanishes does not block interaction for good.
  return std::any_of(keys_.begin(), keys_.end(), [](const engine::ObjectHandle& h) { return h.IsAlive(); });
}

void SandboxComponent::SetOrder(int32_t value) {
  _order = value;
  if (engine::SortingGroup* group = sortingGroup()) group->SetSortingOrder(_order);
  Vector3 p = transform()->LocalPosition();
  // Order 250 gives z -0.25, so a higher order means a smaller z. This is done with or without a
  // sorting group.
  p.z = static_cast<float>(value) / -1000.0f;
  transform()->SetLocalPosition(p);
}

engine::SortingGroup* SandboxComponent::sortingGroup() { return nullptr; }

float SandboxComponent::localEulerAngles() const { return transform()->LocalEulerAngles().z; }

void SandboxComponent::SetLocalEulerAngles(float degrees) {
  Vector3 euler = transform()->LocalEulerAngles();
  euler.z = degrees;
  transform()->SetLocalEulerAngles(euler);
}

Vector2 SandboxComponent::localScale() const {
  const Vector3& s = transform()->LocalScale();
  return {s.x, s.y};
}

void SandboxComponent::SetLocalScale(Vector2 scale) {
  Vector3 s = transform()->LocalScale();
  transform()->SetLocalScale({scale.x, scale.y, s.z});
}

Vector2 SandboxComponent::localPosition() const {
  const Vector3& p = transform()->LocalPosition();
  // Only y is rounded, to 3 decimals, so a y that was just set need not read back exactly; x is
  // returned as stored.
  return {p.x, NumberRules::RoundHalfUpInFloat(p.y, 3)};
}

void SandboxComponent::SetLocalPosition(Vector2 position) {
  Vector3 p = transform()->LocalPosition();
  transform()->SetLocalPosition({position.x, position.y, p.z});
}

// The local position is measured in the parent's space, so the parent's transform converts it and
// the object's own scale and rotation play no part. Without a parent, local and world are the
// same.
Vector2 SandboxComponent::TransformPoint(Vector2 localPosition) const {
  engine::Transform* parent = transform()->Parent();
  if (!parent) return localPosition;
  Vector3 world = parent->TransformPoint({localPosition.x, localPosition.y, 0.0f});
  return {world.x, world.y};
}

Vector2 SandboxComponent::InverseTransformPoint(Vector2 worldPosition) const {
  engine::Transform* parent = transform()->Parent();
  if (!parent) return worldPosition;
  Vector3 local = parent->InverseTransformPoint({worldPosition.x, worldPosition.y, 0.0f});
  return {local.x, local.y};
}

bool SandboxComponent::Interactive() const { return !_interactiveLockers.AnyPresent(); }

void SandboxComponent::Awake() {
  // SetOrder writes z back from the order it is given, so from here on the two agree even if the z
  // found was not an exact step.
  SetOrder(NumberRules::DecimalOrder(transform()->LocalPosition().z));
  _initialLocalEulerAngles = transform()->LocalEulerAngles().z;
  const Vector3& scale = transform()->LocalScale();
  _initialLocalScale = {scale.x, scale.y};
  const Vector3& position = transform()->LocalPosition();
  // Taken straight from the transform, so y is not rounded here as it is in localPosition().
  _initialLocalPosition = {position.x, position.y};
}

}  // namespace Sandbox

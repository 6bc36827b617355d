#pragma once
// The placement of a scene object and its place in the hierarchy: parent, ordered children,
// local position, rotation and scale, and the world placement they make.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

enum class Space { World, Self };

class Transform final : public Component {
 public:
  ~Transform() override;

  Transform* Parent() const { return parent_; }
  // Moves the object under `parent` (none: to the roots of its scene), as the last child. With
  // `worldPositionStays` the world placement is kept and the local one changes; otherwise the
  // local placement is kept. Refused (logged) for the object itself or one of its descendants.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* Root() const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  // The child at `index`, or nullptr (logged) when out of range.
  Transform* GetChild(int index) const;
  // The place among the siblings (the scene's roots for a root object).
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A descendant by name ("Hand") or by a path of names ("Arm/Hand"), inactive ones included.
  Transform* Find(std::string_view path) const;
  // True when this is `ancestor` or lies below it.
  bool IsChildOf(const Transform* ancestor) const;
  // Makes every child a root of the scene, keeping its world placement.
  void DetachChildren();

  const Vector3& LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    Touch();
  }
  const Quaternion& LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q) {
    localRotation_ = q.Normalized();
    Touch();
  }
  const Vector3& LocalScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s) {
    localScale_ = s;
    Touch();
  }
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(const Vector3& degrees) {
    localRotation_ = Quaternion::Euler(degrees);
    Touch();
  }

  // Change stamps, from one counter shared by all transforms: a transform takes a new stamp when
  // its local placement or its parent changes, so a world placement worked out when the counter
  // stood at N is still current while no stamp up the chain is above N.
  uint64_t changeStamp() const { return changeStamp_; }
  // The newest stamp of this transform and its ancestors.
  uint64_t ChainChangeStamp() const;
  // The counter: the newest stamp given so far.
  static uint64_t LatestChangeStamp() { return s_changeCounter; }

  Vector3 Position() const;
  void SetPosition(const Vector3& p);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
  // The world scale, ignoring the shear that rotated non-uniform parents give.
  Vector3 LossyScale() const;
  Vector3 Right() const { return Rotation() * Vector3::Right(); }
  Vector3 Up() const { return Rotation() * Vector3::Up(); }
  Vector3 Forward() const { return Rotation() * Vector3::Forward(); }

  Matrix4x4 LocalToWorldMatrix() const;
  Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
  // Local point to world point and back.
  Vector3 TransformPoint(const Vector3& p) const { return LocalToWorldMatrix().MultiplyPoint3x4(p); }
  Vector3 InverseTransformPoint(const Vector3& p) const { return WorldToLocalMatrix().MultiplyPoint3x4(p); }
  // Directions turn only; vectors also scale.
  Vector3 TransformDirection(const Vector3& d) const { return Rotation() * d; }
  Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(Rotation()) * d; }
  Vector3 TransformVector(const Vector3& v) const { return LocalToWorldMatrix().MultiplyVector(v); }
  Vector3 InverseTransformVector(const Vector3& v) const { return WorldToLocalMatrix().MultiplyVector(v); }

  void Translate(const Vector3& delta, Space relativeTo = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);

  template <class V>
  void VisitFields(V& v) {
    // The visit may write the fields.
    Touch();
    v("localPosition", localPosition_);
    v("localRotation", localRotation_);
    v("localScale", localScale_);
  }

 private:
  friend class GameObject;
  friend struct detail::World;
  Transform() = default;
  // The children of the parent, or the roots of the scene.
  std::vector<std::unique_ptr<GameObject>>* Siblings() const;

  Transform* parent_ = nullptr;
  // The child objects are owned through their parent's transform; roots by their scene.
  std::vector<std::unique_ptr<GameObject>> children_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::One();
  uint64_t changeStamp_ = 0;
  static inline uint64_t s_changeCounter = 0;

  void Touch() { changeStamp_ = ++s_changeCounter; }
};

}  // namespace engine

#include "engine/core/game_object.h"

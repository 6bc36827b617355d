/*
 * Maintains the parent links, sibling order and local placement of scene objects, and works out
 * world placement on request by walking up the parents. World-space setters convert their argument
 * into the parent's space, store it as a local value and take a new change stamp. Reparenting
 * passes ownership through World::Detach and World::Attach, and Attach refreshes activation, so
 * game hooks can run before SetParent returns.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

using detail::World;

Transform::~Transform() {
  // Children go last to first, so that no child outlives a younger sibling's destructor.
  while (!children_.empty()) children_.pop_back();
}

namespace {

// A parent flattened to zero on an axis leaves no local scale that could give the wanted world
// scale, so the caller's fallback is used for that axis.
float SafeDivide(float value, float by, float fallback) { return by != 0.0f ? value / by : fallback; }

}  // namespace

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  GameObject* go = gameObject();
  // Naming the current parent changes nothing, so it does not move the object to the end of its
  // siblings either.
  if (!go->IsAlive() || go->destroying_ || parent == parent_) return;
  if (parent && (!parent->IsAlive() || parent->gameObject()->destroying_)) {
    Log::Error(Tagged("Transform", "cannot move '" + Name() + "' under a destroyed object"));
    return;
  }
  // IsChildOf counts the object itself, so this covers both cases in the message. A cycle would
  // make every walk up the parents endless.
  if (parent && parent->IsChildOf(this)) {
    Log::Error(Tagged("Transform", "cannot move '" + Name() + "' under itself or one of its descendants"));
    return;
  }
  if (worldPositionStays) {
    // The new local placement is worked out first, so that hooks woken by the move see the final one.
    Vector3 position = Position();
    Quaternion rotation = Rotation();
    Vector3 scale = LossyScale();
    if (parent) {
      Vector3 parentScale = parent->LossyScale();
      // With an unrotated parent at x = 10 and scale 2, a world x of 14 becomes a local x of 2.
      localPosition_ = parent->InverseTransformPoint(position);
      localRotation_ = (Quaternion::Inverse(parent->Rotation()) * rotation).Normalized();
      // A world scale of 6 under a parent scale of 2 gives 3; where the parent's scale is 0 the
      // old local value stays.
      localScale_ = {SafeDivide(scale.x, parentScale.x, localScale_.x),
                     SafeDivide(scale.y, parentScale.y, localScale_.y),
                     SafeDivide(scale.z, parentScale.z, localScale_.z)};
    } else {
      localPosition_ = position;
      localRotation_ = rotation;
      localScale_ = scale;
    }
  }
  // A new root stays in the scene it was in; under a parent, Attach takes the parent's scene
  // instead.
  detail::SceneData* scene = go->scene_;
  std::unique_ptr<GameObject> owned = World::Detach(go);
  if (!owned) return;
  World::Attach(std::move(owned), parent, parent ? nullptr : scene);
  Touch();
}

// A moved ancestor stamps only itself, so the change is found by looking up the chain: stamps 5, 9
// and 7 from here to the root give 9.
uint64_t Transform::ChainChangeStamp() const {
  uint64_t newest = changeStamp_;
  for (const Transform* t = parent_; t; t = t->parent_) newest = std::max(newest, t->changeStamp_);
  return newest;
}

Transform* Transform::Root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
  ENGINE_FAIL_COND_V_MSG(
      index < 0 || index >= ChildCount(), nullptr,
      Tagged("Transform", "child index " + std::to_string(index) + " is out of range for '" + Name() + "'"));
  return children_[static_cast<size_t>(index)]->transform();
}

// Gives nullptr for an object with neither parent nor scene, which no list holds; callers must
// check.
std::vector<std::unique_ptr<GameObject>>* Transform::Siblings() const {
  if (parent_) return &parent_->children_;
  detail::SceneData* scene = gameObject()->scene_;
  return scene ? &scene->roots : nullptr;
}

int Transform::GetSiblingIndex() const {
  const GameObject* go = gameObject();
  const std::vector<std::unique_ptr<GameObject>>* siblings = Siblings();
  if (!siblings) return 0;
  for (size_t i = 0; i < siblings->size(); ++i)
    if ((*siblings)[i].get() == go) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  std::vector<std::unique_ptr<GameObject>>* siblings = Siblings();
  if (!siblings || siblings->empty()) return;
  size_t from = static_cast<size_t>(GetSiblingIndex());
  // Out-of-range places are clamped: -1 becomes 0, and a place past the end becomes the last one.
  size_t to = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(siblings->size()) - 1));
  if (from == to) return;
  auto first = siblings->begin();
  // Rotating shifts only the objects between the two places and keeps their order. In [a b c d],
  // moving 1 to 3 gives [a c d b], and moving 3 to 1 gives [a d b c].
  if (from < to) {
    std::rotate(first + static_cast<std::ptrdiff_t>(from), first + static_cast<std::ptrdiff_t>(from) + 1,
                first + static_cast<std::ptrdiff_t>(to) + 1);
  } else {
    std::rotate(first + static_cast<std::ptrdiff_t>(to), first + static_cast<std::ptrdiff_t>(from),
                first + static_cast<std::ptrdiff_t>(from) + 1);
  }
}

// The index only has to lie past the end, since SetSiblingIndex clamps it.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(std::string_view path) const {
  if (path.empty()) return nullptr;
  const Transform* current = this;
  // Each name is matched against the direct children of the object reached so far. The first match
  // in sibling order is taken without backtracking: if the first of two children named Arm has no
  // Hand, "Arm/Hand" gives nullptr even when the second has one.
  while (current) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const std::unique_ptr<GameObject>& child : current->children_) {
      if (child->Name() == name) {
        next = child->transform();
        break;
      }
    }
    current = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

void Transform::DetachChildren() {
  // SetParent removes each child from children_, so the loop that moves them needs its own list.
  std::vector<Transform*> children;
  for (const std::unique_ptr<GameObject>& child : children_) children.push_back(child->transform());
  for (Transform* child : children) child->SetParent(nullptr, true);
}

Vector3 Transform::Position() const {
  // The object's own rotation and scale do not move its origin, so only the parent's matrix is
  // applied.
  return parent_ ? parent_->LocalToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  Touch();
}

Quaternion Transform::Rotation() const {
  return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
  // World rotation is the parent's times the local one, so the inverse of the parent's goes on the
  // left to undo it.
  localRotation_ = parent_ ? (Quaternion::Inverse(parent_->Rotation()) * q).Normalized() : q.Normalized();
  Touch();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  SetPosition(p);
  SetRotation(q);
}

Vector3 Transform::LossyScale() const {
  return parent_ ? Vector3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  // The parent's matrix stands on the left, so a point passes through the local placement first.
  return parent_ ? parent_->LocalToWorldMatrix() * local : local;
}

void Transform::Translate(const Vector3& delta, Space relativeTo) {
  // TransformDirection turns without scaling, so a Self move of 1 covers one world unit even under
  // a scaled parent.
  SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
  Quaternion turn = Quaternion::Euler(eulerDegrees);
  if (relativeTo == Space::Self) {
    // Multiplying on the right turns about the object's own axes; the World branch multiplies on
    // the left to turn about the world's.
    localRotation_ = (localRotation_ * turn).Normalized();
    Touch();
  } else {
    SetRotation(turn * Rotation());
  }
}

}  // namespace engine

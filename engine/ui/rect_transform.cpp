/*
 * Computes a UI rectangle from its parent's and keeps its anchored position in step with the
 * transform's local position. Sizes are worked out afresh up the parent chain on each rect() call,
 * while positions are reconciled in Sync, which compares the present state with what the last sync
 * saw. Setters sync, change a value and sync again; a changed rectangle passes the sync on to its
 * children.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>
#include <vector>

#include "engine/core/transform.h"

namespace engine {
namespace {

// Exact: a change of any bit is a change.
bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

}  // namespace

Rect RectTransform::ParentRect() const {
  Transform* parent = transform()->Parent();
  RectTransform* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
  return parentRect ? parentRect->rect() : Rect();
}

Rect RectTransform::rect() const {
  Rect parent = ParentRect();
  // With a parent 200 wide, anchors at 0.25 and 0.75 and a size delta of 10, the width is 200 *
  // 0.5 + 10 = 110; a pivot of 0.5 then puts the left edge at -55.
  Vector2 size = Vector2::Scale(parent.Size(), anchorMax_ - anchorMin_) + sizeDelta_;
  Vector2 corner = -Vector2::Scale(pivot_, size);
  return {corner.x, corner.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
  Rect parent = ParentRect();
  Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
  return parent.Position() + Vector2::Scale(anchor, parent.Size());
}

void RectTransform::Sync() const {
  Transform* t = transform();
  Vector3 local3 = t->LocalPosition();
  Vector2 local(local3.x, local3.y);
  Vector2 reference = AnchorReference();
  bool place = false;
  if (!synced_) {
    if (std::isnan(anchoredPosition_.x))
      anchoredPosition_ = local - reference;
    else
      place = true;
  } else if (!Same(local, syncedLocal_)) {
    // The transform was moved directly: its placement wins.
    anchoredPosition_ = local - reference;
  } else if (!Same(reference, syncedReference_)) {
    // The parent's rectangle changed: the anchored position stays and the element moves.
    place = true;
  }
  if (place) {
    local = reference + anchoredPosition_;
    // Only x and y are laid out; the transform keeps its own z.
    t->SetLocalPosition({local.x, local.y, local3.z});
  }
  syncedLocal_ = local;
  syncedReference_ = reference;
  bool firstSync = !synced_;
  synced_ = true;
  Rect now = rect();
  // An unchanged rectangle stops the descent here, so merely moving an element does not sync its
  // whole subtree.
  if (firstSync || !(now == syncedRect_)) {
    syncedRect_ = now;
    SyncChildren();
  }
}

void RectTransform::SyncChildren() const {
  Transform* t = transform();
  for (int i = 0; i < t->ChildCount(); ++i)
    if (RectTransform* child = t->GetChild(i)->GetComponent<RectTransform>()) child->Sync();
}

template <class Change>
void RectTransform::ChangeLayout(Change change) {
  // Takes in any direct move of the transform first; otherwise the second Sync would see that move
  // and let it override the anchored position.
  Sync();
  Vector2 keep = anchoredPosition_;
  change();
  anchoredPosition_ = keep;
  // NaN equals nothing, so the next Sync finds the reference changed and places the transform,
  // even where the reference point comes out the same.
  syncedReference_ = Vector2(std::numeric_limits<float>::quiet_NaN(), 0.0f);
  Sync();
}

void RectTransform::SetAnchorMin(Vector2 anchorMin) {
  ChangeLayout([&] { anchorMin_ = anchorMin; });
}

void RectTransform::SetAnchorMax(Vector2 anchorMax) {
  ChangeLayout([&] { anchorMax_ = anchorMax; });
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
  ChangeLayout([&] { sizeDelta_ = sizeDelta; });
}

void RectTransform::SetPivot(Vector2 pivot) {
  ChangeLayout([&] { pivot_ = pivot; });
}

Vector2 RectTransform::AnchoredPosition() const {
  Sync();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 anchoredPosition) {
  Sync();
  anchoredPosition_ = anchoredPosition;
  syncedReference_ = Vector2(std::numeric_limits<float>::quiet_NaN(), 0.0f);
  Sync();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  Rect r = rect();
  float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
  return {Vector3(x0, y0, 0.0f), Vector3(x0, y1, 0.0f), Vector3(x1, y1, 0.0f), Vector3(x1, y0, 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  // Has to run before the matrix is read, or the corners could use a stale local position.
  ForceUpdateRectTransforms();
  std::array<Vector3, 4> corners = GetLocalCorners();
  Matrix4x4 toWorld = transform()->LocalToWorldMatrix();
  for (Vector3& c : corners) c = toWorld.MultiplyPoint3x4(c);
  return corners;
}

void RectTransform::ForceUpdateRectTransforms() const {
  std::vector<const RectTransform*> chain;
  for (Transform* t = transform(); t; t = t->Parent())
    if (const RectTransform* r = t->GetComponent<RectTransform>()) chain.push_back(r);
  // Goes from the topmost ancestor down, since each rectangle is placed against its parent's.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Sync();
}

}  // namespace engine

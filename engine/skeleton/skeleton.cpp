/*
 * Builds a live skeleton from shared SkeletonData and turns its local pose into world matrices.
 * Setup-pose and skin calls fill the local values, constraint mixes, slot attachments and drawing
 * order. UpdateWorldTransform then places the bones, lets the IK constraints turn theirs and lets
 * the transform constraints adjust the resulting matrices. Constraints write world values and
 * leave the local pose alone, so each update starts again from the same local pose. The code
 * relies on a parent standing before its children in bones_, and on bones being built before the
 * slots and constraints that point to them.
 */
#include "engine/skeleton/skeleton.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/math/mathf.h"

namespace engine {

namespace {

constexpr std::string_view kTag = "Skeleton";
constexpr float kDegRad = 3.14159265358979f / 180.0f;
constexpr float kRadDeg = 180.0f / 3.14159265358979f;

// Brings an angle into [-180, 180), so a turn takes the short way round. fmod keeps the sign of
// its input, hence the added turn for negatives: -200 gives -20, then 340, then 160. An input of
// 180 comes out as -180.
float WrapDegrees(float angle) {
  angle = std::fmod(angle + 180.0f, 360.0f);
  if (angle < 0) angle += 360.0f;
  return angle - 180.0f;
}

// The sign that turns a world rotation into the bone's local one: negative under a mirroring parent.
float ParentSign(const Bone& bone) {
  const Bone* p = bone.parent();
  // A root bone has the skeleton's scale in place of a parent matrix. One negative scale mirrors;
  // two negative scales cancel out and give 1.
  if (!p) return bone.skeleton().scaleX * bone.skeleton().scaleY < 0 ? -1.0f : 1.0f;
  return p->a * p->d - p->b * p->c < 0 ? -1.0f : 1.0f;
}

}  // namespace

// ---- Bone ------------------------------------------------------------------------------------

Bone::Bone(const BoneData& data, Skeleton& skeleton, Bone* parent) : data_(data), skeleton_(skeleton), parent_(parent) {
  SetName(data.name);
  // Registers with the parent by raw pointer, so a bone must stay at its address once constructed.
  if (parent_) parent_->children_.push_back(this);
  SetToSetupPose();
}

void Bone::SetToSetupPose() {
  x = data_.x;
  y = data_.y;
  rotation = data_.rotation;
  scaleX = data_.scaleX;
  scaleY = data_.scaleY;
  shearX = data_.shearX;
  shearY = data_.shearY;
}

void Bone::UpdateWorldTransform() { UpdateWorldTransformWith(x, y, rotation, scaleX, scaleY, shearX, shearY); }

// Takes the local pose as arguments so that IK can try another rotation without overwriting the
// stored one. The next plain UpdateWorldTransform therefore drops the IK turn.
void Bone::UpdateWorldTransformWith(float lx, float ly, float lrotation, float lscaleX, float lscaleY, float lshearX,
                                    float lshearY) {
  const float rotationX = (lrotation + lshearX) * kDegRad;
  // The y axis is a quarter turn ahead of x, and each axis has its own shear. The columns (a, c)
  // and (b, d) are the x and y axes: rotation 90 at scale 1 gives (0, 1) and (-1, 0).
  const float rotationY = (lrotation + 90.0f + lshearY) * kDegRad;
  const float la = std::cos(rotationX) * lscaleX, lb = std::cos(rotationY) * lscaleY;
  const float lc = std::sin(rotationX) * lscaleX, ld = std::sin(rotationY) * lscaleY;
  // The skeleton's position and scale enter only at bones without a parent; the others inherit
  // them through the parent's matrix.
  if (!parent_) {
    const float sx = skeleton_.scaleX, sy = skeleton_.scaleY;
    a = la * sx;
    b = lb * sx;
    c = lc * sy;
    d = ld * sy;
    worldX = lx * sx + skeleton_.x;
    worldY = ly * sy + skeleton_.y;
    return;
  }
  // The parent's world transform must already be up to date, because it is read here and not
  // recomputed.
  const Bone& p = *parent_;
  worldX = p.a * lx + p.b * ly + p.worldX;
  worldY = p.c * lx + p.d * ly + p.worldY;
  a = p.a * la + p.b * lc;
  b = p.a * lb + p.b * ld;
  c = p.c * la + p.d * lc;
  d = p.c * lb + p.d * ld;
}

// Multiplies by the inverse of the 2x2 matrix after removing the origin. With a = d = 2, b = c = 0
// and origin (10, 0), world (14, 6) gives local (2, 3).
Vector2 Bone::WorldToLocal(Vector2 world) const {
  const float det = a * d - b * c;
  // A bone scaled to nothing on an axis has no inverse; the zero vector stands in for the result
  // and avoids dividing by zero.
  if (std::abs(det) < 1e-12f) return Vector2::Zero();
  const float inv = 1.0f / det, wx = world.x - worldX, wy = world.y - worldY;
  return {(wx * d - wy * b) * inv, (wy * a - wx * c) * inv};
}

Vector2 Bone::LocalToWorld(Vector2 local) const {
  return {local.x * a + local.y * b + worldX, local.x * c + local.y * d + worldY};
}

// Angle of the world x axis in degrees, so shearX and the effects of parents are included.
float Bone::WorldRotationX() const { return std::atan2(c, a) * kRadDeg; }
float Bone::WorldScaleX() const { return std::sqrt(a * a + c * c); }
float Bone::WorldScaleY() const { return std::sqrt(b * b + d * d); }

// ---- Slot ------------------------------------------------------------------------------------

Slot::Slot(const SlotData& data, Bone& bone) : data_(data), bone_(bone) {
  SetName(data.name);
  color = data.color;
}

void Slot::SetAttachment(std::shared_ptr<Attachment> attachment) {
  // Setting the same attachment again keeps the current deform.
  if (attachment == attachment_) return;
  attachment_ = std::move(attachment);
  // The offsets belong to the vertices of the attachment that was just replaced and would not fit
  // another mesh.
  deform.clear();
}

void Slot::SetToSetupPose() {
  color = data_.color;
  // A slot without a setup attachment is emptied; a name that neither skin resolves also empties
  // it, since the lookup then gives null.
  if (data_.attachmentName.empty())
    SetAttachment(nullptr);
  else
    SetAttachment(skeleton().GetAttachment(data_.index, data_.attachmentName));
}

// ---- IK --------------------------------------------------------------------------------------

IkConstraint::IkConstraint(const IkConstraintData& data, Skeleton& skeleton) : data_(data) {
  SetName(data.name);
  // The indices must lie within the skeleton's bones, as operator[] does no range check. For a
  // chain of two, the parent comes first and the child second.
  for (int index : data.bones) bones_.push_back(skeleton.bones()[static_cast<size_t>(index)].get());
  target_ = skeleton.bones()[static_cast<size_t>(data.target)].get();
  SetToSetupPose();
}

void IkConstraint::SetToSetupPose() {
  mix = data_.mix;
  bendDirection = data_.bendDirection;
}

void IkConstraint::Apply() {
  // With no mix the bones keep the world transforms they have.
  if (mix <= 0 || bones_.empty()) return;
  if (bones_.size() == 1)
    Apply(*bones_[0], target_->worldX, target_->worldY, mix);
  else
    Apply(*bones_[0], *bones_[1], target_->worldX, target_->worldY, bendDirection, mix);
}

void IkConstraint::Apply(Bone& bone, float targetX, float targetY, float alpha) {
  const float dx = targetX - bone.worldX, dy = targetY - bone.worldY;
  // A target on the bone's own origin gives no direction to turn to.
  if (dx * dx + dy * dy < 1e-12f) return;
  // The turn is measured in world space, then its sign is fitted to the parent's. A bone at 170
  // degrees with its target at -170 differs by -340, which wraps to a turn of 20.
  const float turn = WrapDegrees(std::atan2(dy, dx) * kRadDeg - bone.WorldRotationX()) * ParentSign(bone);
  bone.UpdateWorldTransformWith(bone.x, bone.y, bone.rotation + turn * alpha, bone.scaleX, bone.scaleY, bone.shearX,
                                bone.shearY);
}

void IkConstraint::Apply(Bone& parent, Bone& child, float targetX, float targetY, int bendDir, float alpha) {
  // The child's joint sits at its world origin; its tip lies its length along its x axis.
  const float l1 = std::hypot(child.worldX - parent.worldX, child.worldY - parent.worldY);
  // The data's length is unscaled, so the world scale brings it into the same space as l1 and the
  // target distance.
  const float l2 = child.data().length * child.WorldScaleX();
  const float tx = targetX - parent.worldX, ty = targetY - parent.worldY;
  float dist = std::hypot(tx, ty);
  // A zero l1 or distance would make the law of cosines divide by zero, so the parent alone is
  // aimed. The child is re-placed here because UpdateBelow skips the last bone of the chain.
  if (l1 < 1e-6f || dist < 1e-6f) {
    Apply(parent, targetX, targetY, alpha);
    child.UpdateWorldTransform();
    return;
  }
  // Keeps the triangle possible. With lengths 3 and 4, a target at 10 is treated as 7, which makes
  // the cosine 1 and the chain straight; a target nearer than 1 is treated as 1.
  dist = Mathf::Clamp(dist, std::abs(l1 - l2), l1 + l2);
  // Law of cosines: the angle at the parent between the target and the joint.
  const float cosA = Mathf::Clamp((l1 * l1 + dist * dist - l2 * l2) / (2.0f * l1 * dist), -1.0f, 1.0f);
  // The bend direction picks the side of the target line on which the joint lies. With lengths 3
  // and 4 and a target 5 away, the cosine is 18 / 30 = 0.6, so the joint direction is about 53
  // degrees off that line.
  const float jointAngle = std::atan2(ty, tx) * kRadDeg + (bendDir >= 0 ? 1.0f : -1.0f) * std::acos(cosA) * kRadDeg;
  // Uses the direction to the child's joint, not the parent's x axis, since the child may sit off
  // that axis.
  const float currentJoint = std::atan2(child.worldY - parent.worldY, child.worldX - parent.worldX) * kRadDeg;
  const float parentTurn = WrapDegrees(jointAngle - currentJoint) * ParentSign(parent);
  parent.UpdateWorldTransformWith(parent.x, parent.y, parent.rotation + parentTurn * alpha, parent.scaleX,
                                  parent.scaleY, parent.shearX, parent.shearY);
  // The parent's turn has moved the joint, and the child's aim below starts from the joint's new
  // place.
  child.UpdateWorldTransform();
  Apply(child, targetX, targetY, alpha);
}

// ---- Transform and path constraints -----------------------------------------------------------

TransformConstraint::TransformConstraint(const TransformConstraintData& data, Skeleton& skeleton) : data_(data) {
  SetName(data.name);
  for (int index : data.bones) bones_.push_back(skeleton.bones()[static_cast<size_t>(index)].get());
  target_ = skeleton.bones()[static_cast<size_t>(data.target)].get();
  SetToSetupPose();
}

void TransformConstraint::SetToSetupPose() {
  mixRotate = data_.mixRotate;
  mixX = data_.mixX;
  mixY = data_.mixY;
  mixScaleX = data_.mixScaleX;
  mixScaleY = data_.mixScaleY;
  mixShearY = data_.mixShearY;
}

namespace {
// Corrects by a single turn, enough for inputs within three pi either side of zero.
float WrapRadians(float r) {
  if (r > Mathf::PI) return r - 2.0f * Mathf::PI;
  if (r < -Mathf::PI) return r + 2.0f * Mathf::PI;
  return r;
}
}  // namespace

// Edits the world matrices in place, in the order rotate, move, scale, shear; each part works on
// what the parts before it left.
void TransformConstraint::Apply() {
  const Bone& t = *target_;
  // A mirrored target turns the other way.
  const float reflect = t.a * t.d - t.b * t.c > 0 ? kDegRad : -kDegRad;
  // The offsets are stored in degrees; reflect converts them to radians and gives them the
  // target's handedness.
  const float offsetRotation = data_.offsetRotation * reflect, offsetShearY = data_.offsetShearY * reflect;
  for (Bone* bone : bones_) {
    if (mixRotate != 0) {
      // Wrapping comes before the mix, so a partial mix goes part of the short way.
      const float r = WrapRadians(std::atan2(t.c, t.a) - std::atan2(bone->c, bone->a) + offsetRotation) * mixRotate;
      const float cos = std::cos(r), sin = std::sin(r);
      // Copies are needed because a and b are overwritten before c and d are computed from them.
      // Turning both axes by the same angle keeps scale and shear.
      const float a = bone->a, b = bone->b, c = bone->c, d = bone->d;
      bone->a = cos * a - sin * c;
      bone->b = cos * b - sin * d;
      bone->c = sin * a + cos * c;
      bone->d = sin * b + cos * d;
    }
    if (mixX != 0 || mixY != 0) {
      // The offset is in the target's local space, so it turns and scales with the target.
      const Vector2 p = t.LocalToWorld({data_.offsetX, data_.offsetY});
      bone->worldX += (p.x - bone->worldX) * mixX;
      bone->worldY += (p.y - bone->worldY) * mixY;
    }
    if (mixScaleX != 0) {
      const float s = std::hypot(bone->a, bone->c);
      if (s > 1e-5f) {
        // k rescales the axis without changing its direction. With length 2, target length 4, no
        // offset and mix 0.5, k is 3 / 2 and the new length 3.
        const float k = (s + (std::hypot(t.a, t.c) - s + data_.offsetScaleX) * mixScaleX) / s;
        bone->a *= k;
        bone->c *= k;
      }
    }
    if (mixScaleY != 0) {
      const float s = std::hypot(bone->b, bone->d);
      if (s > 1e-5f) {
        const float k = (s + (std::hypot(t.b, t.d) - s + data_.offsetScaleY) * mixScaleY) / s;
        bone->b *= k;
        bone->d *= k;
      }
    }
    if (mixShearY > 0) {
      const float by = std::atan2(bone->d, bone->b);
      // Compares the angle between the two axes on the target with the same angle on the bone, so
      // a plain difference in rotation does not count as shear.
      const float r = WrapRadians(std::atan2(t.d, t.b) - std::atan2(t.c, t.a) - (by - std::atan2(bone->c, bone->a)));
      const float angle = by + (r + offsetShearY) * mixShearY;
      // The length is taken before b and d are rewritten, so the shear changes the y axis's
      // direction but not its scale.
      const float s = std::hypot(bone->b, bone->d);
      bone->b = std::cos(angle) * s;
      bone->d = std::sin(angle) * s;
    }
  }
}

PathConstraint::PathConstraint(const PathConstraintData& data, Skeleton& skeleton) : data_(data) {
  SetName(data.name);
  for (int index : data.bones) bones_.push_back(skeleton.bones()[static_cast<size_t>(index)].get());
  SetToSetupPose();
}

void PathConstraint::SetToSetupPose() {
  mixRotate = data_.mixRotate;
  mixX = data_.mixX;
  mixY = data_.mixY;
}

// ---- Skeleton --------------------------------------------------------------------------------

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  // A parent index must refer to an earlier entry, because the parent is looked up among the bones
  // already made. Bones are held by unique_ptr, so growing the vector leaves the raw pointers to
  // them valid.
  for (const BoneData& bd : data_->bones) {
    Bone* parent = bd.parent >= 0 ? bones_[static_cast<size_t>(bd.parent)].get() : nullptr;
    bones_.push_back(std::make_unique<Bone>(bd, *this, parent));
  }
  for (const SlotData& sd : data_->slots) {
    slots_.push_back(std::make_unique<Slot>(sd, *bones_[static_cast<size_t>(sd.bone)]));
    drawOrder_.push_back(slots_.back().get());
  }
  for (const IkConstraintData& id : data_->ikConstraints) ikConstraints_.push_back(std::make_unique<IkConstraint>(id, *this));
  for (const TransformConstraintData& td : data_->transformConstraints)
    transformConstraints_.push_back(std::make_unique<TransformConstraint>(td, *this));
  for (const PathConstraintData& pd : data_->pathConstraints)
    pathConstraints_.push_back(std::make_unique<PathConstraint>(pd, *this));
  // No skin is installed yet, so the setup attachments come from the default skin.
  SetSlotsToSetupPose();
}

// Linear search; with duplicate names the first one wins.
Bone* Skeleton::FindBone(std::string_view name) const {
  for (const auto& b : bones_)
    if (b->data().name == name) return b.get();
  return nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) const {
  for (const auto& s : slots_)
    if (s->data().name == name) return s.get();
  return nullptr;
}

int Skeleton::FindSlotIndex(std::string_view name) const {
  Slot* s = FindSlot(name);
  return s ? s->data().index : -1;
}

IkConstraint* Skeleton::FindIkConstraint(std::string_view name) const {
  for (const auto& c : ikConstraints_)
    if (c->data().name == name) return c.get();
  return nullptr;
}

TransformConstraint* Skeleton::FindTransformConstraint(std::string_view name) const {
  for (const auto& c : transformConstraints_)
    if (c->data().name == name) return c.get();
  return nullptr;
}

PathConstraint* Skeleton::FindPathConstraint(std::string_view name) const {
  for (const auto& c : pathConstraints_)
    if (c->data().name == name) return c.get();
  return nullptr;
}

bool Skeleton::SetSkin(std::string_view skinName) {
  std::shared_ptr<Skin> found = data_->FindSkinShared(skinName);
  // An unknown name leaves the current skin and the slots as they were.
  ENGINE_FAIL_COND_V_MSG(!found, false, kTag, "no skin '" + std::string(skinName) + "'");
  SetSkin(found);
  return true;
}

void Skeleton::SetSkin(std::shared_ptr<Skin> newSkin) {
  // Installing the current skin again does not touch the slots. A null skin passes on to the end
  // and clears skin_, while the slots keep what they show.
  if (newSkin == skin_) return;
  if (newSkin) {
    if (skin_) {
      // Slots showing the old skin's attachment take the new skin's of the same name.
      for (const Skin::Entry& e : skin_->Entries()) {
        if (e.slotIndex < 0 || e.slotIndex >= static_cast<int>(slots_.size())) continue;
        Slot& slot = *slots_[static_cast<size_t>(e.slotIndex)];
        // Compares the attachment itself, so a slot that was switched to something else is left
        // alone.
        if (slot.attachment() != e.attachment.get()) continue;
        if (std::shared_ptr<Attachment> next = newSkin->GetAttachmentShared(e.slotIndex, e.name))
          slot.SetAttachment(std::move(next));
      }
    } else {
      for (const auto& slot : slots_) {
        const std::string& name = slot->data().attachmentName;
        if (name.empty()) continue;
        // Asks the new skin directly, since skin_ is not replaced until the end. A slot the new
        // skin has nothing for keeps its attachment.
        if (std::shared_ptr<Attachment> a = newSkin->GetAttachmentShared(slot->data().index, name))
          slot->SetAttachment(std::move(a));
      }
    }
  }
  skin_ = std::move(newSkin);
}

std::shared_ptr<Attachment> Skeleton::GetAttachment(int slotIndex, std::string_view attachmentName) const {
  if (skin_)
    if (std::shared_ptr<Attachment> a = skin_->GetAttachmentShared(slotIndex, attachmentName)) return a;
  return data_->defaultSkin ? data_->defaultSkin->GetAttachmentShared(slotIndex, attachmentName) : nullptr;
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
  Slot* slot = FindSlot(slotName);
  ENGINE_FAIL_COND_V_MSG(!slot, false, kTag, "no slot '" + std::string(slotName) + "'");
  // An empty name is a request to hide the slot and counts as success.
  if (attachmentName.empty()) {
    slot->SetAttachment(nullptr);
    return true;
  }
  std::shared_ptr<Attachment> a = GetAttachment(slot->data().index, attachmentName);
  ENGINE_FAIL_COND_V_MSG(!a, false, kTag,
                         "no attachment '" + std::string(attachmentName) + "' for slot '" + std::string(slotName) + "'");
  slot->SetAttachment(std::move(a));
  return true;
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

// Also restores the constraints' mixes and the IK bend directions, which animation may have
// changed.
void Skeleton::SetBonesToSetupPose() {
  for (const auto& b : bones_) b->SetToSetupPose();
  for (const auto& c : ikConstraints_) c->SetToSetupPose();
  for (const auto& c : transformConstraints_) c->SetToSetupPose();
  for (const auto& c : pathConstraints_) c->SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
  // Rebuilding the list from slots_ undoes any reordering.
  drawOrder_.clear();
  for (const auto& s : slots_) {
    drawOrder_.push_back(s.get());
    s->SetToSetupPose();
  }
}

void Skeleton::UpdateWorldTransform() {
  for (const auto& b : bones_) b->UpdateWorldTransform();
  // Each constraint turns its bones after everything it reads is placed; the bones below a
  // turned one follow it.
  for (const auto& c : ikConstraints_) {
    // Matches the early return in Apply: if nothing turned, the bones below need no new placement.
    if (c->mix <= 0 || c->bones().empty()) continue;
    c->Apply();
    UpdateBelow(c->bones().front(), c->bones().back());
  }
  for (const auto& c : transformConstraints_) {
    c->Apply();
    // With the same bone as top and last, the bone keeps its adjusted matrix while its descendants
    // are recomputed from it.
    for (const Bone* bone : c->bones()) UpdateBelow(bone, bone);
  }
}

// Works in one pass because parents come before children in bones_. For a chain upper, lower with
// a hand under lower, lower is skipped and hand is re-placed; upper is not below itself and keeps
// its turn. Another child of upper is re-placed too.
void Skeleton::UpdateBelow(const Bone* top, const Bone* last) {
  for (const auto& b : bones_) {
    if (b.get() == last) continue;
    bool below = false;
    for (const Bone* p = b->parent(); p && !below; p = p->parent()) below = p == last || p == top;
    if (below) b->UpdateWorldTransform();
  }
}

}  // namespace engine

#pragma once
// One posed skeleton made from SkeletonData: its bones, slots and IK constraints with their
// current values, the skin it shows and its drawing order. Bones, slots and constraints are engine
// objects owned by the skeleton: a Ref to one reads as none once the skeleton is gone (a skeleton
// renderer's re-initialisation makes a new skeleton).
//
// Skeleton space: x right, y up, in skeleton units; the renderer places it in its object's space.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

class Skeleton;

class Bone final : public Object {
 public:
  Bone(const BoneData& data, Skeleton& skeleton, Bone* parent);

  const BoneData& data() const { return data_; }
  Skeleton& skeleton() const { return skeleton_; }
  Bone* parent() const { return parent_; }
  const std::vector<Bone*>& children() const { return children_; }

  // The local pose (degrees for angles).
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, shearX = 0, shearY = 0;
  // The world transform computed by UpdateWorldTransform: [a b; c d] and the origin.
  float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

  void SetToSetupPose();
  // The world transform from the parent's and this bone's local pose.
  void UpdateWorldTransform();
  void UpdateWorldTransformWith(float x, float y, float rotation, float scaleX, float scaleY, float shearX,
                                float shearY);
  Vector2 WorldToLocal(Vector2 world) const;
  Vector2 LocalToWorld(Vector2 local) const;
  float WorldRotationX() const;
  float WorldScaleX() const;
  float WorldScaleY() const;

 private:
  friend class Skeleton;
  const BoneData& data_;
  Skeleton& skeleton_;
  Bone* parent_;
  std::vector<Bone*> children_;
};

class Slot final : public Object {
 public:
  Slot(const SlotData& data, Bone& bone);

  const SlotData& data() const { return data_; }
  Bone& bone() const { return bone_; }
  Skeleton& skeleton() const { return bone_.skeleton(); }

  Color color = Color::White();
  // Per-vertex offsets of the slot's mesh set by deform keys; empty for none.
  std::vector<float> deform;

  Attachment* attachment() const { return attachment_.get(); }
  std::shared_ptr<Attachment> attachmentShared() const { return attachment_; }
  // Shows `attachment` (none: nothing); a new attachment drops the deform.
  void SetAttachment(std::shared_ptr<Attachment> attachment);
  // Setup colour and setup attachment (from the skeleton's skin, then the default skin).
  void SetToSetupPose();

 private:
  const SlotData& data_;
  Bone& bone_;
  std::shared_ptr<Attachment> attachment_;
};

class IkConstraint final : public Object {
 public:
  IkConstraint(const IkConstraintData& data, Skeleton& skeleton);

  const IkConstraintData& data() const { return data_; }
  const std::vector<Bone*>& bones() const { return bones_; }
  Bone* target() const { return target_; }
  float mix = 1;
  int bendDirection = 1;

  void SetToSetupPose();
  // Turns the bones so the chain reaches for the target, blended by `mix`.
  void Apply();
  // One bone pointing at (targetX, targetY) in world space.
  static void Apply(Bone& bone, float targetX, float targetY, float alpha);
  // A parent and child bending (bendDirection 1 or -1) so the child's tip reaches the target.
  static void Apply(Bone& parent, Bone& child, float targetX, float targetY, int bendDirection, float alpha);

 private:
  const IkConstraintData& data_;
  std::vector<Bone*> bones_;
  Bone* target_ = nullptr;
};

// A transform constraint's live mixes: rotate, x, y, scale x, scale y, shear y. Applied in world
// space after the IK constraints.
class TransformConstraint final : public Object {
 public:
  TransformConstraint(const TransformConstraintData& data, Skeleton& skeleton);

  const TransformConstraintData& data() const { return data_; }
  const std::vector<Bone*>& bones() const { return bones_; }
  Bone* target() const { return target_; }
  float mixRotate = 1, mixX = 1, mixY = 1, mixScaleX = 1, mixScaleY = 1, mixShearY = 1;

  void SetToSetupPose();
  // Moves the bones' world transforms toward the target's, part by part by the mixes.
  void Apply();

 private:
  const TransformConstraintData& data_;
  std::vector<Bone*> bones_;
  Bone* target_ = nullptr;
};

// A path constraint's live mixes: rotate, x, y. Nothing follows the path yet.
class PathConstraint final : public Object {
 public:
  PathConstraint(const PathConstraintData& data, Skeleton& skeleton);

  const PathConstraintData& data() const { return data_; }
  const std::vector<Bone*>& bones() const { return bones_; }
  float mixRotate = 1, mixX = 1, mixY = 1;

  void SetToSetupPose();

 private:
  const PathConstraintData& data_;
  std::vector<Bone*> bones_;
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;

  const SkeletonData& data() const { return *data_; }
  std::shared_ptr<const SkeletonData> dataShared() const { return data_; }
  const std::vector<std::unique_ptr<Bone>>& bones() const { return bones_; }
  const std::vector<std::unique_ptr<Slot>>& slots() const { return slots_; }
  const std::vector<std::unique_ptr<IkConstraint>>& ikConstraints() const { return ikConstraints_; }
  const std::vector<std::unique_ptr<TransformConstraint>>& transformConstraints() const { return transformConstraints_; }
  const std::vector<std::unique_ptr<PathConstraint>>& pathConstraints() const { return pathConstraints_; }
  // Slots in drawing order (back to front).
  std::vector<Slot*>& drawOrder() { return drawOrder_; }
  const std::vector<Slot*>& drawOrder() const { return drawOrder_; }
  Bone* rootBone() const { return bones_.empty() ? nullptr : bones_.front().get(); }

  // By name; nullptr or -1 when none has it.
  Bone* FindBone(std::string_view name) const;
  Slot* FindSlot(std::string_view name) const;
  int FindSlotIndex(std::string_view name) const;
  IkConstraint* FindIkConstraint(std::string_view name) const;
  TransformConstraint* FindTransformConstraint(std::string_view name) const;
  PathConstraint* FindPathConstraint(std::string_view name) const;

  Color color = Color::White();
  float x = 0, y = 0;
  float scaleX = 1, scaleY = 1;

  // The skin shown; none shows the data's default skin only.
  Skin* skin() const { return skin_.get(); }
  std::shared_ptr<Skin> skinShared() const { return skin_; }
  // Installs a skin. With a skin installed before, every slot showing that skin's attachment
  // takes the new skin's attachment of the same name (when it has one); without one, every slot
  // takes its setup attachment from the new skin. False (logged) for an unknown name.
  bool SetSkin(std::string_view skinName);
  void SetSkin(std::shared_ptr<Skin> newSkin);
  // The attachment of a slot by name, from the skin, then the default skin; nullptr without one.
  std::shared_ptr<Attachment> GetAttachment(int slotIndex, std::string_view attachmentName) const;
  // False (logged) when the slot or, for a non-empty name, the attachment does not exist.
  bool SetAttachment(std::string_view slotName, std::string_view attachmentName);

  void SetToSetupPose();
  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();
  // World transforms of every bone, IK applied in order after the bones it reads, then the
  // transform constraints in order.
  void UpdateWorldTransform();

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::vector<std::unique_ptr<Bone>> bones_;
  std::vector<std::unique_ptr<Slot>> slots_;
  std::vector<std::unique_ptr<IkConstraint>> ikConstraints_;
  std::vector<std::unique_ptr<TransformConstraint>> transformConstraints_;
  std::vector<std::unique_ptr<PathConstraint>> pathConstraints_;
  // Re-places the bones below `top` after a constraint moved it; `last`, the chain's end, keeps
  // the world transform the constraint gave it.
  void UpdateBelow(const Bone* top, const Bone* last);
  std::vector<Slot*> drawOrder_;
  std::shared_ptr<Skin> skin_;
  // Bones and constraints in the order they update.
  struct UpdateStep {
    Bone* bone = nullptr;
    IkConstraint* ik = nullptr;
  };
  std::vector<UpdateStep> updateOrder_;
};

}  // namespace engine

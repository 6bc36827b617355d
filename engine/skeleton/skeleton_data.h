#pragma once
// The setup of a skeleton, shared by every skeleton made from it: bones, slots, IK constraints,
// skins, events and animations. Read from our JSON skeleton document (README.md) by SkeletonJson.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/skeleton/animation.h"
#include "engine/skeleton/skin.h"

namespace engine {

// How a slot's pictures combine with what is behind them.
enum class SkeletonBlendMode { Normal = 0, Additive = 1, Multiply = 2, Screen = 3 };

struct BoneData {
  int index = 0;
  std::string name;
  int parent = -1;  // index of the parent bone; -1 for the root
  float length = 0;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, shearX = 0, shearY = 0;
};

struct SlotData {
  int index = 0;
  std::string name;
  int bone = 0;
  Color color = Color::White();
  std::string attachmentName;  // the setup attachment; empty for none
  SkeletonBlendMode blendMode = SkeletonBlendMode::Normal;
};

struct IkConstraintData {
  int index = 0;
  std::string name;
  std::vector<int> bones;  // one or two, parent first
  int target = 0;
  float mix = 1;
  int bendDirection = 1;  // 1 or -1
};

// Moves its bones toward a target bone's world transform (plus offsets), each part by its mix.
struct TransformConstraintData {
  int index = 0;
  std::string name;
  std::vector<int> bones;
  int target = 0;
  float offsetRotation = 0, offsetX = 0, offsetY = 0, offsetScaleX = 0, offsetScaleY = 0, offsetShearY = 0;
  float mixRotate = 1, mixX = 1, mixY = 1, mixScaleX = 1, mixScaleY = 1, mixShearY = 1;
};

// Lays its bones along the path of a slot; kept for its mixes (the path following is not built).
struct PathConstraintData {
  int index = 0;
  std::string name;
  std::vector<int> bones;
  int target = 0;  // a slot index
  float mixRotate = 1, mixX = 1, mixY = 1;
};

struct EventData {
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

class SkeletonData {
 public:
  std::string name;
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<IkConstraintData> ikConstraints;
  std::vector<TransformConstraintData> transformConstraints;
  std::vector<PathConstraintData> pathConstraints;
  std::vector<std::shared_ptr<Skin>> skins;  // "default" first when the document has one
  std::shared_ptr<Skin> defaultSkin;
  std::vector<EventData> events;
  std::vector<std::shared_ptr<Animation>> animations;
  float width = 0, height = 0;

  // By name; nullptr or -1 when none has it.
  const BoneData* FindBone(std::string_view boneName) const;
  int FindBoneIndex(std::string_view boneName) const;
  const SlotData* FindSlot(std::string_view slotName) const;
  int FindSlotIndex(std::string_view slotName) const;
  Skin* FindSkin(std::string_view skinName) const;
  std::shared_ptr<Skin> FindSkinShared(std::string_view skinName) const;
  const EventData* FindEvent(std::string_view eventName) const;
  Animation* FindAnimation(std::string_view animationName) const;
  const IkConstraintData* FindIkConstraint(std::string_view constraintName) const;
};

}  // namespace engine

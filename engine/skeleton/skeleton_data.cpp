/*
 * Looks up the parts of a skeleton by name with linear searches, where the first match wins if a
 * name occurs twice. Parts held by value go through FindByName; skins and animations are held by
 * shared_ptr and have their own loops.
 */
#include "engine/skeleton/skeleton_data.h"

namespace engine {

namespace {

// The return type follows the list, so a const list gives a pointer to const. The pointer leads
// into the list's own storage and is no longer valid once the list grows.
template <class List, class Name>
auto FindByName(List& list, std::string_view name, Name nameOf) -> decltype(&list[0]) {
  for (auto& item : list)
    if (nameOf(item) == name) return &item;
  return nullptr;
}

}  // namespace

const BoneData* SkeletonData::FindBone(std::string_view boneName) const {
  return FindByName(bones, boneName, [](const BoneData& b) -> const std::string& { return b.name; });
}

int SkeletonData::FindBoneIndex(std::string_view boneName) const {
  const BoneData* b = FindBone(boneName);
  // Returns the index stored in the bone, which must equal its place in the list for callers that
  // use it as a subscript.
  return b ? b->index : -1;
}

const SlotData* SkeletonData::FindSlot(std::string_view slotName) const {
  return FindByName(slots, slotName, [](const SlotData& s) -> const std::string& { return s.name; });
}

int SkeletonData::FindSlotIndex(std::string_view slotName) const {
  const SlotData* s = FindSlot(slotName);
  return s ? s->index : -1;
}

std::shared_ptr<Skin> SkeletonData::FindSkinShared(std::string_view skinName) const {
  for (const std::shared_ptr<Skin>& s : skins)
    if (s->Name() == skinName) return s;
  return nullptr;
}

// The temporary shared_ptr ends here, but the skins list still owns the skin.
Skin* SkeletonData::FindSkin(std::string_view skinName) const { return FindSkinShared(skinName).get(); }

const EventData* SkeletonData::FindEvent(std::string_view eventName) const {
  return FindByName(events, eventName, [](const EventData& e) -> const std::string& { return e.name; });
}

Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
  for (const std::shared_ptr<Animation>& a : animations)
    if (a->name == animationName) return a.get();
  return nullptr;
}

const IkConstraintData* SkeletonData::FindIkConstraint(std::string_view constraintName) const {
  return FindByName(ikConstraints, constraintName,
                    [](const IkConstraintData& c) -> const std::string& { return c.name; });
}

}  // namespace engine

#include "sandbox/sandbox_slot_configs.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "engine/core/game_object.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

namespace Sandbox {

namespace {

bool Holds(const std::vector<std::string>& entries, std::string_view entry) {
  return std::find(entries.begin(), entries.end(), entry) != entries.end();
}

std::string VarietyAndSub(const SandboxObject& obj) { return obj.variety() + ":" + obj.subvariety(); }

// The centre y of a slot's place collider (else its event collider), or the slot's own y.
float ColliderCenterY(const SandboxSlot& slot) {
  engine::Collider2D* collider = slot.placeCollider() ? slot.placeCollider() : slot.eventCollider();
  return collider ? collider->bounds().center.y : slot.transform()->Position().y;
}

// The top of the stack standing on `obj`, from `baseY`: every active object held in its slots,
// and in theirs, counts with its height (its width when stick-shaped). A slot graph that comes
// back on itself is walked once per object.
float StackHeight(const SandboxObject& obj, float baseY, float h, std::unordered_set<const SandboxObject*>& seen) {
  if (!seen.insert(&obj).second) return h;
  for (const engine::Ref<SandboxSlot>& slot : obj.slots()) {
    if (!slot) continue;
    for (const engine::Ref<SandboxObject>& held : slot->objects()) {
      SandboxObject* o = held.Get();
      if (!o || !o->gameObject()->ActiveSelf()) continue;
      const engine::Rect& rect = o->initialMainSlotRect();
      float size = o->configs().property.isStick ? rect.width : rect.height;
      h = std::max(h, size + (o->transform()->Position().y - baseY));
      h = StackHeight(*o, baseY, h, seen);
    }
  }
  return h;
}

}  // namespace

bool SandboxSlotConfigs::BehaviourConfigBase::IsMatched(const SandboxSlot&, const SandboxObject&) const { return true; }

bool SandboxSlotConfigs::BehaviourConfigList::IsMatched(const SandboxSlot&, const SandboxObject& obj) const {
  const std::string& v = obj.variety();
  const std::string& s = obj.subvariety();
  if (!whiteList.empty() && !Holds(whiteList, v)) {
    if (s.empty() || !Holds(whiteList, VarietyAndSub(obj))) return false;
  }
  if (blackList.empty()) return true;
  if (Holds(blackList, v)) return false;
  if (s.empty()) return true;
  return !Holds(blackList, VarietyAndSub(obj));
}

bool SandboxSlotConfigs::BehaviourConfigList::IsExtra(const SandboxSlot&, const SandboxObject& obj) const {
  if (extraList.empty()) return false;
  if (Holds(extraList, obj.variety())) return true;
  if (obj.subvariety().empty()) return false;
  return Holds(extraList, VarietyAndSub(obj));
}

bool SandboxSlotConfigs::BehaviourConfigPlace::IsMatched(const SandboxSlot& slot, const SandboxObject& obj) const {
  const engine::Rect& size = obj.initialMainSlotRect();
  if (isLimitWidth) {
    engine::Collider2D* collider = slot.placeCollider() ? slot.placeCollider() : slot.eventCollider();
    float slotWidth = collider ? 2.0f * collider->bounds().extents.x : 0.0f;
    bool standing = isStandStickUp && obj.configs().property.isStick;
    if ((standing ? size.height : size.width) > slotWidth) return false;
  }

  // The nearest positive limit up the holder chain; the outermost slot with one is measured from.
  float limit = maxHeight;
  const SandboxSlot* limitSlot = &slot;
  std::unordered_set<const SandboxObject*> walked;
  for (const SandboxObject* current = slot.sandboxObject(); current && walked.insert(current).second;) {
    const SandboxSlot* holder = current->belongSlot();
    if (!holder) break;
    float holderMax = holder->configs().place.maxHeight;
    if (holderMax > 0.0f) {
      limit = limit <= 0.0f ? holderMax : std::min(limit, holderMax);
      limitSlot = holder;
    }
    current = holder->sandboxObject();
  }
  if (limit <= 0.0f) return true;

  std::unordered_set<const SandboxObject*> seen;
  float h = StackHeight(obj, obj.transform()->Position().y, size.height, seen);
  return h + (ColliderCenterY(slot) - ColliderCenterY(*limitSlot)) <= limit;
}

}  // namespace Sandbox

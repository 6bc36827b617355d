/*
 * Gives the object behaviours small shared queries and effects: walks through nested slots looking
 * for dolls, point and overlap tests on slot colliders, sound event names, and the mask and save
 * that finish a placement. The point tests funnel into ContainsPosition, which absorbs missing
 * colliders and nodes, so SlotContains and GiverInsideReceiver need no collider check of their
 * own. No state is kept between calls; MaskAndSaveOnArrival returns work to be run later and holds
 * its behaviour weakly until then.
 */
#include "sandbox/behaviours/objects/object_behaviour_support.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>
#include <vector>

#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/contact_filter2d.h"
#include "foundation/number_rules.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_layer.h"
#include "sandbox/sandbox_object_maskable.h"
#include "sandbox/sandbox_object_tween.h"
#include "sandbox/sandbox_slot.h"
#include "state/sandbox_object_system.h"

namespace Sandbox::ObjectBehaviourSupport {

namespace {

// Adds 1 before padding to at least two digits: value 0 gives "01", value 9 gives "10".
std::string Numbered(const char* prefix, int value) {
  char text[32];
  std::snprintf(text, sizeof text, "%s%02d", prefix, value + 1);
  return text;
}

}  // namespace

bool HoldsAdult(const SandboxObject* obj) {
  if (obj == nullptr) return false;
  std::vector<const SandboxObject*> stack{obj};
  // Keeps an object from being walked twice, so a ring of objects holding each other still ends
  // the loop.
  std::unordered_set<const SandboxObject*> seen{obj};
  while (!stack.empty()) {
    const SandboxObject* o = stack.back();
    stack.pop_back();
    for (const engine::Ref<SandboxSlot>& slot : o->slots()) {
      if (!slot) continue;
      for (const engine::Ref<SandboxObject>& held : slot->objects()) {
        if (!held || !seen.insert(held.Get()).second) continue;
        if (held->variety() == "Adult") return true;
        stack.push_back(held.Get());
      }
    }
  }
  return false;
}

bool CarriesAdult(const SandboxObject* obj) { return obj != nullptr && (obj->variety() == "Adult" || HoldsAdult(obj)); }

// The receiver must not be null. A slot with no mask leaves the giver's present mask as it is
// rather than clearing it.
void ApplySlotMask(const SandboxSlot* receiver, SandboxObject* giver) {
  const engine::SpriteMaskInteraction mask = receiver->configs().place.maskInteraction;
  if (mask == engine::SpriteMaskInteraction::None) return;
  SandboxObjectMaskable::GetMaskable(giver)->SetMask(mask, false, true);
}

std::function<void()> MaskAndSaveOnArrival(SandboxBehaviour& behaviour, bool mask) {
  // The weak reference lets the behaviour die while the motion is still running; the callback then
  // finds nothing to lock and returns. Receiver and giver are read on arrival, not when the
  // callback is made.
  return [self = behaviour.weak_from_this(), mask] {
    auto me = self.lock();
    if (!me || me->receiver() == nullptr || me->giver() == nullptr) return;
    if (mask) ApplySlotMask(me->receiver(), me->giver());
    if (auto* system = me->GetArchitecture()->GetSystem<SandboxObjectSystem>())
      system->SerializeObjectAndBehaviour(*me->giver(), true, false, true);
  };
}

bool SlotContains(SandboxSlot* area, const SandboxSlot* point) {
  return area != nullptr && point != nullptr && ContainsPosition(area->eventCollider(), point->transform());
}

bool ContainsPosition(const engine::Collider2D* collider, const engine::Transform* node) {
  if (collider == nullptr || node == nullptr) return false;
  const engine::Vector3 p = node->Position();
  return collider->OverlapPoint({p.x, p.y});
}

bool GiverInsideReceiver(const SandboxSlot* receiver, const SandboxObject* giver) {
  return receiver != nullptr && giver != nullptr && ContainsPosition(receiver->eventCollider(), giver->transform());
}

bool Touches(const engine::Collider2D& area, const engine::Collider2D* other) {
  if (other == nullptr) return false;
  engine::ContactFilter2D filter;
  filter.layerMask = SandboxLayer::IgnoreRaycastOrDefault();
  std::vector<engine::Collider2D*> touching;
  area.OverlapCollider(filter, touching);
  return std::find(touching.begin(), touching.end(), other) != touching.end();
}

// Looks at direct children and takes the first match; the object must not be null.
engine::Transform* SoundParent(SandboxObject* obj) {
  engine::Transform* t = obj->transform();
  for (int i = 0; i < t->ChildCount(); ++i)
    if (t->GetChild(i)->gameObject()->Name() == "Sounds") return t->GetChild(i);
  return t;
}

std::string DragSoundName(SandboxObjectConfigs::DragSound sound) {
  return Numbered("Common_Drag_", static_cast<int>(sound));
}

std::string FallSoundName(SandboxObjectConfigs::FallSound sound) {
  return Numbered("Common_FallIn_", static_cast<int>(sound));
}

std::string LandingSoundName(const SandboxObjectConfigs& configs) {
  const auto& custom = configs.sound.customFallSound;
  return custom && !custom->empty() ? *custom : FallSoundName(configs.sound.fallSound);
}

int OrderOfHeight(float y) { return NumberRules::DecimalOrder(y); }

float BounceStrength(float distance) { return distance > 2.0f ? 0.3f : 0.2f; }

engine::Tween LandingBounce(SandboxObject* obj, float distance) {
  return SandboxObjectTween::DoLocalPunch(obj, {0.0f, BounceStrength(distance)}, 0.25f, 5, 1.0f);
}

}  // namespace Sandbox::ObjectBehaviourSupport

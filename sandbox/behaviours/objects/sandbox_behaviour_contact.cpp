/*
 * Decides whether a dragged object touches a slot and passes the begin, confirmation and end of
 * that touch to hook components. Filter, Overlap and IsEnabled answer whether the pair fits,
 * touches and has room, while OnEnter, OnStart and OnEnd each go through CallBoth, which does
 * nothing once the slot or the object is missing.
 */
#include "sandbox/behaviours/objects/sandbox_behaviour_contact.h"

#include "engine/physics2d/collider2d.h"
#include "sandbox/behaviours/objects/object_behaviour_support.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

namespace Sandbox {

namespace {

using Method = void (ICustomActionContact::*)(SandboxSlot*, SandboxObject*, SandboxBehaviour*);
using ObjectBehaviourSupport::ContainsPosition;

}  // namespace

bool SandboxBehaviourContact::Filter() {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  if (slot == nullptr || obj == nullptr) return false;
  // An open slot skips the tag, the contact flag and the lists; being a drag giver is enough.
  if (slot->configs().contact.allowAllDragableObject) return obj->configs().drag.isGiver;
  return slot->slotTag() == SandboxSlot::SlotTag::Contact && obj->configs().contact.isContact &&
         slot->configs().list.IsMatched(*slot, *obj);
}

bool SandboxBehaviourContact::Overlap() {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  engine::Collider2D* collider = slot ? slot->eventCollider() : nullptr;
  if (collider == nullptr || obj == nullptr) return false;
  if (slot->configs().contact.allowAllDragableObject) return ContainsPosition(collider, obj->transform());
  const auto& contact = obj->configs().contact;
  // Shape against shape comes first; if that fails, or the giver has no contact collider, a single
  // point decides: the contact point if set, else the giver's own position.
  if (ObjectBehaviourSupport::Touches(*collider, contact.contactCollider.Get())) return true;
  const engine::Transform* point = contact.contactPoint.Get();
  return ContainsPosition(collider, point ? point : obj->transform());
}

bool SandboxBehaviourContact::IsEnabled() { return receiver() != nullptr && !receiver()->isFull(); }

namespace {

void CallBoth(SandboxBehaviour& self, Method method) {
  SandboxSlot* slot = self.receiver();
  SandboxObject* obj = self.giver();
  if (slot == nullptr || obj == nullptr) return;
  // CallHooks ignores a null owner, so a slot without one still notifies the giver.
  ObjectBehaviourSupport::CallHooks<ICustomActionContact>(slot->sandboxObject(), method, slot, obj, &self);
  ObjectBehaviourSupport::CallHooks<ICustomActionContact>(obj, method, slot, obj, &self);
}

}  // namespace

void SandboxBehaviourContact::OnEnter(const BehaviourArgs*) {
  CallBoth(*this, &ICustomActionContact::EnterCustomActionContact);
}

void SandboxBehaviourContact::OnStart(const BehaviourArgs*) {
  CallBoth(*this, &ICustomActionContact::StartCustomActionContact);
}

void SandboxBehaviourContact::OnEnd() { CallBoth(*this, &ICustomActionContact::EndCustomActionContact); }

}  // namespace Sandbox

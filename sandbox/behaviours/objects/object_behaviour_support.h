#pragma once
// What the object and character behaviours share: calling a hook on every component of an object
// that implements it, whether an object carries a doll, the receiver's mask on a placed giver,
// whether a slot lies over another, the touch tests against a slot's collider, the sound parent of
// an object, the sound event names of its settings, the drawing order of a height and the landing
// bounce.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_configs.h"

namespace Sandbox {

class SandboxBehaviour;
class SandboxSlot;

namespace ObjectBehaviourSupport {

// Calls `method` on each component of the object's own scene object implementing I, in component
// order.
template <class I, class Method>
void CallHooks(SandboxObject* obj, Method method, SandboxSlot* receiver, SandboxObject* giver,
               SandboxBehaviour* behaviour) {
  if (obj == nullptr) return;
  std::vector<I*> found;
  obj->gameObject()->GetComponents<I>(found);
  for (I* hook : found) (hook->*method)(receiver, giver, behaviour);
}

// Whether a doll (variety "Adult") lies in one of the object's slots, or deeper in the slots of an
// object held there; the slots of a doll found are not walked. The object itself is not tested.
bool HoldsAdult(const SandboxObject* obj);
// The object is a doll or holds one.
bool CarriesAdult(const SandboxObject* obj);
// Gives the giver the receiving slot's place mask interaction (not forced, recursive), when it has
// one.
void ApplySlotMask(const SandboxSlot* receiver, SandboxObject* giver);
// What a placing motion does when it arrives: masks the giver like the receiver when `mask`, then
// saves the giver in place (holder data and a new time stamp). Nothing once the behaviour or its
// giver or receiver is gone.
std::function<void()> MaskAndSaveOnArrival(SandboxBehaviour& behaviour, bool mask);
// The event collider of `area` contains the world position (x, y) of `point`; false when either is
// missing or `area` has no event collider.
bool SlotContains(SandboxSlot* area, const SandboxSlot* point);

// The node's position (x, y) lies inside the collider; false without either.
bool ContainsPosition(const engine::Collider2D* collider, const engine::Transform* node);
// The giver's position (x, y) lies inside the receiver's event collider; false without either or
// without an event collider.
bool GiverInsideReceiver(const SandboxSlot* receiver, const SandboxObject* giver);
// `other` is among the colliders overlapping `area`, asked with the sandbox layers carried by the
// query's filter but not switched on, so that every layer counts.
bool Touches(const engine::Collider2D& area, const engine::Collider2D* other);

// The object's direct child named "Sounds", or the object.
engine::Transform* SoundParent(SandboxObject* obj);
// "Common_Drag_01" ... by enumeration value.
std::string DragSoundName(SandboxObjectConfigs::DragSound sound);
// "Common_FallIn_01" ... by enumeration value.
std::string FallSoundName(SandboxObjectConfigs::FallSound sound);
// The custom fall sound when not empty, else the fall sound's name.
std::string LandingSoundName(const SandboxObjectConfigs& configs);
// -(height x 1000) from the height's 7-digit decimal, cut toward zero: lower objects in front.
int OrderOfHeight(float y);
// The landing bounce: a punch straight up, 0.3 from further than 2 units, else 0.2.
float BounceStrength(float distance);
engine::Tween LandingBounce(SandboxObject* obj, float distance);

}  // namespace ObjectBehaviourSupport

}  // namespace Sandbox

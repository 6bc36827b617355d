#pragma once
// What the object behaviours share: calling a hook on every component of an object that implements
// it, the touch tests against a slot's collider, the sound parent of an object, the sound event
// names of its settings, the drawing order of a height and the landing bounce.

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

// The node's position (x, y) lies inside the collider; false without either.
bool ContainsPosition(const engine::Collider2D* collider, const engine::Transform* node);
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

#pragma once
// The reactions of dolls, pets, animals and scene toys to being placed or landing, which the
// folders of those characters fill at start-up. An unset hook does nothing.

#include <functional>

namespace engine {
class Transform;
}

namespace Sandbox {

class SandboxObject;

struct SandboxObjectBehaviourHooks {
  // A doll: the integer parameter bodyInt of its main slot's animation state machine (2 standing,
  // 99 lying on a shampoo chair).
  static inline std::function<void(SandboxObject& doll, int bodyInt)> setBodyInt;
  // A doll: every ragdoll of its main slot back to rest.
  static inline std::function<void(SandboxObject& doll)> resetRagdollState;
  // A doll: its deployers mark it lying.
  static inline std::function<void(SandboxObject& doll, bool lie)> setLieState;
  // A doll speaks one line of its voice list at the sound parent.
  static inline std::function<void(SandboxObject& doll, engine::Transform* soundParent)> playVO;
  // A horse: its main slot's animal state machine changes to GroundIn.
  static inline std::function<void(SandboxObject& horse)> animalGroundIn;
  // An elf flies off from a world height.
  static inline std::function<void(SandboxObject& elf, float worldY)> elfFly;
};

}  // namespace Sandbox

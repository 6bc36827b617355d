#include "sandbox/behaviours/characters/sandbox_character_behaviours.h"

#include "sandbox/behaviours/characters/sandbox_behaviour_swimming.h"
#include "sandbox/sandbox_behaviour_types.h"

namespace Sandbox {

void SandboxCharacterBehaviours::RegisterClasses() {
  SandboxBehaviourTypes::RegisterClass<SandboxBehaviourSwimming>("SandboxBehaviourSwimming");
}

void SandboxCharacterBehaviours::UnregisterClasses() {
  SandboxBehaviourTypes::UnregisterClass("Sandbox.SandboxBehaviourSwimming");
}

}  // namespace Sandbox

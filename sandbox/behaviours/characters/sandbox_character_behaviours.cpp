/*
 * Adds the swimming, wear and pet wear behaviour classes to the shared behaviour type registry and
 * takes them out again. Neither function keeps state of its own, so the caller pairs them, as the
 * test fixtures do by registering in their constructor and unregistering in their destructor.
 */
#include "sandbox/behaviours/characters/sandbox_character_behaviours.h"

#include "sandbox/behaviours/characters/sandbox_behaviour_pet_wear.h"
#include "sandbox/behaviours/characters/sandbox_behaviour_swimming.h"
#include "sandbox/behaviours/characters/sandbox_behaviour_wear.h"
#include "sandbox/sandbox_behaviour_types.h"

namespace Sandbox {

void SandboxCharacterBehaviours::RegisterClasses() {
  SandboxBehaviourTypes::RegisterClass<SandboxBehaviourSwimming>("SandboxBehaviourSwimming");
  SandboxBehaviourTypes::RegisterClass<SandboxBehaviourWear>("SandboxBehaviourWear");
  SandboxBehaviourTypes::RegisterClass<SandboxBehaviourPetWear>("SandboxBehaviourPetWear");
}

void SandboxCharacterBehaviours::UnregisterClasses() {
  for (const char* name : {"Sandbox.SandboxBehaviourSwimming", "Sandbox.SandboxBehaviourWear",
                           "Sandbox.SandboxBehaviourPetWear"})
    SandboxBehaviourTypes::UnregisterClass(name);
}

}  // namespace Sandbox

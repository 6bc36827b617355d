/*
 * Hands the behaviour registry four classes, each with its name as text, and takes the same four
 * out again by name.
 */
#include "sandbox/behaviours/objects/sandbox_object_behaviours.h"

#include "sandbox/behaviours/objects/sandbox_behaviour_drag.h"
#include "sandbox/behaviours/objects/sandbox_behaviour_ground.h"
#include "sandbox/behaviours/objects/sandbox_behaviour_place.h"
#include "sandbox/behaviours/objects/sandbox_behaviour_scroll_list.h"
#include "sandbox/sandbox_behaviour_types.h"

namespace Sandbox {

void SandboxObjectBehaviours::RegisterClasses() {
  SandboxBehaviourTypes::RegisterClass<SandboxBehaviourDrag>("SandboxBehaviourDrag");
  SandboxBehaviourTypes::RegisterClass<SandboxBehaviourPlace>("SandboxBehaviourPlace");
  SandboxBehaviourTypes::RegisterClass<SandboxBehaviourGround>("SandboxBehaviourGround");
  SandboxBehaviourTypes::RegisterClass<SandboxBehaviourScrollList>("SandboxBehaviourScrollList");
}

// Removal uses the name qualified with "Sandbox.", while registration passes the bare one:
// "SandboxBehaviourDrag" goes in, "Sandbox.SandboxBehaviourDrag" comes out. A class added to one
// list has to join the other in that spelling.
void SandboxObjectBehaviours::UnregisterClasses() {
  for (const char* name : {"Sandbox.SandboxBehaviourDrag", "Sandbox.SandboxBehaviourPlace", "Sandbox.SandboxBehaviourGround",
                           "Sandbox.SandboxBehaviourScrollList"})
    SandboxBehaviourTypes::UnregisterClass(name);
}

}  // namespace Sandbox

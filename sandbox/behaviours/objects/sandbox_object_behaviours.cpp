#include "sandbox/behaviours/objects/sandbox_object_behaviours.h"

#include "engine/core/component_registry.h"
#include "sandbox/behaviours/objects/erase_mark.h"
#include "sandbox/behaviours/objects/sandbox_behaviour_contact.h"
#include "sandbox/behaviours/objects/sandbox_behaviour_drag.h"
#include "sandbox/behaviours/objects/sandbox_behaviour_erase.h"
#include "sandbox/behaviours/objects/sandbox_behaviour_ground.h"
#include "sandbox/behaviours/objects/sandbox_behaviour_hang.h"
#include "sandbox/behaviours/objects/sandbox_behaviour_pack.h"
#include "sandbox/behaviours/objects/sandbox_behaviour_place.h"
#include "sandbox/behaviours/objects/sandbox_behaviour_scroll_list.h"
#include "sandbox/sandbox_behaviour_types.h"

namespace Sandbox {

void SandboxObjectBehaviours::RegisterClasses() {
  SandboxBehaviourTypes::RegisterClass<SandboxBehaviourDrag>("SandboxBehaviourDrag");
  SandboxBehaviourTypes::RegisterClass<SandboxBehaviourPlace>("SandboxBehaviourPlace");
  SandboxBehaviourTypes::RegisterClass<SandboxBehaviourGround>("SandboxBehaviourGround");
  SandboxBehaviourTypes::RegisterClass<SandboxBehaviourScrollList>("SandboxBehaviourScrollList");
  SandboxBehaviourTypes::RegisterClass<SandboxBehaviourErase>("SandboxBehaviourErase");
  SandboxBehaviourTypes::RegisterClass<SandboxBehaviourContact>("SandboxBehaviourContact");
  SandboxBehaviourTypes::RegisterClass<SandboxBehaviourHang>("SandboxBehaviourHang");
  SandboxBehaviourTypes::RegisterClass<SandboxBehaviourPack>("SandboxBehaviourPack");
  // The comb's mark, set on comb templates.
  engine::ComponentRegistry::Register<EraseMark>("EraseMark");
}

void SandboxObjectBehaviours::UnregisterClasses() {
  for (const char* name :
       {"Sandbox.SandboxBehaviourDrag", "Sandbox.SandboxBehaviourPlace", "Sandbox.SandboxBehaviourGround",
        "Sandbox.SandboxBehaviourScrollList", "Sandbox.SandboxBehaviourErase", "Sandbox.SandboxBehaviourContact",
        "Sandbox.SandboxBehaviourHang", "Sandbox.SandboxBehaviourPack"})
    SandboxBehaviourTypes::UnregisterClass(name);
}

}  // namespace Sandbox

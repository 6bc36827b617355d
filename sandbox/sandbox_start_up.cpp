#include "sandbox/sandbox_start_up.h"

#include "engine/core/component_registry.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_settings.h"
#include "sandbox/sandbox_slot.h"

namespace Sandbox {

void SandboxStartUp::Run() {
  if (!engine::ComponentRegistry::Find("SandboxObject")) {
    engine::ComponentRegistry::Register<SandboxObject>("SandboxObject");
    engine::ComponentRegistry::Register<SandboxSlot>("SandboxSlot");
  }
  SandboxSettings::Init();
}

}  // namespace Sandbox

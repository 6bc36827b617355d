#include "sandbox/sandbox_start_up.h"

#include "engine/core/component_registry.h"
#include "sandbox/place_to_play_particle.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_maskable.h"
#include "sandbox/sandbox_settings.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"

namespace Sandbox {

void SandboxStartUp::Run() {
  if (!engine::ComponentRegistry::Find("SandboxObject")) {
    engine::ComponentRegistry::Register<SandboxObject>("SandboxObject");
    engine::ComponentRegistry::Register<SandboxSlot>("SandboxSlot");
    engine::ComponentRegistry::Register<SandboxWorld>("SandboxWorld");
    engine::ComponentRegistry::Register<SandboxWorldCanvasAdapter>("SandboxWorldCanvasAdapter");
    engine::ComponentRegistry::Register<PlaceToPlayParticle>("PlaceToPlayParticle");
  }
  SandboxBehaviourManager::InstallHooks();
  SandboxObjectMaskable::InstallHooks();
  SandboxSettings::Init();
}

}  // namespace Sandbox

/*
 * Makes the sandbox usable by content and by the save system. Run first registers component types
 * under the names that content files use, then installs the behaviour and masking hooks, starts
 * the settings and finally wires the SandboxHooks functions. Those hooks let sandbox objects reach
 * the SandboxObjectSystem without naming it. They are plain assignments, so a repeated call just
 * sets them again.
 */
#include "sandbox/sandbox_start_up.h"

#include "engine/core/component_registry.h"
#include "sandbox/place_to_play_particle.h"
#include "sandbox/renderer_clipper_manager.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_hooks.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_maskable.h"
#include "sandbox/sandbox_settings.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "state/game_architecture.h"
#include "state/sandbox_object_system.h"

namespace Sandbox {

void SandboxStartUp::Run() {
  // One name stands for the whole group: the five types are registered together, so finding the
  // first means the rest are there too.
  if (!engine::ComponentRegistry::Find("SandboxObject")) {
    engine::ComponentRegistry::Register<SandboxObject>("SandboxObject");
    engine::ComponentRegistry::Register<SandboxSlot>("SandboxSlot");
    engine::ComponentRegistry::Register<SandboxWorld>("SandboxWorld");
    engine::ComponentRegistry::Register<SandboxWorldCanvasAdapter>("SandboxWorldCanvasAdapter");
    engine::ComponentRegistry::Register<PlaceToPlayParticle>("PlaceToPlayParticle");
  }
  // Checked apart from the group above, so it is still registered when that group was already
  // present.
  if (!engine::ComponentRegistry::Find("RendererClipperManager"))
    engine::ComponentRegistry::Register<RendererClipperManager>("RendererClipperManager");
  SandboxBehaviourManager::InstallHooks();
  SandboxObjectMaskable::InstallHooks();
  SandboxSettings::Init();
  InstallSaveHooks();
}

void SandboxStartUp::InstallSaveHooks() {
  // The system is looked up inside the hook, at call time, so it need not exist yet while the
  // hooks are being installed.
  SandboxHooks::markObjectCreatedType = [](SandboxObject& obj, CreatedType type) {
    GameArchitecture::Interface()->GetSystem<SandboxObjectSystem>()->MarkObjectCreatedType(obj, type);
  };
  SandboxHooks::resetObjectData = [](SandboxObject& obj, bool resetToProjectData, bool immediate) {
    GameArchitecture::Interface()->GetSystem<SandboxObjectSystem>()->ResetObjectData(obj, resetToProjectData, immediate);
  };
  SandboxHooks::setDirty = [](SandboxObjectDataT& record) {
    // The dirty list keeps records alive: hand it the shared record of the live object.
    SandboxObjectSystem* system = GameArchitecture::Interface()->GetSystem<SandboxObjectSystem>();
    // The hook gets a bare reference, so the owner is found by comparing addresses. A record that
    // is not the own record of a listed object, such as a copy, marks nothing.
    for (const engine::Ref<SandboxObject>& obj : system->objects())
      if (obj && &obj->objectSerializeInfo() == &record) system->SetDirty(obj->objectSerializeInfoPtr());
  };
  SandboxHooks::deserializeObjectAndBehaviour = [](const std::string& objId, SandboxObject* belongObj) {
    return GameArchitecture::Interface()->GetSystem<SandboxObjectSystem>()->DeserializeObjectAndBehaviour(
        objId, belongObj);
  };
}

}  // namespace Sandbox

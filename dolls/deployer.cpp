/*
 * Ties a deployer to its generator's attachment switcher, waits for the skeleton, and handles
 * saving and tagged logging. StartSpineInit runs the waiting routine on the generator, and
 * StopSpineInit ends it there. Without a generator neither does anything.
 */
#include "dolls/deployer.h"

#include "dolls/deployers_generator.h"
#include "dolls/spine_attachment_switch_ex.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "state/mossfold_dhe.h"
#include "state/sandbox_object_system.h"

SpineAttachmentSwitchEx* Deployer::spineChange() const {
  if (SpineAttachmentSwitchEx* bound = _spineChange.Get()) return bound;
  if (generator == nullptr) return nullptr;
  return generator->GetComponent<SpineAttachmentSwitchEx>();
}

engine::arch::IArchitecture* Deployer::GetArchitecture() const { return MossfoldDHE::Interface(); }

void Deployer::SaveObject(Sandbox::SandboxObject* obj) const { SaveDollObject(obj); }

// A null object is ignored. For others the saved event is raised even when no object system was
// found.
void Deployer::SaveDollObject(Sandbox::SandboxObject* obj) {
  if (obj == nullptr) return;
  engine::arch::IArchitecture* architecture = MossfoldDHE::Interface();
  if (auto* objects = architecture ? architecture->GetSystem<SandboxObjectSystem>() : nullptr)
    objects->SerializeObjectAndBehaviour(*obj, false, false, true);
  saved.Invoke(*obj);
}

void Deployer::Log(std::string_view message, const engine::GameObject*) const {
  engine::Log::Message(logTag(), message);
}

void Deployer::LogWarning(std::string_view message, const engine::GameObject*) const {
  engine::Log::Warning(logTag(), message);
}

void Deployer::LogError(std::string_view message, const engine::GameObject*) const {
  engine::Log::Error(logTag(), message);
}

engine::Routine Deployer::InitAfterSpineChangeInit() {
  _spineChange = generator ? generator->GetComponent<SpineAttachmentSwitchEx>() : nullptr;
  _animator = _spineChange ? _spineChange->GetComponent<engine::Animator>() : nullptr;
  while (true) {
    // Looked up again each frame while unbound, so a switcher added after the routine started is
    // still found.
    SpineAttachmentSwitchEx* change = spineChange();
    if (change != nullptr && change->isInitCompleted()) break;
    co_await engine::NextFrame{};
  }
  co_await engine::NextFrame{};
}

void Deployer::StartSpineInit() {
  // Called from a constructor, this picks the override of the class under construction, not one
  // from a class derived further.
  if (generator != nullptr) initRoutine_ = generator->StartCoroutine(InitAfterSpineChangeInit());
}

void Deployer::StopSpineInit() {
  if (generator != nullptr && initRoutine_.IsRunning()) generator->StopCoroutine(initRoutine_);
}

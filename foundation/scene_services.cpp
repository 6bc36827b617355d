/*
 * Holds one process-wide set of five function slots and forwards each scene request to the slot
 * that serves it. A setter moves its function in and replaces the one before, and a request reads
 * the slot at call time, so a service has to be installed before the first request that needs it.
 * Each slot is tested before use, because calling an empty std::function throws.
 */
#include "foundation/scene_services.h"

#include "engine/core/log.h"

namespace {

constexpr const char* kTag = "SceneServices";

struct Services {
  SceneServices::PlaySoundFn playSound;
  SceneServices::PlayParticleFn playParticle;
  SceneServices::CreateControlObjectFn createControlObject;
  SceneServices::StartControllerCoroutineFn startControllerCoroutine;
  SceneServices::AddClickHandlerFn addClickHandler;
};

// The function-local static is built on first use, so a setter that runs during static
// initialisation still finds a constructed object.
Services& Installed() {
  static Services services;
  return services;
}

}  // namespace

void SceneServices::SetPlaySound(PlaySoundFn playSound) { Installed().playSound = std::move(playSound); }

void SceneServices::SetPlayParticle(PlayParticleFn playParticle) {
  Installed().playParticle = std::move(playParticle);
}

void SceneServices::SetCreateControlObject(CreateControlObjectFn createControlObject) {
  Installed().createControlObject = std::move(createControlObject);
}

void SceneServices::SetStartControllerCoroutine(StartControllerCoroutineFn startControllerCoroutine) {
  Installed().startControllerCoroutine = std::move(startControllerCoroutine);
}

void SceneServices::SetAddClickHandler(AddClickHandlerFn addClickHandler) {
  Installed().addClickHandler = std::move(addClickHandler);
}

// Assigning a fresh struct empties the slots together, and a slot added to Services later is
// cleared here too.
void SceneServices::Reset() { Installed() = Services{}; }

void SceneServices::PlaySound(const std::string& eventName, engine::Transform* parent) {
  if (Installed().playSound) Installed().playSound(eventName, parent);
}

engine::GameObject* SceneServices::PlayParticle(const ParticleInfo& info) {
  if (!Installed().playParticle) {
    engine::Log::Error(engine::Tagged(kTag, "no particle system to play " + info.path));
    return nullptr;
  }
  return Installed().playParticle(info);
}

// An empty slot gives null without a log entry, so the caller has to test the result.
std::shared_ptr<IControlObject> SceneServices::CreateControlObject() {
  return Installed().createControlObject ? Installed().createControlObject() : nullptr;
}

engine::RoutineHandle SceneServices::StartControllerCoroutine(engine::Routine routine) {
  if (!Installed().startControllerCoroutine) {
    engine::Log::Error(engine::Tagged(kTag, "no controller host to run a routine on"));
    return {};
  }
  return Installed().startControllerCoroutine(std::move(routine));
}

void SceneServices::AddClickHandler(engine::GameObject* go, ClickHandler handler, bool enable) {
  if (!Installed().addClickHandler) {
    // The name is read here, so go must not be null even when no listener is installed.
    engine::Log::Error(engine::Tagged(kTag, "no pointer listener for the clicks of " + go->Name()));
    return;
  }
  Installed().addClickHandler(go, std::move(handler), enable);
}

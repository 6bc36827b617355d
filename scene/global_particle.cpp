/*
 * Plays one effect at a time: a new request destroys the last effect, spawns its own and records
 * the path. Start goes through the virtual PlayParticle, so a derived class can choose a different
 * effect for the automatic play too.
 */
#include "scene/global_particle.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/function.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

namespace Sandbox {

void GlobalParticle::Start() {
  if (!AutoPlay) return;
  PlayParticle(_autoPlayPath);
  engine::Log::Message("GlobalParticle", "[ Play GlobalParticle : " + _autoPlayPath + "]");
}

void GlobalParticle::PlayParticle(const std::string& path) {
  StopParticle();
  Spawn(path, MainSlotTransform(), kSortingOrder);
  // Set after StopParticle, which clears it; Spawn stores only the effect object and leaves the
  // path to its caller.
  _playingParticlePath = path;
}

void GlobalParticle::StopParticle() {
  if (engine::GameObject* effect = _lastParticleObject.Get()) engine::Object::Destroy(effect);
  _lastParticleObject = nullptr;
  _playingParticlePath.reset();
}

void GlobalParticle::Spawn(const std::string& path, engine::Transform* parent, int sortingOrder) {
  _lastParticleObject = Function::PlayParticleOnSandObject(path, parent, sortingOrder, 0.0f, false);
}

engine::Transform* GlobalParticle::MainSlotTransform() const {
  auto* object = GetComponent<SandboxObject>();
  SandboxSlot* slot = object ? object->mainSlot() : nullptr;
  return slot ? slot->transform() : transform();
}

}  // namespace Sandbox

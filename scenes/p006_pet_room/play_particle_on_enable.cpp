/*
 * Each enabling plays one effect, either standing in the world or following parTF, and disabling
 * removes what does not end by itself. The list _kept carries effects from OnEnable to OnDisable.
 */
#include "scenes/p006_pet_room/play_particle_on_enable.h"

#include "foundation/function.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_world.h"

void PlayParticleOnEnable::OnEnable() {
  // With defaultEnable set, the first enabling is swallowed and only clears the flag, so the
  // second one plays. Setting dontCareDefaultEnable skips this and plays from the first.
  if (!dontCareDefaultEnable && defaultEnable) {
    defaultEnable = false;
    return;
  }
  const auto* owner = GetComponentInParent<Sandbox::SandboxObject>();
  const engine::Vector3 at = owner ? owner->transform()->Position() : transform()->Position();
  if (particlePath.empty()) return;
  engine::GameObject* effect = nullptr;
  if (!isFollowed) {
    Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
    effect = Function::PlayParticleOnSandObject(particlePath, world ? world->transform() : nullptr, sortGroup, 0.0f, autoKill);
    // The effect takes the owner's place with its depth set to zero: an owner at (3, 2, 5) gives
    // (3, 2, 0).
    if (effect) effect->transform()->SetPosition({at.x, at.y, 0.0f});
  } else {
    effect = Function::PlayParticleOnSandObject(particlePath, parTF.Get(), sortGroup, 0.0f, autoKill);
    if (effect) effect->transform()->SetLocalPosition(engine::Vector3::Zero());
  }
  if (effect && !autoKill) _kept.emplace_back(effect);
}

void PlayParticleOnEnable::OnDisable() {
  if (autoKill) return;
  // This clears all children of parTF, whoever put them there, so parTF should hold nothing that
  // must last. Counting down keeps the remaining indices right even if a child leaves the list at
  // once.
  if (engine::Transform* parent = parTF.Get())
    for (int i = parent->ChildCount() - 1; i >= 0; --i) engine::Object::Destroy(parent->GetChild(i)->gameObject());
  // Effects standing in the scene are not under parTF; they go with the hiding too.
  for (const auto& ref : _kept)
    if (engine::GameObject* effect = ref.Get()) engine::Object::Destroy(effect);
  _kept.clear();
}

void PlayParticleOnEnable::GetRequiredAssets(std::vector<std::string>& assets) {
  // Names the same path OnEnable plays, and adds nothing when none is set.
  if (!particlePath.empty()) assets.push_back(particlePath);
}

/*
 * Applies one operation to a whole effect, and starts the effect and sound of a tap. The first
 * four methods work on an effect that already exists; PlayTapEffect has one created, then turns
 * it, places it and plays the sound. Nothing is stored between calls.
 */
#include "pets/actions/particle_playing.h"

#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/sorting_group.h"
#include "engine/ui/pointer_event_data.h"
#include "foundation/function.h"
#include "sandbox/sandbox_hooks.h"
#include "sandbox/sandbox_slot.h"
#include "sound/game_sound_manager.h"

namespace Sandbox {

void ParticlePlaying::PlayAll(engine::GameObject& effect) {
  for (engine::ParticleSystem* ps : effect.GetComponentsInChildren<engine::ParticleSystem>(true)) ps->Play(true);
}

void ParticlePlaying::StopAll(engine::GameObject& effect) {
  for (engine::ParticleSystem* ps : effect.GetComponentsInChildren<engine::ParticleSystem>(true)) ps->Stop(true);
}

void ParticlePlaying::SetMaskInteraction(engine::GameObject& effect, engine::SpriteMaskInteraction interaction) {
  for (engine::ParticleSystemRenderer* r : effect.GetComponentsInChildren<engine::ParticleSystemRenderer>(true))
    r->SetMaskInteraction(interaction);
}

void ParticlePlaying::SetSortingOrder(engine::GameObject& effect, int order) {
  effect.GetOrAddComponent<engine::SortingGroup>()->SetSortingOrder(order);
}

engine::GameObject* ParticlePlaying::PlayTapEffect(const TapEffect& tap, SandboxSlot& slot) {
  engine::GameObject* effect =
      Function::PlayParticleOnSandObject(tap.path, tap.parent, tap.sortingOrder, tap.destroyTime, true);
  if (effect) {
    engine::Transform* t = effect->transform();
    // An empty optional equals neither true nor false, so with no value set both tests fail and
    // the rotation is left alone.
    if (tap.resetLocalRotation == true) t->SetLocalEulerAngles(engine::Vector3::Zero());
    if (tap.resetLocalRotation == false) t->SetEulerAngles(engine::Vector3::Zero());
    // The slot's position is the fallback when there is neither a play point nor click data. A
    // click takes only its depth: a slot at z 3 and a ground point of (1, 2) give (1, 2, 3).
    engine::Vector3 at = slot.transform()->Position();
    if (tap.playPoint) {
      at = tap.playPoint->Position();
    } else if (const engine::PointerEventData* click = slot.onClick().eventData()) {
      const engine::Vector2 ground = SandboxHooks::ScreenToWorld(click->position);
      at = {ground.x, ground.y, at.z};
    }
    t->SetPosition(at);
  }
  // Does not depend on the effect: the sound plays even when no effect was created, as long as
  // there is a parent.
  if (!tap.sound.empty() && tap.parent) {
    engine::Transform* sounds = tap.parent->Find("Sounds");
    SoundManager::PlaySound(tap.sound, sounds ? sounds : tap.parent);
  }
  return effect;
}

}  // namespace Sandbox

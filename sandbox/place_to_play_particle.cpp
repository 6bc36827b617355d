/*
 * Plays an optional effect and an optional sound when an object is placed; each depends only on
 * its own setting, so either can be used alone.
 */
#include "sandbox/place_to_play_particle.h"

#include "foundation/function.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "sound/game_sound_manager.h"

namespace Sandbox {

void PlaceToPlayParticle::StartCustomActionAfterPlace(SandboxSlot* receiver, SandboxObject* giver,
                                                      SandboxBehaviour*) {
  if (!path.empty()) {
    engine::GameObject* effect = Function::PlayParticleOnSandObject(
        path, sandbox ? sandbox->transform() : nullptr, sortingLayer, delayDestroy, autoDestroy);
    // Parent and place are separate: the effect hangs under sandbox but is moved in world space
    // afterwards. It may be null, so it is checked first.
    if (effect != nullptr) effect->transform()->SetPosition((pos ? pos.Get() : giver->transform())->Position());
  }
  if (!soundEventName.empty()) {
    engine::Transform* parent = soundsTF.Get();
    if (parent == nullptr) {
      // The slot's object is looked up only when no parent was set.
      SandboxObject* owner = receiver->sandboxObject();
      parent = owner ? owner->transform()->Find("Sounds") : nullptr;
    }
    if (parent == nullptr) parent = receiver->transform()->Parent();
    ::SoundManager::PlaySound(soundEventName, parent, false);
  }
}

}  // namespace Sandbox

/*
 * Plays one effect for a tap on a slot and then either stays busy for the effect's time or uses
 * the object up. A tap gathers the component's settings into one request, and the shared particle
 * code plays it. The busy flag is set after playing and cleared by a delayed call, while the
 * use-up path ends the hold, resets the record and destroys the object.
 */
#include "pets/actions/click_to_play_particle.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "foundation/function.h"
#include "foundation/number_rules.h"
#include "pets/actions/particle_playing.h"
#include "pets/actions/slot_clicks.h"
#include "sandbox/behaviour_type.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_object_system.h"

namespace Sandbox {

namespace {
constexpr const char* kTag = "ClickToPlayParticle";
}  // namespace

void ClickToPlayParticle::Start() { _slot = SlotClicks::Listen(this, kTag); }

void ClickToPlayParticle::OnClick() {
  SandboxSlot* slot = _slot.Get();
  SandboxObject* obj = slot ? slot->sandboxObject() : nullptr;
  if (!obj) return;
  SandboxWorld* world = SandboxWorld::instance();
  // Without a world the effect falls back to the object's own transform, even when toworld is set.
  engine::Transform* parent = toworld && world ? world->transform() : obj->transform();
  if (particlePath.empty() || (playFreezing && _isPlaying)) return;
  ParticlePlaying::TapEffect tap;
  tap.path = particlePath;
  tap.parent = parent;
  // A higher play point is drawn further back.
  tap.sortingOrder = IsSortByLocalY && particlePlayTs ? NumberRules::DecimalOrder(particlePlayTs->Position().y)
                                                      : sortGroup;
  tap.destroyTime = delayDestroy;
  tap.playPoint = particlePlayTs.Get();
  tap.sound = particalSoundEventName;
  tap.resetLocalRotation = isUsingLocalRotation;
  engine::GameObject* effect = ParticlePlaying::PlayTapEffect(tap, *slot);
  _touchPos = engine::Vector3::Zero();
  // A used-up object needs no busy time, so this path leaves before the flag and its timer are
  // set.
  if (DestroySelf) {
    UseUp(effect);
    return;
  }
  _isPlaying = true;
  // The delayed call may outlive the component, so it holds a reference that is resolved again
  // when it fires.
  engine::Ref<ClickToPlayParticle> self = this;
  Function::DelayCall(delayDestroy, [self] {
    if (ClickToPlayParticle* click = self.Get()) click->_isPlaying = false;
  });
}

void ClickToPlayParticle::UseUp(engine::GameObject* effect) {
  SandboxObject* obj = _slot.Get() ? _slot->sandboxObject() : nullptr;
  if (!obj) return;
  if (!DestroySound.empty()) SoundManager::PlaySound(DestroySound, effect ? effect->transform() : nullptr);
  const auto& current = obj->currentBehaviour();
  if (current && current->type() == BehaviourType::Hold) {
    SandboxSlot* hand = current->receiver();
    // The hold is looked up while the object is still in the hand, and ended only after the object
    // has left it.
    if (SandboxBehaviour* hold = SandboxBehaviourManager::GetBehaviour(BehaviourType::Hold, hand, obj)) {
      SandboxWorld* world = SandboxWorld::instance();
      if (hand) hand->RemoveObject(obj, world ? world->transform() : nullptr);
      if (hold->status() == BehaviourStatus::Started) hold->End();
    }
  }
  // The reset reads the object, so it comes before the destruction.
  if (SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>()) system->ResetObjectData(*obj, true, true);
  engine::Object::Destroy(obj->gameObject());
  engine::Resources::UnloadUnusedAssets();
}

void ClickToPlayParticle::GetRequiredAssets(std::vector<std::string>& assets) { assets.push_back(particlePath); }

}  // namespace Sandbox

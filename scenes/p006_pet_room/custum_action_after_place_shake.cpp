/*
 * The _isPlay flag holds the whole state: a tap on any listed slot flips it, a placement sets it
 * and the end of a started placement clears it. Each change is followed by UpdateStatues, which
 * brings the animation and the sound in line with the flag.
 */
#include "scenes/p006_pet_room/custum_action_after_place_shake.h"

#include "engine/core/game_object.h"
#include "foundation/transform_utility.h"
#include "sandbox/sandbox_behaviour.h"
#include "sound/game_sound_manager.h"

void CustumActionAfterPlaceShake::Start() {
  for (const auto& ref : sandSlot)
    if (Sandbox::SandboxSlot* slot = ref.Get()) slot->onClick().AddListener([this] {
        _isPlay = !_isPlay;
        UpdateStatues();
      });
}

void CustumActionAfterPlaceShake::UpdateStatues() {
  engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
  // With no skeleton or no animation name there is neither movement nor sound, though the flag has
  // already changed by the time this is reached.
  if (skeleton == nullptr || animationName.empty()) return;
  if (_isPlay) {
    skeleton->SetAnimation(0, animationName, true);
    SoundManager::PlaySound(kShakeSound,
                            engine::Ref<engine::Transform>(TransformUtility::GetChildByName(transform(), "Sounds")));
  } else {
    skeleton->SetEmptyAnimation(0, 0.0f);
  }
}

void CustumActionAfterPlaceShake::PlayShake(Sandbox::SandboxBehaviour* behaviour) {
  // A null behaviour counts as a live placement. The _isPlay test keeps a second object from
  // restarting the loop and the sound.
  if ((behaviour && behaviour->isDeserializing()) || _isPlay) return;
  _isPlay = true;
  UpdateStatues();
}

void CustumActionAfterPlaceShake::StartCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject*,
                                                              Sandbox::SandboxBehaviour* behaviour) {
  PlayShake(behaviour);
}

void CustumActionAfterPlaceShake::EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject*,
                                                            Sandbox::SandboxBehaviour* behaviour) {
  // Only the end of a behaviour that had really started stops the shaking; a null one leaves it as
  // it is.
  if (behaviour == nullptr || behaviour->lastStatus() != Sandbox::BehaviourStatus::Started) return;
  _isPlay = false;
  UpdateStatues();
}

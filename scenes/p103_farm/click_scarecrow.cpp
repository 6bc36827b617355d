/*
 * A tap, called directly or sent as the "OnClicked" message, starts the particle, the animation
 * and the sound.
 */
#include "scenes/p103_farm/click_scarecrow.h"

#include "engine/core/game_object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "foundation/function.h"
#include "sound/game_sound_manager.h"

namespace Runtime::P103 {

void ClickScarecrow::OnClicked() {
  // A new burst needs par to be empty, whereas the animation and sound start over on every tap,
  // provided the skeleton is there.
  if (!par) par = Function::PlayParticleOnSandObject(kParticle, transform(), {offset.x, offset.y, 0.0f}, 100, 0.0f, true);
  if (engine::SkeletonAnimation* ani = scarecrowAni.Get()) {
    ani->SetAnimation(0, "aniClick", false);
    SoundManager::PlaySound(kShakeSound, transform());
  }
}

bool ClickScarecrow::ReceiveMessage(std::string_view methodName, const std::any&) {
  if (methodName != "OnClicked") return false;
  OnClicked();
  return true;
}

void ClickScarecrow::GetRequiredAssets(std::vector<std::string>& assets) { assets.emplace_back(kParticle); }

}  // namespace Runtime::P103

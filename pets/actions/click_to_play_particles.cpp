/*
 * Plays a list of effects for one tap, each with its own settings and busy flag, all placed under
 * the slot's object. Entries without a path are skipped, and a delayed call for each played entry
 * clears its flag again.
 */
#include "pets/actions/click_to_play_particles.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/function.h"
#include "pets/actions/particle_playing.h"
#include "pets/actions/slot_clicks.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

namespace Sandbox {

namespace {
constexpr const char* kTag = "ClickToPlayParticles";
}  // namespace

void ClickToPlayParticles::Start() { _slot = SlotClicks::Listen(this, kTag); }

void ClickToPlayParticles::OnClick() {
  SandboxSlot* slot = _slot.Get();
  SandboxObject* obj = slot ? slot->sandboxObject() : nullptr;
  if (!obj) return;
  engine::Ref<ClickToPlayParticles> self = this;
  for (size_t i = 0; i < particleInfos.size(); ++i) {
    ParticleInfo& info = particleInfos[i];
    if (info.particlePath.empty()) continue;
    // Entries earlier in the list have already been played by this tap when a busy one stops it;
    // later ones are not reached.
    if (info.playFreezing && info.isPlaying) return;
    ParticlePlaying::TapEffect tap;
    tap.path = info.particlePath;
    tap.parent = obj->transform();
    tap.sortingOrder = info.sortGroup;
    tap.destroyTime = info.delayDestroy;
    tap.playPoint = info.particlePlayTs.Get();
    tap.sound = info.particalSoundEventName;
    ParticlePlaying::PlayTapEffect(tap, *slot);
    _touchPos = engine::Vector3::Zero();
    info.isPlaying = true;
    // The entry is captured by index and checked again on firing, since the list may have shrunk
    // or moved its elements in the meantime.
    Function::DelayCall(info.delayDestroy, [self, i] {
      ClickToPlayParticles* click = self.Get();
      if (click && i < click->particleInfos.size()) click->particleInfos[i].isPlaying = false;
    });
  }
}

void ClickToPlayParticles::GetRequiredAssets(std::vector<std::string>& assets) {
  for (const ParticleInfo& info : particleInfos) assets.push_back(info.particlePath);
}

}  // namespace Sandbox

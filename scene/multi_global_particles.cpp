/*
 * Draws a weighted entry on each play request, spawns its effect and optionally plays its sound.
 * Update then places this object from the camera's x and the drawn entry's ranges, and in a scroll
 * world copies its position to the effect, which is not its child there.
 */
#include "scene/multi_global_particles.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "sandbox/sandbox_world.h"
#include "sound/game_sound_manager.h"

namespace Sandbox {

size_t MultiGlobalParticles::Pick(int r) const {
  for (size_t i = 0; i < exPlayingParticleInfoList.size(); ++i) {
    // Uses up the draw weight by weight: with weights 2, 3 and 5, a draw of 4 leaves 2, then -1,
    // and picks index 1. An entry of weight 0 is passed over as long as another has weight.
    r -= exPlayingParticleInfoList[i].weight;
    if (r < 1) return i;
  }
  return 0;
}

void MultiGlobalParticles::PlayParticle(const std::string&) {
  StopParticle();
  if (!multiParticle || exPlayingParticleInfoList.empty()) return;
  int sum = 0;
  for (const GlobalParticleInfo& info : exPlayingParticleInfoList) sum += info.weight;
  int r = engine::Random::Range(1, sum + 1);
  _curParIndex = Pick(r);
  const GlobalParticleInfo& info = exPlayingParticleInfoList[_curParIndex];
  // Recorded even when empty: such an entry spawns nothing but still counts as playing, and its
  // sound can still play.
  _playingParticlePath = info.path;
  if (!info.path.empty()) {
    // In a scroll world the effect lives under the world's root (so it scrolls with the scene) and
    // follows this object each frame; without a world it stays under the main slot.
    SandboxWorld* world = inScrollWorld ? SandboxWorld::instance() : nullptr;
    if (world)
      Spawn(info.path, world->transform(), scrollWorldOrder);
    else
      Spawn(info.path, MainSlotTransform(), inScrollWorld ? scrollWorldOrder : kSortingOrder);
  }
  if (playSound) SoundManager::PlaySound(info.soundEventName);
}

void MultiGlobalParticles::Update() {
  if (inScrollWorld)
    if (engine::GameObject* effect = _lastParticleObject.Get())
      effect->transform()->SetPosition(transform()->Position());
  const GlobalParticleInfo* info = curParInfo();
  if (!info || info->limits.empty() || !camera) return;
  const std::vector<engine::Vector2>& ranges = info->limits;
  float x = camera->Position().x;
  auto placeAt = [this](float worldX) { transform()->SetPosition(engine::Vector3(worldX, kEmitterHeight, 0)); };
  if (x < ranges.front().x) return placeAt(ranges.front().x);
  for (size_t i = 0; i < ranges.size(); ++i) {
    if (ranges[i].x <= x && x <= ranges[i].y) {
      transform()->SetLocalPosition(engine::Vector3(0, kEmitterHeight, 0));
      return;
    }
    if (i + 1 < ranges.size() && ranges[i].y < x && x < ranges[i + 1].x) {
      float toLeft = x - ranges[i].y, toRight = ranges[i + 1].x - x;
      // Between ranges ending at 10 and starting at 20, a camera at 14 is 4 and 6 away, so the
      // emitter waits at 10; a tie at 15 goes to the right edge.
      return placeAt(toLeft < toRight ? ranges[i].y : ranges[i + 1].x);
    }
  }
  placeAt(ranges.back().y);
}

}  // namespace Sandbox

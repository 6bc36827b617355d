/*
 * Tests whether a held pointer is rubbing an object over the snow ground, and drives the spray
 * that goes with it. The test is static and keeps no state; the spray side holds the collected
 * particle systems and one on/off flag. Collect has to run before Switch can reach a system, since
 * Switch walks only the collected list.
 */
#include "scenes/p102_snow/snow_rubbing.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/ui/input.h"
#include "sandbox/sandbox_layer.h"
#include "sandbox/sandbox_object.h"

namespace {

// The root counts as being under itself, so a collider on the caster's own object is passed over
// too.
bool IsUnder(const engine::Transform* t, const engine::Transform* root) {
  for (; t != nullptr; t = t->Parent())
    if (t == root) return true;
  return false;
}

}  // namespace

engine::Transform* SnowRubbing::FirstHitUnder(Sandbox::SandboxObject* caster) {
  if (caster == nullptr) return nullptr;
  engine::Transform* self = caster->transform();
  const engine::Vector3 at = self->Position();
  for (const engine::RaycastHit2D& hit : engine::Physics2D::RaycastAll(
           {at.x, at.y}, engine::Vector2(0, 0), kCastDistance, Sandbox::SandboxLayer::IgnoreRaycastOrDefault())) {
    engine::Transform* t = hit.transform();
    if (t != nullptr && !IsUnder(t, self)) return t;
  }
  return nullptr;
}

bool SnowRubbing::PointerHeld() { return engine::Input::TouchCount() > 0 || engine::Input::AnyKeyHeld(); }

engine::Transform* SnowRubbing::SnowUnder(Sandbox::SandboxObject* caster) {
  if (!PointerHeld()) return nullptr;
  engine::Transform* hit = FirstHitUnder(caster);
  return hit != nullptr && hit->gameObject()->Name() == kContactName ? hit : nullptr;
}

void SnowRubbing::Collect(engine::GameObject* root) {
  _systems.clear();
  if (root == nullptr) return;
  for (engine::ParticleSystem* system : root->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    system->main().loop = false;
    _systems.emplace_back(system);
  }
}

void SnowRubbing::Switch(bool on) {
  // SnowballCustomAction::Counting calls this every frame; without the early return the spray
  // would be stopped and started afresh each time.
  if (on == _playing) return;
  _playing = on;
  for (const engine::Ref<engine::ParticleSystem>& ref : _systems) {
    engine::ParticleSystem* system = ref.Get();
    // A system destroyed since Collect leaves an empty reference.
    if (system == nullptr) continue;
    if (on) {
      system->Stop(false);
      system->main().loop = true;
      system->Play(false);
    } else {
      system->main().loop = false;
    }
  }
}

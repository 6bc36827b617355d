/*
 * Creates particle effects from templates and, once initialised, answers the scene helpers' play
 * calls. The installed handler captures nothing and finds the system through one static slot, so
 * slot and handler have to be set and cleared together. PlayParticle builds, sorts and masks the
 * effect, then schedules its removal unless the caller keeps it.
 */
#include "state/particles_system.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/sorting_group.h"
#include "foundation/scene_services.h"
#include "foundation/utilities.h"
#include "state/i_mask_interaction_source.h"

namespace {

constexpr const char* kTag = "ParticlesSystem";

ParticlesSystem*& Served() {
  static ParticlesSystem* served = nullptr;
  return served;
}

}  // namespace

ParticlesSystem::~ParticlesSystem() {
  // A system initialised later may have taken the slot; its handler must then stay installed.
  if (Served() != this) return;
  Served() = nullptr;
  SceneServices::SetPlayParticle(nullptr);
}

void ParticlesSystem::OnInit() {
  Served() = this;
  SceneServices::SetPlayParticle([](const ParticleInfo& info) { return Served()->PlayParticle(info); });
}

float ParticlesSystem::PlayOutTime(const engine::ParticleSystem& system) {
  const engine::ParticleSystem::MainModule& main = system.main();
  // A duration of 2, a delay of 0.5 and a longest lifetime of 1.5 give 4 seconds, enough for a
  // particle emitted at the very end.
  return main.duration + main.StartDelayMultiplier() + main.startLifetime.constantMax;
}

engine::GameObject* ParticlesSystem::PlayParticle(const ParticleInfo& info) {
  auto* original = Utilities::LoadByRelativePath<engine::GameObject>(info.path, "");
  ENGINE_FAIL_COND_V_MSG(original == nullptr, nullptr, engine::Tagged(kTag, "no particle template at " + info.path));
  engine::GameObject* effect = engine::Object::Instantiate(original, info.parent.Get());
  effect->transform()->SetLocalScale(engine::Vector3::One());
  effect->transform()->SetLocalPosition(info.pos);

  auto* system = effect->GetComponentInChildren<engine::ParticleSystem>(true);
  if (system == nullptr) {
    // A template without an effect would stay in the scene for ever, invisible.
    engine::Object::DestroyImmediate(effect);
    engine::Log::Error(engine::Tagged(kTag, "no particle system in " + info.path));
    return nullptr;
  }

  // A template with its own sorting group keeps that order; info.sortGroup applies only where
  // there is none.
  if (effect->GetComponent<engine::SortingGroup>() == nullptr)
    effect->AddComponent<engine::SortingGroup>()->SetSortingOrder(info.sortGroup);

  if (info.parent && !effect->CompareTag(kCustomMaterialTag)) {
    if (auto* mask = info.parent->gameObject()->GetComponentInParent<IMaskInteractionSource>(true)) {
      for (auto* renderer : effect->GetComponentsInChildren<engine::ParticleSystemRenderer>(true))
        renderer->SetMaskInteraction(mask->maskInteraction());
    }
  }

  // An effect that is kept gets no scheduled removal, and info.action is not called for it.
  if (!info.autoDestroy) return effect;
  // A destroyTime of zero or less selects the computed play-out time.
  const float delay = info.destroyTime > 0.0f ? info.destroyTime : PlayOutTime(*system);
  engine::Object::Destroy(effect, delay);
  // Runs at once, not at the removal, and receives the seconds left until then.
  if (info.action) info.action(delay);
  return effect;
}

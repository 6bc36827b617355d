#pragma once
// What the particle actions do to a whole effect: play or stop every system in it (those on
// inactive objects too), give its renderers a mask interaction, and set a drawing order on it.

#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_mask_interaction.h"

namespace Sandbox {

class SandboxSlot;

class ParticlePlaying {
 public:
  static void PlayAll(engine::GameObject& effect);
  static void StopAll(engine::GameObject& effect);
  static void SetMaskInteraction(engine::GameObject& effect, engine::SpriteMaskInteraction interaction);
  // Adds (or finds) a sorting group on the effect with `order`.
  static void SetSortingOrder(engine::GameObject& effect, int order);

  // A tap's effect of `path` under `parent`, through the scene's particle player: at `playPoint`
  // when set, else at the tap (the slot's click pointer on the ground plane, at the slot's depth),
  // with its sound at the parent's "Sounds" child or the parent. `resetLocalRotation` straightens
  // the effect in its parent's space (true), in the world (false), or not at all (none).
  struct TapEffect {
    std::string path;
    engine::Transform* parent = nullptr;
    int sortingOrder = 100;
    float destroyTime = 0.0f;
    const engine::Transform* playPoint = nullptr;
    std::string sound;
    std::optional<bool> resetLocalRotation;
  };
  static engine::GameObject* PlayTapEffect(const TapEffect& tap, SandboxSlot& slot);
};

}  // namespace Sandbox

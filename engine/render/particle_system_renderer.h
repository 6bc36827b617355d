#pragma once
// Draws the particles of the ParticleSystem on its object with its materials, placed among the
// other 2D renderers by sorting layer and order and clipped by sprite masks as its mask
// interaction says.

#include "engine/render/renderer.h"
#include "engine/render/sprite_mask_interaction.h"

namespace engine {

class ParticleSystemRenderer final : public Renderer {
 public:
  SpriteMaskInteraction MaskInteraction() const { return maskInteraction_; }
  void SetMaskInteraction(SpriteMaskInteraction mode) { maskInteraction_ = mode; }

  // Particles are not simulated, so there is nothing to bound: a zero box at the object.
  Bounds bounds() const override;

  template <class V>
  void VisitFields(V& v) {
    Renderer::VisitFields(v);
    v("maskInteraction", maskInteraction_);
  }

 private:
  SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::None;
};

}  // namespace engine

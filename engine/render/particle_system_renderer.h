#pragma once
// Draws the particles of the ParticleSystem on its object, each a square of its size in its
// colour (times the material's main texture, white without one), placed among the other 2D
// renderers by sorting layer and order and clipped by sprite masks as its mask interaction says.

#include "engine/render/renderer.h"
#include "engine/render/sprite_mask_interaction.h"

namespace engine {

class ParticleSystemRenderer final : public Renderer {
 public:
  SpriteMaskInteraction MaskInteraction() const { return maskInteraction_; }
  void SetMaskInteraction(SpriteMaskInteraction mode) { maskInteraction_ = mode; }

  // The world box of the particles that are out; a zero box at the object when none is.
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

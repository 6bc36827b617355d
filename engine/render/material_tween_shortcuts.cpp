/*
 * Builds tweens whose getter and setter reach a material property by id, then tags each with the
 * material as its target. The property name is resolved once, so the steps of the tween need no
 * name lookup.
 */
#include "engine/render/material_tween_shortcuts.h"

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/tween/tweens.h"

namespace engine {

Tween DOFloat(Material* material, const std::string& name, float end, float duration) {
  ENGINE_FAIL_COND_V_MSG(!material, Tween(), "Tween", "DOFloat was asked for a missing material");
  // The closures hold a Ref, not the raw pointer, and test it on each call, because the tween can
  // outlive the material.
  Ref<Material> ref(material);
  const int id = Shader::PropertyToID(name);
  auto node = detail::MakeValueTween<float>([ref, id] { return ref ? ref->GetFloat(id) : 0.0f; },
                                            [ref, id](const float& v) {
                                              if (ref) ref->SetFloat(id, v);
                                            },
                                            end, duration);
  // Without this target, Tweens::KillTarget(material) would have nothing to match the tween by.
  node->target = TweenTarget::Of(material);
  return Tween(node);
}

Tween DOColor(Material* material, const std::string& name, const Color& end, float duration) {
  ENGINE_FAIL_COND_V_MSG(!material, Tween(), "Tween", "DOColor was asked for a missing material");
  Ref<Material> ref(material);
  const int id = Shader::PropertyToID(name);
  // Same scheme as DOFloat; the Color() fallback only gives the getter something to return once
  // the material is gone.
  auto node = detail::MakeValueTween<Color>([ref, id] { return ref ? ref->GetColor(id) : Color(); },
                                            [ref, id](const Color& c) {
                                              if (ref) ref->SetColor(id, c);
                                            },
                                            end, duration);
  node->target = TweenTarget::Of(material);
  return Tween(node);
}

}  // namespace engine

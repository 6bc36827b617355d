#pragma once
// Feeds the vertical fade of the objects' shaders to a set of mesh and sprite renderers and
// switches it on and off: "_FadeOffset", "_Fade", "_WideTap", "_WideBottom", the component's world
// height as "_CenterPosY" and "_OPEN_FADE", through each renderer's property block. The values
// reach the renderers only when the set or the switch changes; "_CenterPosY" is not followed as
// the object moves.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/material_property_block.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"

class FadeShaderCtrl : public engine::Behaviour {
 public:
  static const int FadeOffsetID;
  static const int FadeID;
  static const int WideTapID;
  static const int WideBottomID;
  static const int CenterPosYID;
  static const int OpenFadeID;

  bool isOpen = false;
  float fade = 0.1f;
  float offsetY = 0.7f;
  float wideTap = 0.001f;
  float wideBottom = 0.5f;
  std::vector<engine::Ref<engine::MeshRenderer>> m_MeshRendererList;
  std::vector<engine::Ref<engine::SpriteRenderer>> m_SpriteRendererList;

  // Every mesh and sprite renderer under `trans` (itself and inactive ones included) joins the
  // set once; then all are refreshed.
  void AddAddition(engine::Transform* trans);
  // Those renderers leave the set (keeping the values they last had); the rest are refreshed.
  void RemoveAddition(engine::Transform* trans);
  // Set changes without a refresh.
  void AddMeshRenderer(engine::MeshRenderer* renderer);
  void AddSpriteRenderer(engine::SpriteRenderer* renderer);
  void RemoveMeshRenderer(engine::MeshRenderer* renderer);
  void RemoveSpriteRenderer(engine::SpriteRenderer* renderer);

  void OpenFade() { ChangeFade(true); }
  void CloseFade() { ChangeFade(false); }
  // Refreshes only when the switch changes.
  void ChangeFade(bool isOpenFade);
  // Writes the values to every renderer of the set, skipping destroyed ones.
  void RefreshProperty();
  void SetMaterialPropertyBlock(engine::MaterialPropertyBlock& propertyBlock) const;

  template <class V>
  void VisitFields(V& v) {
    v("isOpen", isOpen);
    v("fade", fade);
    v("offsetY", offsetY);
    v("wideTap", wideTap);
    v("wideBottom", wideBottom);
    v("m_MeshRendererList", m_MeshRendererList);
    v("m_SpriteRendererList", m_SpriteRendererList);
  }

 private:
  void Refresh(engine::Renderer& renderer) const;
  void Add(engine::MeshRenderer* renderer) { AddMeshRenderer(renderer); }
  void Add(engine::SpriteRenderer* renderer) { AddSpriteRenderer(renderer); }
  void Remove(engine::MeshRenderer* renderer) { RemoveMeshRenderer(renderer); }
  void Remove(engine::SpriteRenderer* renderer) { RemoveSpriteRenderer(renderer); }
};

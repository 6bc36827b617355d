/*
 * Keeps two renderer lists, free of duplicates, and writes the fade values into each listed
 * renderer's property block. Changes made through a transform refresh at once, while the
 * single-renderer methods only edit the lists and leave RefreshProperty to the caller. All writes
 * end in SetMaterialPropertyBlock, so every renderer gets the same values.
 */
#include "effects/animator/fade_shader_ctrl.h"

#include <algorithm>

#include "engine/render/shader.h"

const int FadeShaderCtrl::FadeOffsetID = engine::Shader::PropertyToID("_FadeOffset");
const int FadeShaderCtrl::FadeID = engine::Shader::PropertyToID("_Fade");
const int FadeShaderCtrl::WideTapID = engine::Shader::PropertyToID("_WideTap");
const int FadeShaderCtrl::WideBottomID = engine::Shader::PropertyToID("_WideBottom");
const int FadeShaderCtrl::CenterPosYID = engine::Shader::PropertyToID("_CenterPosY");
const int FadeShaderCtrl::OpenFadeID = engine::Shader::PropertyToID("_OPEN_FADE");

namespace {

// A null renderer is ignored, and one already listed keeps its place.
template <class T>
void AddOnce(std::vector<engine::Ref<T>>& list, T* renderer) {
  if (!renderer) return;
  if (std::find(list.begin(), list.end(), engine::Ref<T>(renderer)) == list.end()) list.emplace_back(renderer);
}

template <class T>
void RemoveFrom(std::vector<engine::Ref<T>>& list, T* renderer) {
  if (renderer) std::erase(list, engine::Ref<T>(renderer));
}

// Every mesh renderer, then every sprite renderer, of the node and all below it, inactive included.
template <class F>
void ForEachRendererUnder(const engine::Transform& trans, F&& f) {
  for (engine::MeshRenderer* r : trans.gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) f(r);
  for (engine::SpriteRenderer* r : trans.gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) f(r);
}

}  // namespace

void FadeShaderCtrl::AddAddition(engine::Transform* trans) {
  if (!trans) return;
  // The generic lambda lets the renderer's type pick the matching Add overload, and with it the
  // list.
  ForEachRendererUnder(*trans, [this](auto* r) { Add(r); });
  RefreshProperty();
}

void FadeShaderCtrl::RemoveAddition(engine::Transform* trans) {
  if (!trans) return;
  ForEachRendererUnder(*trans, [this](auto* r) { Remove(r); });
  // Renderers just removed are not reached here: one taken out while the fade is open keeps
  // "_OPEN_FADE" at 1, even after a later CloseFade.
  RefreshProperty();
}

void FadeShaderCtrl::AddMeshRenderer(engine::MeshRenderer* renderer) { AddOnce(m_MeshRendererList, renderer); }
void FadeShaderCtrl::AddSpriteRenderer(engine::SpriteRenderer* renderer) { AddOnce(m_SpriteRendererList, renderer); }
void FadeShaderCtrl::RemoveMeshRenderer(engine::MeshRenderer* renderer) { RemoveFrom(m_MeshRendererList, renderer); }
void FadeShaderCtrl::RemoveSpriteRenderer(engine::SpriteRenderer* renderer) {
  RemoveFrom(m_SpriteRendererList, renderer);
}

void FadeShaderCtrl::ChangeFade(bool isOpenFade) {
  // Calling OpenFade again while open does nothing, so renderers added one by one since then get
  // their values only from RefreshProperty.
  if (isOpenFade == isOpen) return;
  isOpen = isOpenFade;
  RefreshProperty();
}

void FadeShaderCtrl::RefreshProperty() {
  // Destroyed renderers are passed over but their entries stay in the list.
  for (const auto& r : m_MeshRendererList)
    if (engine::MeshRenderer* renderer = r.Get()) Refresh(*renderer);
  for (const auto& r : m_SpriteRendererList)
    if (engine::SpriteRenderer* renderer = r.Get()) Refresh(*renderer);
}

void FadeShaderCtrl::Refresh(engine::Renderer& renderer) const {
  engine::MaterialPropertyBlock block;
  // SetPropertyBlock replaces the whole block, so the current one is read first; otherwise
  // properties set by other code would be lost.
  renderer.GetPropertyBlock(block);
  SetMaterialPropertyBlock(block);
  renderer.SetPropertyBlock(block);
}

void FadeShaderCtrl::SetMaterialPropertyBlock(engine::MaterialPropertyBlock& propertyBlock) const {
  propertyBlock.SetFloat(FadeOffsetID, offsetY);
  propertyBlock.SetFloat(FadeID, fade);
  propertyBlock.SetFloat(WideTapID, wideTap);
  propertyBlock.SetFloat(WideBottomID, wideBottom);
  // The height is sampled at this moment; after moving the object, another refresh is needed to
  // pass it on.
  propertyBlock.SetFloat(CenterPosYID, transform()->Position().y);
  propertyBlock.SetFloat(OpenFadeID, isOpen ? 1.0f : 0.0f);
}

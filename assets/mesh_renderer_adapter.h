#pragma once
// Puts the holder's texture on one shared material of a mesh renderer (every user of it changes).

#include "assets/base_adapter.h"
#include "engine/render/mesh_renderer.h"

namespace QVLibraryUnityDynamicTexture::Adapters {

class MeshRendererAdapter : public BaseAdapter<engine::MeshRenderer> {
 public:
  using BaseAdapter::BaseAdapter;
  void SetTexture(engine::Texture2D* tex, bool isSetNativeSize) override;
};

}  // namespace QVLibraryUnityDynamicTexture::Adapters

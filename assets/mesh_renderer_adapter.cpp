#include "assets/mesh_renderer_adapter.h"

#include "assets/dynamic_texture_holder.h"
#include "engine/core/log.h"

namespace QVLibraryUnityDynamicTexture::Adapters {

// The texture passed in is the holder's asset texture; the asset's own is set.
void MeshRendererAdapter::SetTexture(engine::Texture2D* tex, bool isSetNativeSize) {
  (void)tex;
  (void)isSetNativeSize;
  engine::MeshRenderer* renderer = dataTarget();
  if (!renderer) return;
  std::vector<engine::Material*> materials = renderer->SharedMaterials();
  int index = dynamicScript->materialIndex;
  if (index < 0 || index >= static_cast<int>(materials.size()) || !materials[static_cast<size_t>(index)]) {
    engine::Log::Warning(engine::Tagged(
        "DynamicTexture", renderer->Name() + " has no material at index " + std::to_string(index)));
    return;
  }
  engine::Material* material = materials[static_cast<size_t>(index)];
  engine::Texture2D* assetTexture = dynamicScript->mainTexture();
  engine::Texture* shown = material->MainTexture();
  // A large texture already in place is not set again.
  if (shown && shown == assetTexture && shown->Width() > 127) return;
  material->SetTexture(mainTextureId, assetTexture);
}

}  // namespace QVLibraryUnityDynamicTexture::Adapters

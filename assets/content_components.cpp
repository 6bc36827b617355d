#include "assets/content_components.h"

#include "assets/addressable_helper.h"
#include "assets/dynamic_texture_holder.h"
#include "engine/core/component_registry.h"
#include "engine/physics2d/physics2d_components.h"
#include "engine/render/render_components.h"
#include "engine/ui/ui_components.h"

namespace OSTREL::Addressable {

void RegisterContentComponents() {
  engine::RegisterRenderComponents();
  engine::RegisterPhysics2DComponents();
  engine::RegisterUiComponents();
  engine::ComponentRegistry::Register<QVLibraryUnityDynamicTexture::DynamicTextureHolder>("DynamicTextureHolder");
  AddressableHelper::InstallUtilitiesAccess();
}

}  // namespace OSTREL::Addressable

#include "flow/pages/page_buttons.h"

#include "assets/dynamic_texture.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"
#include "flow/pages/platform_hooks.h"
#include "foundation/utilities.h"
#include "state/load_scene_system.h"
#include "state/mossfold_dhe.h"
#include "state/scene_model.h"

PageNumber PageButtons::CurrentPage() {
  SceneModel* scenes = MossfoldDHE::Interface()->GetModel<SceneModel>();
  return scenes ? scenes->currentScene() : PageNumber::None;
}

void PageButtons::TrackClick(std::any clicked) {
  PlatformServices::host().Track("clickButton", {PageNumberName(CurrentPage()), std::move(clicked)});
}

void PageButtons::GotoScene(PageNumber page, int entryMode) {
  auto* pageChange = MossfoldDHE::Interface()->GetSystem<LoadSceneSystem>();
  ENGINE_FAIL_COND_MSG(pageChange == nullptr, "PageButtons", "no LoadSceneSystem: no page change");
  pageChange->GotoScene(page, entryMode, true);
}

bool PageButtons::ShowDynamicTexture(engine::Image* image, const std::string& path, bool resize) {
  auto* dynamic = Utilities::LoadByRelativePath<QVLibraryUnityDynamicTexture::DynamicTexture>(path, "");
  engine::Texture2D* texture = dynamic ? dynamic->texture.Get() : nullptr;
  if (!texture || !image) return false;
  const float width = static_cast<float>(texture->Width());
  const float height = static_cast<float>(texture->Height());
  image->SetSprite(engine::Sprite::Create(texture, engine::Rect(0, 0, width, height), engine::Vector2(0.5f, 0.5f)));
  if (resize) image->rectTransform()->SetSizeDelta(engine::Vector2(width, height));
  return true;
}

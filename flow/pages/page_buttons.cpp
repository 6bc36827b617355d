/*
 * Static helpers for page buttons: they name the current page for click tracking, request page
 * changes from the LoadSceneSystem, and put a dynamic texture on an image. ShowDynamicTexture
 * builds its picture through WholeSprite, where a failed load becomes a null sprite.
 */
#include "flow/pages/page_buttons.h"

#include "assets/dynamic_texture.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "flow/pages/platform_hooks.h"
#include "foundation/utilities.h"
#include "state/load_scene_system.h"
#include "state/mossfold_dhe.h"
#include "state/scene_model.h"

PageNumber PageButtons::CurrentPage() {
  SceneModel* scenes = MossfoldDHE::Interface()->GetModel<SceneModel>();
  // Without a scene model, clicks are tracked under the name of None.
  return scenes ? scenes->currentScene() : PageNumber::None;
}

void PageButtons::TrackClick(std::any clicked) {
  PlatformServices::Track("clickButton", {PageNumberName(CurrentPage()), std::move(clicked)});
}

void PageButtons::GotoScene(PageNumber page, int entryMode) {
  auto* pageChange = MossfoldDHE::Interface()->GetSystem<LoadSceneSystem>();
  ENGINE_FAIL_COND_MSG(pageChange == nullptr, "PageButtons", "no LoadSceneSystem: no page change");
  pageChange->GotoScene(page, entryMode, true);
}

engine::Sprite* PageButtons::WholeSprite(const std::string& path) {
  auto* dynamic = Utilities::LoadByRelativePath<QVLibraryUnityDynamicTexture::DynamicTexture>(path, "");
  engine::Texture2D* texture = dynamic ? dynamic->texture.Get() : nullptr;
  // Covers both a missing asset and an asset without a texture.
  if (!texture) return nullptr;
  // The full texture in pixels, with the pivot at its centre.
  const engine::Rect whole(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
  return engine::Sprite::Create(texture, whole, engine::Vector2(0.5f, 0.5f), dynamic->pixelsPerUnit);
}

bool PageButtons::ShowDynamicTexture(engine::Image* image, const std::string& path, bool resize) {
  if (!image) return false;
  engine::Sprite* sprite = WholeSprite(path);
  // On failure the image keeps its former sprite and size.
  if (!sprite) return false;
  image->SetSprite(sprite);
  // The picture's own size in the canvas's units: a picture drawn at more pixels a unit than the
  // canvas counts shows at the same size, only sharper.
  const engine::Canvas* canvas = image->canvas();
  // With 100 on the canvas and 200 on the sprite this is 0.5, so a picture 400 pixels wide becomes
  // 200 units wide.
  const float unitsPerPixel = (canvas ? canvas->referencePixelsPerUnit : 100.0f) / sprite->PixelsPerUnit();
  if (resize)
    image->rectTransform()->SetSizeDelta(
        engine::Vector2(sprite->rect().width * unitsPerPixel, sprite->rect().height * unitsPerPixel));
  return true;
}

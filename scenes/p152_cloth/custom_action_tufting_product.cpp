/*
 * Puts a tufted picture on a rug and stores its number, so the rug looks the same after loading.
 * The board calls PrintPattern on a new rug, and Deserialize calls it again with the stored
 * number, so both take the same path.
 */
#include "scenes/p152_cloth/custom_action_tufting_product.h"

#include "assets/dynamic_texture.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/transform_extensions.h"
#include "foundation/utilities.h"
#include "scenes/p152_cloth/custom_action_tufting_board.h"
#include "scenes/shared/toy_kit.h"
#include "state/sandbox_extensions.h"

using QVLibraryUnityDynamicTexture::DynamicTexture;

void CustomActionTuftingProduct::Awake() { _sandboxObject = gameObject()->GetComponent<Sandbox::SandboxObject>(); }

void CustomActionTuftingProduct::PrintPattern(int n) {
  // If the child, the sheet or the renderer is missing, the sprite is left alone, but the number
  // is still kept and saved below.
  if (engine::Transform* picture = TransformExtensions::GetChildByNameRecursively(transform(), kPictureChild)) {
    picture->gameObject()->SetActive(true);
    DynamicTexture* sheet = Utilities::LoadByRelativePathIfExists<DynamicTexture>(CustomActionTuftingBoard::TuftedPath(n));
    auto* renderer = picture->gameObject()->GetComponent<engine::SpriteRenderer>();
    if (sheet && sheet->texture && renderer) {
      // The sheet's first rectangle is the picture; a sheet without one shows its whole texture.
      QVLibraryUnityDynamicTexture::SpriteInfo* first = sheet->RectAt(0);
      const engine::Rect rect = first ? first->rect
                                      : engine::Rect(0, 0, static_cast<float>(sheet->texture->Width()),
                                                     static_cast<float>(sheet->texture->Height()));
      renderer->SetSprite(engine::Sprite::Create(sheet->texture.Get(), rect, {0.5f, 0.5f}, sheet->pixelsPerUnit));
    }
  }
  // Set before the save, because Serialize writes this field.
  _patternNumber = n;
  if (Sandbox::SandboxObject* own = _sandboxObject.Get()) ToyKit::SaveNow(*this, own);
}

void CustomActionTuftingProduct::Serialize() {
  if (Sandbox::SandboxObject* own = _sandboxObject.Get())
    Sandbox::Extensions::UpdateExtraData(own->objectSerializeInfo(), kPatternKey, static_cast<int32_t>(_patternNumber));
}

void CustomActionTuftingProduct::Deserialize() {
  // Covers a restore that comes before Awake has filled the field.
  if (!_sandboxObject) _sandboxObject = gameObject()->GetComponent<Sandbox::SandboxObject>();
  Sandbox::SandboxObject* own = _sandboxObject.Get();
  int32_t saved = 0;
  // Without a stored number the rug keeps its current look.
  if (own && Sandbox::Extensions::GetExtraData(own->objectSerializeInfo(), kPatternKey, saved)) PrintPattern(saved);
}

void CustomActionTuftingProduct::GetRequiredAssets(std::vector<std::string>& assets) {
  for (int n = 1; n <= CustomActionTuftingBoard::kPictures; ++n) assets.push_back(CustomActionTuftingBoard::TuftedPath(n));
}

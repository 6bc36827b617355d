/*
 * Reads a PNG from photoPath into a texture and puts it as a sprite on the popup's Photo image.
 * Initialize makes the controller hold itself, binds Close and loads the picture; Deinitialize
 * ends that self-ownership. photoPath has to be set before Initialize runs, or UpdateSceneIcon
 * called again afterwards. FadeIn is static and works on the object it is given.
 */
#include "flow/pages/ui_popup_photo.h"

#include "engine/core/asset_store.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "flow/pages/common_popup.h"
#include "flow/pages/platform_hooks.h"
#include "flow/transtion.h"
#include "foundation/transform_utility.h"
#include "sound/game_sound_manager.h"

namespace {

constexpr const char* kTag = "UIPopupPhoto";

// The PNG file as an RGBA32 picture with clamped edges; none (logged) when it cannot be read.
engine::Texture2D* LoadPhoto(const std::string& path) {
  std::optional<std::string> bytes = engine::ReadFile(path);
  if (!bytes) {
    engine::Log::Error(kTag, "Not Exist: " + path);
    return nullptr;
  }
  // The 2 by 2 size is provisional; the picture's real size is read from the texture after
  // LoadImage.
  auto* texture = engine::AssetStore::Create<engine::Texture2D>(2, 2, engine::TextureFormat::RGBA32, false);
  if (!texture->LoadImage(*bytes)) {
    engine::Log::Error(kTag, "not a PNG picture: " + path);
    return nullptr;
  }
  texture->SetWrapMode(engine::TextureWrapMode::Clamp);
  return texture;
}

}  // namespace

UIPopupPhoto::UIPopupPhoto() { loader(CommonPopup::MakeLoader(kPrefabPath, false)); }

void UIPopupPhoto::Initialize() {
  // From here the controller owns itself, so a presenter that drops its pointer does not end it;
  // Deinitialize must run to break the cycle.
  _shown = CommonPopup::WeakOf(this).lock();
  CommonPopup::BindButton<UIPopupPhoto>(this, "Close", [](UIPopupPhoto& popup) {
    SoundManager::PlaySound(popup.closeSound);
    popup.Dismiss(Framework::Transtion::UIPopupScaleOut, false);
  });
  UpdateSceneIcon();
}

void UIPopupPhoto::Deinitialize() {
  // Released last: the view's own routine still holds the controller while it unloads.
  std::shared_ptr<UIPopupPhoto> shown = std::move(_shown);
  // The move has already emptied _shown; the local pointer keeps this object alive through the
  // base call and lets go on return.
  UIPopupBase::Deinitialize();
}

void UIPopupPhoto::UpdateSceneIcon() {
  engine::GameObject* root = target();
  if (!root || !QVNative::Instance().IsPathExist(photoPath, false)) return;
  engine::Texture2D* texture = LoadPhoto(photoPath);
  if (!texture) return;
  engine::Transform* photo = TransformUtility::GetChildByNameRecursively(root->transform(), "Photo");
  auto* image = photo ? photo->gameObject()->GetComponent<engine::Image>() : nullptr;
  ENGINE_FAIL_COND_MSG(image == nullptr, kTag, "no Photo picture below " + root->Name());
  // The sprite covers the whole texture with its pivot in the middle: a 1920 by 1080 photo gives
  // the rectangle (0, 0, 1920, 1080).
  const engine::Rect whole(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
  image->SetSprite(engine::Sprite::Create(texture, whole, engine::Vector2(0.5f, 0.5f)));
}

engine::Routine UIPopupPhoto::FadeIn(engine::GameObject* go) {
  engine::Log::Write(engine::LogLevel::Message, "UIPopupScaleIn");
  engine::Transform* view = go ? go->transform()->Find("View") : nullptr;
  if (!view) {
    engine::Log::Error(kTag, "no child View");
    co_return;
  }
  // An older tween on the view would go on writing its scale over the start value set here.
  engine::Tweens::KillTarget(view);
  view->SetLocalScale(engine::Vector3(Framework::Transtion::kHiddenScale, Framework::Transtion::kHiddenScale,
                                      Framework::Transtion::kHiddenScale));
  engine::DOScale(view, 1.0f, Framework::Transtion::kDuration).SetEase(engine::Ease::OutSine);
  co_await engine::WaitForSeconds{Framework::Transtion::kDuration};
}

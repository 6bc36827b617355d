#include "scenes/shared/custom_action_photo.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "flow/pages/ui_popup_photo.h"
#include "painting/engine/texture2d_io.h"
#include "sandbox/sandbox_object.h"
#include "scenes/shared/photo_files.h"
#include "scenes/shared/toy_kit.h"
#include "state/sandbox_extensions.h"

namespace {

constexpr const char* kTag = "CustomActionPhoto";
constexpr const char* kPopupFolder = "P105";

}  // namespace

Sandbox::SandboxObject* CustomActionPhoto::Owner() {
  if (!_owner) _owner = GetComponentInParent<Sandbox::SandboxObject>(true);
  return _owner.Get();
}

std::string CustomActionPhoto::Key(const std::string& suffix) {
  Sandbox::SandboxObject* obj = Owner();
  return ToyKit::SaveKey(obj ? obj->gameObject()->Name() : gameObject()->Name(), kTypeName, suffix);
}

std::string CustomActionPhoto::FilePath() const {
  return PhotoFiles::FilePath(PhotoFiles::FolderPath(FolderPath), photoKey);
}

bool CustomActionPhoto::HasPicture() const { return photoSp && photoSp->sprite() != nullptr; }

void CustomActionPhoto::Init(const std::string& key) {
  photoKey = key;
  const std::string path = FilePath();
  std::error_code ec;
  if (key.empty() || !std::filesystem::exists(path, ec)) {
    engine::Log::Message(kTag, "no picture at " + path);
    return;
  }
  engine::Texture2D* loaded = SkeletonPainter::Texture2DIO::LoadTexture2DByIO(path);
  if (loaded == nullptr || loaded->Height() <= 0 || loaded->Width() <= 0) {
    engine::Log::Error(kTag, "the picture " + path + " does not load");
    return;
  }
  const float w = static_cast<float>(loaded->Width());
  const float h = static_cast<float>(loaded->Height());
  engine::Texture2D* zoomed = SkeletonPainter::Texture2DIO::ZoomTexture2D(loaded, pHeight / h);
  if (zoomed != nullptr && photoSp) {
    photoSp->SetSprite(engine::Sprite::Create(
        zoomed, engine::Rect(0, 0, static_cast<float>(zoomed->Width()), static_cast<float>(zoomed->Height())),
        {0.5f, 0.5f}, 100.0f));
    photoSp->transform()->SetLocalScale({(pWidth / w) / (pHeight / h), 1, 1});
  }
  if (Sandbox::SandboxObject* obj = Owner())
    if (Sandbox::SandboxSlot* main = obj->mainSlot()) main->transform()->SetLocalScale({CurrentScale, CurrentScale, 1});
}

void CustomActionPhoto::Serialize() {
  Sandbox::SandboxObject* obj = Owner();
  if (obj == nullptr) return;
  auto& record = obj->objectSerializeInfo();
  Sandbox::Extensions::UpdateExtraData(record, Key(""), photoKey);
  if (FrameSp) Sandbox::Extensions::UpdateExtraData(record, Key(kFrameSuffix), static_cast<int32_t>(FrameIndex));
  Sandbox::Extensions::UpdateExtraData(record, Key(kFilterSuffix), static_cast<int32_t>(FilterIndex));
  Sandbox::Extensions::UpdateExtraData(record, Key(kScaleSuffix), CurrentScale);
}

void CustomActionPhoto::Deserialize() {
  Sandbox::SandboxObject* obj = Owner();
  if (obj == nullptr) return;
  const auto& record = obj->objectSerializeInfo();
  int32_t number = 0;
  if (FrameSp && Sandbox::Extensions::GetExtraData(record, Key(kFrameSuffix), number)) FrameIndex = number;
  if (Sandbox::Extensions::GetExtraData(record, Key(kFilterSuffix), number)) FilterIndex = number;
  float scale = 1.0f;
  if (Sandbox::Extensions::GetExtraData(record, Key(kScaleSuffix), scale)) CurrentScale = scale;
  std::string key;
  if (Sandbox::Extensions::GetExtraData(record, Key(""), key)) Init(key);
}

void CustomActionPhoto::GetRequiredAssets(std::vector<std::string>& assets) {
  for (int n = 1; n <= 12; ++n) assets.push_back(fmt::format("Contents/P154Hair/Texture/Build/Bu_P154_PhotoFrame_{:03d}.dyn", n));
  for (int n = 1; n <= 8; ++n) assets.push_back(fmt::format("Contents/P154Hair/Materials/Filter{}.mat", n));
}

void CustomActionPhoto::Awake() {
  if (FolderPath != kPopupFolder || !mainSlot) return;
  engine::Ref<CustomActionPhoto> self = this;
  mainSlot->onClick().AddListener([self] {
    if (self) self->OpenPopup();
  });
}

void CustomActionPhoto::OpenPopup() {
  std::error_code ec;
  if (photoKey.empty() || !std::filesystem::exists(FilePath(), ec)) return;
  auto popup = UIPopupPhoto::Create();
  popup->photoPath = FilePath();
  popup->Present();
}

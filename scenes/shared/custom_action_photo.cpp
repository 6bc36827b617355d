/*
 * Turns a numeric key into a picture file, shows it on a sprite renderer, and carries the key with
 * its frame, filter and scale through the owner's saved record. Init is the path that shows a
 * photo: it stores the key, loads the picture, applies frame and filter, then scales the owner's
 * main slot. Deserialize ends in Init, while Serialize only reads the fields. Pictures that fail
 * to load are logged and leave the key in place, so a later save still writes it.
 */
#include "scenes/shared/custom_action_photo.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/game_object.h"
#include "assets/dynamic_texture.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "flow/pages/ui_popup_photo.h"
#include "painting/engine/texture2d_io.h"
#include "foundation/utilities.h"
#include "sandbox/sandbox_object.h"
#include "scene/sandbox_scroll_list_npc.h"
#include "scenes/shared/photo_files.h"
#include "scenes/shared/toy_kit.h"
#include "state/sandbox_extensions.h"

namespace {

constexpr const char* kTag = "CustomActionPhoto";
constexpr const char* kPopupFolder = "P105";

}  // namespace

namespace P004 {

bool CustomActionPhoto::IsPhotoKey(const std::string& key) {
  // Digits only keeps separators and dots out of the file path: "0042" passes, while "../7", "-5"
  // and an empty key fail.
  return !key.empty() && key.size() <= 19 && std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

engine::Sprite* CustomActionPhoto::LoadPicture(const std::string& path, const std::function<float(float, float)>& scaleOf,
                                               engine::Vector2* size) {
  engine::Texture2D* loaded = SkeletonPainter::Texture2DIO::LoadTexture2DByIO(path);
  // Zero sizes must stop here, since the caller's scale function may divide by the height.
  if (loaded == nullptr || loaded->Height() <= 0 || loaded->Width() <= 0) {
    engine::Log::Error(kTag, "the picture " + path + " does not load");
    return nullptr;
  }
  const float w = static_cast<float>(loaded->Width());
  const float h = static_cast<float>(loaded->Height());
  // The size reported is that of the file before zooming, so a caller can work out proportions
  // from the original picture.
  if (size) *size = {w, h};
  engine::Texture2D* zoomed = SkeletonPainter::Texture2DIO::ZoomTexture2D(loaded, scaleOf(w, h));
  if (zoomed == nullptr) return nullptr;
  return engine::Sprite::Create(
      zoomed, engine::Rect(0, 0, static_cast<float>(zoomed->Width()), static_cast<float>(zoomed->Height())), {0.5f, 0.5f},
      100.0f);
}

Sandbox::SandboxObject* CustomActionPhoto::Owner() {
  // The owner is searched for again whenever the cached reference is empty.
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
  ShowPicture();
  // Frame, filter and scale are applied even when no picture could be shown.
  ShowFrameAndFilter();
  if (Sandbox::SandboxObject* obj = Owner())
    if (Sandbox::SandboxSlot* main = obj->mainSlot()) main->transform()->SetLocalScale({CurrentScale, CurrentScale, 1});
}

void CustomActionPhoto::ShowPicture() {
  if (!IsPhotoKey(photoKey)) {
    // A saved key steers a file path: only a number names a picture.
    engine::Log::Error(kTag, "the photo key \"" + photoKey + "\" names no picture");
    return;
  }
  const std::string path = FilePath();
  // With an error code, a lookup that fails counts as a missing file instead of throwing.
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    engine::Log::Message(kTag, "no picture at " + path);
    return;
  }
  engine::Vector2 size;
  // The zoom fixes the height and the x scale then stretches the width. With the default 44 by 32
  // area, a 1600 by 800 file is zoomed by 32 / 800 = 0.04 to 64 by 32 pixels; the x scale is (44 /
  // 1600) / (32 / 800) = 0.6875, and 64 * 0.6875 = 44.
  engine::Sprite* picture = LoadPicture(path, [this](float, float h) { return pHeight / h; }, &size);
  if (picture != nullptr && photoSp) {
    photoSp->SetSprite(picture);
    photoSp->transform()->SetLocalScale({(pWidth / size.x) / (pHeight / size.y), 1, 1});
  }
}

void CustomActionPhoto::ShowFrameAndFilter() {
  if (FrameSp) {
    const std::string path = fmt::format(fmt::runtime(kFramePicture), FrameIndex);
    const auto* frame = Utilities::LoadByRelativePathIfExists<QVLibraryUnityDynamicTexture::DynamicTexture>(path);
    engine::Texture2D* texture = frame ? frame->texture.Get() : nullptr;
    if (texture != nullptr)
      FrameSp->SetSprite(engine::Sprite::Create(
          texture, engine::Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())), {0.5f, 0.5f},
          frame->pixelsPerUnit > 0 ? frame->pixelsPerUnit : 100.0f));
    else
      engine::Log::Error(kTag, "no frame picture " + path);
  }
  // Index 0 stands for no filter: the renderer's material is left untouched and no file is looked
  // for.
  if (FilterIndex != 0 && photoSp) {
    const std::string path = fmt::format(fmt::runtime(kFilterMaterial), FilterIndex);
    if (auto* filter = Utilities::LoadByRelativePathIfExists<engine::Material>(path))
      photoSp->SetSharedMaterial(filter);
    else
      engine::Log::Error(kTag, "no colour filter " + path);
  }
}

void CustomActionPhoto::Serialize() {
  Sandbox::SandboxObject* obj = Owner();
  if (obj == nullptr) return;
  auto& record = obj->objectSerializeInfo();
  Sandbox::Extensions::UpdateExtraData(record, Key(""), photoKey);
  // The number is written as int32_t because Deserialize reads it back as that type. Without a
  // frame renderer the entry is neither written nor read.
  if (FrameSp) Sandbox::Extensions::UpdateExtraData(record, Key(kFrameSuffix), static_cast<int32_t>(FrameIndex));
  Sandbox::Extensions::UpdateExtraData(record, Key(kFilterSuffix), static_cast<int32_t>(FilterIndex));
  // The suffix of the scale entry reads "CurrentIndex"; changing that text would leave scales
  // already saved unread.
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
  // The key comes last because Init uses the frame, filter and scale read above. Any of those
  // entries that is missing leaves its field at its present value.
  if (Sandbox::Extensions::GetExtraData(record, Key(""), key)) Init(key);
}

void CustomActionPhoto::GetRequiredAssets(std::vector<std::string>& assets) {
  // Numbering starts at 1 and the frame number is padded to three digits, so the paths run from
  // 001 to 012. ShowFrameAndFilter builds its paths from the same patterns, so both stay in step.
  for (int n = 1; n <= kFrames; ++n) assets.push_back(fmt::format(fmt::runtime(kFramePicture), n));
  for (int n = 1; n <= kFilters; ++n) assets.push_back(fmt::format(fmt::runtime(kFilterMaterial), n));
}

void CustomActionPhoto::Awake() {
  if (FolderPath != kPopupFolder || !mainSlot) return;
  // The listener holds a reference rather than a bare pointer, so a tap that arrives after the
  // photo is destroyed does nothing.
  engine::Ref<CustomActionPhoto> self = this;
  mainSlot->onClick().AddListener([self] {
    if (self) self->OpenPopup();
  });
}

void CustomActionPhoto::OpenPopup() {
  // The picker is open while its view is shown at its open place or above (a closed picker hides
  // its view, which may still stand at the open place before its first closing).
  if (Sandbox::SandboxScrollListNpc* picker = Sandbox::SandboxScrollListNpc::instance())
    if (engine::Transform* view = picker->viewNode.Get(); view && view->gameObject()->ActiveInHierarchy() && view->LocalPosition().y >= 0.0f)
      return;
  std::error_code ec;
  if (!IsPhotoKey(photoKey)) return;
  // The file is looked up again at each tap, as it may have been removed since the picture was
  // shown.
  if (photoKey.empty() || !std::filesystem::exists(FilePath(), ec)) return;
  auto popup = UIPopupPhoto::Create();
  popup->photoPath = FilePath();
  popup->Present();
}

}  // namespace P004

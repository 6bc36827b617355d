/*
 * Passes the texture and sprite of the chosen asset to a lazily made adapter and moves the object
 * by the trim offset. The asset has to be set before the sprite name, because the name is looked
 * up in it and a change of asset clears it. Simple mode shifts only this object; Complex mode also
 * walks the children and needs their positions recorded by UpdateOriginalPositionComplex before
 * the shift. Shifts start from the recorded original position, so applying one again does not add
 * up.
 */
#include "assets/dynamic_texture_holder.h"

#include <algorithm>

#include "assets/dynamic_texture_setting_asset.h"
#include "assets/dynamic_texture_targets.h"
#include "assets/raw_image_adapter.h"
#include "engine/core/application.h"

namespace QVLibraryUnityDynamicTexture {

std::vector<DynamicTextureHolder::NormalChildOffsetInfo*> DynamicTextureHolder::invalidNormalChildOffsetInfos;

engine::GameObject* HolderGameObject(const DynamicTextureHolder* holder) {
  return holder ? holder->gameObject() : nullptr;
}

// ---- content -------------------------------------------------------------------------------

void DynamicTextureHolder::SetDynamicTextureAsset(DynamicTexture* asset) {
  // Compared before the assignment below, while the old asset is still known.
  if (asset != dynamicTexture.Get()) _spriteName.clear();
  dynamicTexture = asset;
  if (!asset) return;
  Adapters::IAdapter* a = currentAdapter();
  if (a && asset->texture) a->SetTexture(asset->texture.Get(), isAutoNativeSize);
}

void DynamicTextureHolder::SetSpriteName(std::string_view name) {
  DynamicTexture* asset = dynamicTexture.Get();
  if (!asset) return;
  _spriteName = std::string(name);
  // An unknown name is kept as the current name, but the adapter receives a null sprite.
  SpriteInfo* entry = asset->GetSpriteInfo(_spriteName);
  if (Adapters::IAdapter* a = currentAdapter())
    a->SetSprite(entry ? entry->sprite.Get() : nullptr, isAutoNativeSize);
}

void DynamicTextureHolder::SetContent(DynamicTexture* dt, std::string_view setSpriteName) {
  SetDynamicTextureAsset(dt);
  if (!dt) return;
  // The fallback is for pictures whose single entry carries the asset's own name.
  SetSpriteName(setSpriteName.empty() ? std::string_view(dt->Name()) : setSpriteName);
}

void DynamicTextureHolder::ResetAdapter() {
  _adapter.reset();
  currentAdapter();
  DynamicTexture* asset = dynamicTexture.Get();
  std::string name = _spriteName;
  // Setting the same asset keeps the name, and re-sends the texture.
  SetDynamicTextureAsset(asset);
  SetSpriteName(name);
}

Adapters::IAdapter* DynamicTextureHolder::currentAdapter() {
  // Nothing is stored when the settings asset or its factory is absent, so each later call tries
  // again.
  if (!_adapter) {
    DynamicTextureSettingAsset* settings = DynamicTextureSettingAsset::Instance();
    if (settings && settings->CreateAdapterDelegate) _adapter = settings->CreateAdapterDelegate(*this);
  }
  return _adapter.get();
}

engine::Texture2D* DynamicTextureHolder::mainTexture() const {
  DynamicTexture* asset = dynamicTexture.Get();
  return asset ? asset->texture.Get() : nullptr;
}

engine::Vector2 DynamicTextureHolder::pivot() const {
  // spriteInfo is filled by rect(), not here; until an entry has been found there, the middle is
  // returned.
  return spriteInfo ? spriteInfo->pivot : engine::Vector2(0.5f, 0.5f);
}

engine::Rect DynamicTextureHolder::rect() {
  DynamicTexture* asset = dynamicTexture.Get();
  if (!asset) spriteInfo = nullptr;
  if (!spriteInfo && asset && !_spriteName.empty()) spriteInfo = asset->GetSpriteInfo(_spriteName);
  if (spriteInfo && spriteInfo->name != _spriteName) spriteInfo = asset->GetSpriteInfo(_spriteName);
  return spriteInfo ? spriteInfo->rect : engine::Rect();
}

engine::Vector2 DynamicTextureHolder::offset() const {
  DynamicTexture* asset = dynamicTexture.Get();
  if (!asset) return engine::Vector2::Zero();
  // Reads _adapter without creating it, so until currentAdapter() has run, the extra shift for raw
  // images is left out.
  bool rawImage = dynamic_cast<Adapters::RawImageAdapter*>(_adapter.get()) != nullptr;
  return asset->GetCenterOffset(rawImage);
}

bool DynamicTextureHolder::IsUsingAtlas() const {
  DynamicTexture* asset = dynamicTexture.Get();
  return asset && asset->SpriteCount() > 1;
}

// ---- trim offsets --------------------------------------------------------------------------

bool DynamicTextureHolder::CanOffset() const {
  DynamicTexture* asset = dynamicTexture.Get();
  return asset && asset->SpriteCount() <= 1;
}

engine::Vector2 DynamicTextureHolder::ComputeOffset() const {
  // On a non-UI object with scale 2, an offset of 50 pixels gives 2 * 50 * 0.01 = 1 world unit; on
  // a UI object it gives 100.
  float k = GetComponent<Adapters::IUiRectTransform>() ? 1.0f : 0.01f;
  engine::Vector3 scale = transform()->LocalScale();
  engine::Vector2 o = offset();
  return engine::Vector2(scale.x * o.x * k, scale.y * o.y * k);
}

void DynamicTextureHolder::OffsetModeAwake() {
  if (!CanOffset()) return;
  // Both automatic modes record the original position before shifting, otherwise the shifted place
  // would be taken for the original. Passing false keeps positions recorded earlier. Simple mode
  // has no use for child records, so it drops them.
  switch (offsetMode) {
    case EOffsetMode::Complex:
      UpdateOriginalPositionComplex(false);
      if (applyOffset) ApplyOffsetToPositionComplex();
      break;
    case EOffsetMode::Simple:
      ClearNormalChildOffsetInfosRecursively();
      if (!isOriginalPositionSetOnce) {
        originalPosition = transform()->LocalPosition();
        isOriginalPositionSetOnce = true;
      }
      if (applyOffset) ApplyOffsetToPositionSimple();
      break;
    case EOffsetMode::Manual:
      break;
  }
}

void DynamicTextureHolder::ApplyOffsetByMode() {
  if (!applyOffset || !engine::Application::IsPlaying()) return;
  if (offsetMode == EOffsetMode::Complex) ApplyOffsetToPositionComplex();
  if (offsetMode == EOffsetMode::Simple) ApplyOffsetToPositionSimple();
}

void DynamicTextureHolder::ApplyOffsetToPositionSimple() {
  if (!CanOffset()) return;
  // A holder that got its asset after creation takes its position on the first shift.
  if (!isOriginalPositionSetOnce) {
    originalPosition = transform()->LocalPosition();
    isOriginalPositionSetOnce = true;
  }
  // Worked out from originalPosition, not the current place: with an original x of 10 and a shift
  // of 3, every call ends at 13.
  calculateOffset = ComputeOffset();
  transform()->SetLocalPosition(originalPosition +
                                engine::Vector3(calculateOffset.x, calculateOffset.y, 0.0f));
}

void DynamicTextureHolder::RevertToOriginalPositionSimple() {
  if (!CanOffset()) return;
  transform()->SetLocalPosition(originalPosition);
}

DynamicTextureHolder::NormalChildOffsetInfo* DynamicTextureHolder::FindChildInfo(
    const engine::Transform* child) {
  for (NormalChildOffsetInfo& info : normalChildOffsetInfos)
    if (info.transform.Get() == child) return &info;
  return nullptr;
}

void DynamicTextureHolder::UpdateOriginalPositionComplex(bool updateOriginalPosition) {
  if (!CanOffset()) return;
  engine::Transform* self = transform();
  if (updateOriginalPosition || !isOriginalPositionSetOnce) {
    originalPosition = self->LocalPosition();
    isOriginalPositionSetOnce = true;
  }
  if (normalChildOffsetInfos.size() > static_cast<size_t>(self->ChildCount()))
    normalChildOffsetInfos.resize(static_cast<size_t>(self->ChildCount()));

  // The scratch list is shared, so it is emptied before and after use to leave no pointers into
  // another holder's records.
  invalidNormalChildOffsetInfos.clear();
  for (NormalChildOffsetInfo& info : normalChildOffsetInfos) {
    engine::Transform* child = info.transform.Get();
    if (!child || child->GetComponent<DynamicTextureHolder>()) invalidNormalChildOffsetInfos.push_back(&info);
  }
  // Records are matched by address, so normalChildOffsetInfos must not grow or be reordered
  // between collecting the pointers and this erase.
  std::erase_if(normalChildOffsetInfos, [](const NormalChildOffsetInfo& info) {
    return std::find(invalidNormalChildOffsetInfos.begin(), invalidNormalChildOffsetInfos.end(), &info) !=
           invalidNormalChildOffsetInfos.end();
  });
  invalidNormalChildOffsetInfos.clear();

  for (int i = 0; i < self->ChildCount(); ++i) {
    engine::Transform* child = self->GetChild(i);
    if (child->GetComponent<DynamicTextureHolder>()) continue;
    NormalChildOffsetInfo* info = FindChildInfo(child);
    // A child seen for the first time is recorded where it stands now. A known child keeps its
    // record unless an update is asked for, because its current position may already include the
    // counter-shift.
    if (!info) {
      normalChildOffsetInfos.push_back({child, child->LocalPosition(), true});
    } else if (updateOriginalPosition || !info->isOriginalPositionSetOnce) {
      info->originalPosition = child->LocalPosition();
      info->isOriginalPositionSetOnce = true;
    }
  }
}

void DynamicTextureHolder::ApplyOffsetToPositionComplex() {
  if (!CanOffset()) return;
  engine::Transform* self = transform();
  // Set before the loop, since CounteractParentHolderOffsetEffect reads it from this holder. Child
  // holders shift by their own offset instead, and one without an asset or with several sprites
  // returns at once, which ends the walk for its subtree.
  calculateOffset = ComputeOffset();
  // Twice the offset: the children counteract one of them.
  self->SetLocalPosition(originalPosition +
                         engine::Vector3(calculateOffset.x, calculateOffset.y, 0.0f) * 2.0f);
  for (int i = 0; i < self->ChildCount(); ++i) {
    engine::Transform* child = self->GetChild(i);
    if (DynamicTextureHolder* holder = child->GetComponent<DynamicTextureHolder>()) {
      holder->ApplyOffsetToPositionComplex();
    } else if (NormalChildOffsetInfo* info = FindChildInfo(child)) {
      info->CounteractParentHolderOffsetEffect(*this);
    }
  }
}

void DynamicTextureHolder::RevertToOriginalPositionComplex() {
  if (!CanOffset()) return;
  engine::Transform* self = transform();
  self->SetLocalPosition(originalPosition);
  // Mirrors the walk of ApplyOffsetToPositionComplex, so each child kind is restored from the
  // record its shift started from.
  for (int i = 0; i < self->ChildCount(); ++i) {
    engine::Transform* child = self->GetChild(i);
    if (DynamicTextureHolder* holder = child->GetComponent<DynamicTextureHolder>()) {
      holder->RevertToOriginalPositionComplex();
    } else if (NormalChildOffsetInfo* info = FindChildInfo(child)) {
      info->RevertToOriginalPosition();
    }
  }
}

void DynamicTextureHolder::ClearNormalChildOffsetInfosRecursively() {
  DynamicTextureHolder* root = FindRootHolderExpensive();
  // Starting at the topmost holder also empties the records of parents and siblings, not just of
  // holders below this one.
  for (DynamicTextureHolder* holder : root->GetComponentsInChildren<DynamicTextureHolder>(true))
    holder->normalChildOffsetInfos.clear();
}

DynamicTextureHolder* DynamicTextureHolder::FindRootHolderExpensive() {
  // Relies on the list running from the nearest holder to the topmost, so that the last one is the
  // root.
  std::vector<DynamicTextureHolder*> above = GetComponentsInParent<DynamicTextureHolder>(true);
  return above.empty() ? this : above.back();
}

void DynamicTextureHolder::NormalChildOffsetInfo::CounteractParentHolderOffsetEffect(
    const DynamicTextureHolder& holder) {
  engine::Transform* child = transform.Get();
  if (!child) return;
  engine::Vector3 scale = holder.transform()->LocalScale();
  engine::Vector2 shift = holder.calculateOffset;
  // The shift is in the space of the holder's parent, while the child's position is scaled by the
  // holder, hence the division. With a shift of 6 and scale 2 the child moves by -3 locally, which
  // is -6 outside and cancels one of the holder's two shifts.
  child->SetLocalPosition(originalPosition - engine::Vector3(shift.x / scale.x, shift.y / scale.y, 0.0f));
}

void DynamicTextureHolder::NormalChildOffsetInfo::RevertToOriginalPosition() {
  if (engine::Transform* child = transform.Get()) child->SetLocalPosition(originalPosition);
}

}  // namespace QVLibraryUnityDynamicTexture

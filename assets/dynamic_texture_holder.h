#pragma once
// Shows one sprite of a packed picture through the adapter chosen by the components on its object
// (UI image, UI raw image, mesh renderer, sprite renderer), and can shift its object so that a
// trimmed picture sits where the untrimmed one would have been.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/dynamic_texture.h"
#include "assets/i_adapter.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace QVLibraryUnityDynamicTexture {

class DynamicTextureHolder : public engine::Behaviour {
 public:
  enum class EOffsetMode { Simple = 0, Complex = 1, Manual = 2 };

  // A child without a holder of its own and where it stood before its holder shifted.
  struct NormalChildOffsetInfo {
    engine::Ref<engine::Transform> transform;
    engine::Vector3 originalPosition;
    bool isOriginalPositionSetOnce = false;

    // Keeps the child where it was although its holder moved by twice its offset.
    void CounteractParentHolderOffsetEffect(const DynamicTextureHolder& holder);
    void RevertToOriginalPosition();
  };

  engine::Ref<DynamicTexture> dynamicTexture;
  int32_t materialIndex = -1;
  bool isAutoNativeSize = false;
  bool useOriginSize = false;
  bool isForPreview = false;
  bool enableAutoSetByOther = false;
  std::string _spriteName;
  std::string nameId = "_MainTex";
  // The entry found for `rect`; points into the asset's list.
  SpriteInfo* spriteInfo = nullptr;
  EOffsetMode offsetMode = EOffsetMode::Simple;
  bool applyOffset = false;
  engine::Vector3 originalPosition;
  bool isOriginalPositionSetOnce = false;
  std::vector<NormalChildOffsetInfo> normalChildOffsetInfos;
  engine::Vector2 calculateOffset = engine::Vector2::Zero();

  // One scratch list shared by all holders.
  static std::vector<NormalChildOffsetInfo*> invalidNormalChildOffsetInfos;

  void Awake() override { OffsetModeAwake(); }

  DynamicTexture* dynamicTextureAsset() const { return dynamicTexture.Get(); }
  // A different asset clears the sprite name; the texture goes to the adapter.
  void SetDynamicTextureAsset(DynamicTexture* asset);
  const std::string& spriteName() const { return _spriteName; }
  // Ignored without an asset; otherwise the named entry's sprite (or none) goes to the adapter.
  void SetSpriteName(std::string_view name);
  // The asset, then the given sprite name or, when it is empty, the asset's own name.
  void SetContent(DynamicTexture* dt, std::string_view setSpriteName);
  // Makes the adapter again and sends it the texture and the sprite again.
  void ResetAdapter();

  Adapters::IAdapter* adapter() const { return _adapter.get(); }
  // Made on first use through the settings asset's factory; none without settings asset.
  Adapters::IAdapter* currentAdapter();
  engine::Texture2D* mainTexture() const;
  engine::Vector2 pivot() const;
  engine::Rect rect();
  engine::Vector2 offset() const;
  bool IsUsingAtlas() const;

  void OffsetModeAwake();
  void ApplyOffsetToPositionSimple();
  void RevertToOriginalPositionSimple();
  void UpdateOriginalPositionComplex(bool updateOriginalPosition);
  void ApplyOffsetToPositionComplex();
  void RevertToOriginalPositionComplex();
  void ClearNormalChildOffsetInfosRecursively();
  // The topmost holder above this object (inactive ones included), or this one.
  DynamicTextureHolder* FindRootHolderExpensive();

  // The adapters' common last step: the trim shift of the offset mode, while the game runs.
  void ApplyOffsetByMode();

  // In a template the atlas is named by its content path (".dyn").
  template <class V>
  void VisitFields(V& v) {
    v("dynamicTexture", dynamicTexture);
    v("materialIndex", materialIndex);
    v("isAutoNativeSize", isAutoNativeSize);
    v("useOriginSize", useOriginSize);
    v("isForPreview", isForPreview);
    v("enableAutoSetByOther", enableAutoSetByOther);
    v("_spriteName", _spriteName);
    v("nameId", nameId);
    v("offsetMode", offsetMode);
    v("applyOffset", applyOffset);
  }

 private:
  // Offsets apply only to an asset holding a single picture.
  bool CanOffset() const;
  // The shift of this object: the offset scaled by the local scale, in pixels on UI objects and
  // in world units (1/100) elsewhere.
  engine::Vector2 ComputeOffset() const;
  NormalChildOffsetInfo* FindChildInfo(const engine::Transform* child);

  std::unique_ptr<Adapters::IAdapter> _adapter;
};

}  // namespace QVLibraryUnityDynamicTexture

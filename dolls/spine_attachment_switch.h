#pragma once
// The base of the components that put pictures into the slots of a skeleton at run time: it takes
// the skeleton once its renderer is valid, keeps the switcher's private skin and the materials it
// made, and at start-up can give every slot its own copy of the skeleton's material. The skin
// slots (face, nose, hands) then draw with a copy of their own, so that the skin colour and a
// mood's flush colour the doll's skin and never the clothes drawn from the same picture page.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/render/texture_2d.h"
#include "engine/skeleton/attachment.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/skeleton/skin.h"

class SpineAttachmentSwitch : public engine::Behaviour {
 public:
  static constexpr const char* kTextureNoneResource = "UI/Cloth/none";

  // The material new materials copy; the skeleton's first atlas material when not set.
  engine::Ref<engine::Material> sourceMaterial;
  engine::Ref<engine::Material> runtimeMaterial;
  engine::Ref<engine::Texture> runtimeAtlas;

  template <class V>
  void VisitFields(V& v) {
    v("sourceMaterial", sourceMaterial);
  }

  // The skeleton the renderer holds once Init has run; none before.
  engine::Skeleton* GetSkeleton() const;
  engine::SkeletonRenderer* skeletonRenderer() const { return skeletonRenderer_.Get(); }
  bool isInitCompleted() const { return GetSkeleton() != nullptr; }
  engine::Material* sourceMaterialInstance() const { return sourceMaterialInstance_.Get(); }
  // The skin slots' copy of the source material (with the copy for the other slots); none when
  // the slots took no copy.
  engine::Material* skinMaterialInstance() const { return skinMaterialInstance_.Get(); }
  static bool IsSkinSlot(std::string_view slotName);
  // Every material a skin slot draws with now: the skin copy and the materials of the skin slots'
  // changed pictures, each once.
  std::vector<engine::Material*> SkinMaterials() const;
  engine::Texture* textureNone() const { return textureNone_.Get(); }
  engine::Skin* customSkin() const { return customSkin_.get(); }

  virtual std::shared_ptr<engine::Attachment> GetChangedAttachmentBySlotName(const std::string& slotName) const;

 protected:
  // The first-frame start-up: registers Init with the renderer (now when valid, else at every
  // initialisation).
  virtual void StartUp();
  // Takes the skeleton, the "none" picture and the source material, and gives every slot a copy
  // of the source material when asked to.
  void Init();
  // The resource "UI/Cloth/none" as a texture; none when the package lacks it.
  static engine::Texture2D* LoadTextureNone();

  // One attachment a slot's change replaced.
  struct AttachmentKey {
    int slotIndex = 0;
    std::string attachmentName;
    std::shared_ptr<engine::Attachment> attachment;
    std::string slotName;
  };

  engine::Ref<engine::SkeletonRenderer> skeletonRenderer_;
  bool initDone_ = false;
  std::shared_ptr<engine::Skin> customSkin_;
  engine::Ref<engine::Material> sourceMaterialInstance_;
  engine::Ref<engine::Material> skinMaterialInstance_;
  engine::Ref<engine::Texture> textureNone_;
  // In the order added, as the lookups walk it.
  std::vector<AttachmentKey> m_AttachmentDict;
  std::map<std::string, engine::Ref<engine::Material>> m_slotDict;
  std::map<std::string, std::shared_ptr<engine::Attachment>> m_CurrentEnableAttachment;
  std::map<std::string, engine::Ref<engine::Material>> _textureName2MaterialDict;
  bool isNeedInstantiatePrimaryMaterial = false;
};

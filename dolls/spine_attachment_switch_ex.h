#pragma once
// The component on every skeleton dressed at run time: it puts a picture into one named slot. For
// the picture it makes an atlas region and a material (one material per texture name), clones the
// slot's attachment onto the region into the switcher's private skin and gives the slot that
// material, so the stencil values of sprite masks reach every changed slot. It remembers per slot
// the material, the texture name and the dynamic texture last applied, so that a swapped skeleton
// can take them all again.
//
//   switcher->ChangeTexture("legL", legPicture, false, 1.0f, true);   // a dynamic texture

#include <map>
#include <memory>
#include <functional>
#include <string>
#include <utility>

#include "assets/dynamic_texture.h"
#include "dolls/part_arguments.h"
#include "dolls/spine_attachment_switch.h"
#include "engine/math/vector2.h"
#include "engine/skeleton/atlas.h"

namespace engine {
class SkeletonRenderSeparator;
}  // namespace engine

class SpineAttachmentSwitchEx : public SpineAttachmentSwitch {
 public:
  using DynamicTexture = QVLibraryUnityDynamicTexture::DynamicTexture;
  static constexpr const char* kDefaultShaderName = "OSTREL/URP/Lit/2D/Sprite-Lit-HSLpure";
  static constexpr const char* kPremultipliedShaderName = "Spine/Sprite/Unlit";

  // Filled by the convenience forms of ChangeTexture and passed on by value.
  static inline PartArguments arguments;

  // Dynamic textures re-applied after a skeleton swap.
  std::map<std::string, engine::Ref<DynamicTexture>> slotDynDict;

  template <class V>
  void VisitFields(V& v) {
    SpineAttachmentSwitch::VisitFields(v);
  }

  void Start() override;
  // The start-up of a switcher added after the doll's skeleton data was swapped.
  void DoStart();

  std::map<std::string, engine::Ref<engine::Material>>& slotDict() { return m_slotDict; }
  void SetSlotDict(std::map<std::string, engine::Ref<engine::Material>> dict) { m_slotDict = std::move(dict); }
  // The slot's material when it has a live one.
  bool TryGetMaterialBySlotName(const std::string& slotName, engine::Material*& material) const;
  // The clone installed for the slot, unless the slot shows the transparent placeholder.
  std::shared_ptr<engine::Attachment> GetChangedAttachmentBySlotName(const std::string& slotName) const override;
  // The texture name last applied to the slot; empty for none.
  std::string SlotTextureName(const std::string& slotName) const;

  // The renderer is valid now; the convenience forms wait for that.
  bool RendererValid() const;
  // Runs the call once the renderer is valid (now when it is); dropped with the switcher.
  void CallOnceWhenValid(std::function<void()> call);

  void ChangeTexture(PartArguments partArguments);
  void ChangeTexture(const std::string& slotName, engine::Texture* texture, bool useOriginalRegionSize, float zoom);
  void ChangeTexture(const std::string& slotName, engine::Texture* texture, engine::Vector2 offset,
                     engine::Vector2 originSize, bool useOriginalRegionSize, float zoom);
  void ChangeTexture(const std::string& slotName, DynamicTexture* dynamicTexture, bool useOriginalRegionSize,
                     float zoom, bool isAddDict);
  // Every remembered dynamic texture again.
  void ReloadAllSlotDyn();

  // The region of the picture and its material, for `attachment`.
  std::shared_ptr<engine::AtlasRegion> CreateRegion(const engine::Attachment& attachment, PartArguments& partArguments);

 protected:
  void StartUp() override;

 private:
  void ClearSlot(engine::Slot& slot);
  static void WriteStencil(engine::Material& material, int maskFunction, int maskInteraction);

  engine::Ref<engine::SkeletonRenderSeparator> _separator;
  std::map<std::string, std::string> m_slotTextureDict;
  std::string _argumentsShaderName = kDefaultShaderName;
  // Per changed slot, the attachment name and the attachment its first change replaced.
  std::map<std::string, std::pair<std::string, std::shared_ptr<engine::Attachment>>> originalAttachments_;
  bool started_ = false;
};

/*
 * Swaps the picture of one named slot on a live skeleton and can put the setup picture back. The
 * convenience overloads wait until the renderer is valid, fill the static `arguments` and end in
 * the PartArguments overload. That one prepares the private skin, gets a region and material from
 * CreateRegion, installs a cloned attachment and then updates the per-slot records. Those records
 * have to change together, because ClearSlot, the lookups and the stencil pass read them as one
 * state. An entry in m_slotDict is what marks a slot as changed.
 */
#include "dolls/spine_attachment_switch_ex.h"

#include <algorithm>

#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/shader.h"
#include "engine/skeleton/attachment_tools.h"
#include "engine/skeleton/skeleton_render_separator.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_maskable.h"

namespace {

constexpr int kStencilAlways = 8;
constexpr int kStencilLess = 2;
constexpr int kStencilGreater = 5;
// A slot whose recorded texture has this name is reported as unchanged by
// GetChangedAttachmentBySlotName, even though a clone is installed on it.
constexpr const char* kAlpha0TextureName = "alpha0";

// The face and skin program's values, carried from the skin material to a new skin picture's.
void TakeSkinLook(const engine::Material& skin, engine::Material& material) {
  // The presence of _ResultColor is the test for a coloured skin. Without it the new material
  // keeps the look it copied from sourceMaterial.
  if (!skin.HasProperty("_ResultColor")) return;  // never coloured
  // The shader is switched before the values are written, so that they land on the program that
  // will draw with them.
  if (skin.GetShader() != nullptr && skin.GetShader() != material.GetShader()) material.SetShader(skin.GetShader());
  for (const char* name : {"_ResultColor", "_MixColor"})
    if (skin.HasProperty(name)) material.SetColor(name, skin.GetColor(name));
  for (const char* name : {"_HSVRangeMin", "_HSVRangeMax", "_SaturationParm", "_OffsetY"})
    if (skin.HasProperty(name)) material.SetFloat(name, skin.GetFloat(name));
}

}  // namespace

void SpineAttachmentSwitchEx::Start() {
  // DoStart has no such guard and runs StartUp at once. Since StartUp sets started_, a Start that
  // comes after DoStart does nothing, and the start-up is not repeated.
  if (!started_) StartUp();
}

void SpineAttachmentSwitchEx::DoStart() { StartUp(); }

void SpineAttachmentSwitchEx::StartUp() {
  started_ = true;
  // Set ahead of the base StartUp, so that the base already finds the flag raised when it runs.
  isNeedInstantiatePrimaryMaterial = true;
  SpineAttachmentSwitch::StartUp();
  _separator = GetComponent<engine::SkeletonRenderSeparator>();
}

bool SpineAttachmentSwitchEx::TryGetMaterialBySlotName(const std::string& slotName, engine::Material*& material) const {
  auto it = m_slotDict.find(slotName);
  material = it == m_slotDict.end() ? nullptr : it->second.Get();
  return material != nullptr;
}

std::shared_ptr<engine::Attachment> SpineAttachmentSwitchEx::GetChangedAttachmentBySlotName(
    const std::string& slotName) const {
  auto attachment = m_CurrentEnableAttachment.find(slotName);
  auto texture = m_slotTextureDict.find(slotName);
  if (attachment == m_CurrentEnableAttachment.end() || texture == m_slotTextureDict.end()) return nullptr;
  if (texture->second == kAlpha0TextureName) return nullptr;
  return attachment->second;
}

std::string SpineAttachmentSwitchEx::SlotTextureName(const std::string& slotName) const {
  auto it = m_slotTextureDict.find(slotName);
  return it == m_slotTextureDict.end() ? std::string() : it->second;
}

bool SpineAttachmentSwitchEx::RendererValid() const {
  engine::SkeletonRenderer* renderer = skeletonRenderer_.Get();
  if (renderer == nullptr) renderer = GetComponent<engine::SkeletonRenderer>();
  return renderer != nullptr && renderer->valid();
}

// Falls back to a component lookup because skeletonRenderer_ may still be empty at this point.
// With no renderer on the object at all, the call is dropped without a message.
void SpineAttachmentSwitchEx::CallOnceWhenValid(std::function<void()> call) {
  engine::SkeletonRenderer* renderer = skeletonRenderer_.Get();
  if (renderer == nullptr) renderer = GetComponent<engine::SkeletonRenderer>();
  if (renderer != nullptr) renderer->CallOnceWhenValid(this, std::move(call));
}

void SpineAttachmentSwitchEx::WriteStencil(engine::Material& material, int maskFunction, int maskInteraction) {
  material.SetFloat("_StencilComp", static_cast<float>(maskFunction));
  material.SetFloat("_StencilRef", static_cast<float>(maskInteraction));
}

void SpineAttachmentSwitchEx::ChangeTexture(const std::string& slotName, engine::Texture* texture,
                                            bool useOriginalRegionSize, float zoom) {
  if (!RendererValid()) {
    // The texture is captured as a Ref and resolved with Get() only when the call runs. The
    // overload then starts again from the top, so nothing has been written to `arguments` in the
    // meantime.
    CallOnceWhenValid([this, slotName, ref = engine::Ref<engine::Texture>(texture), useOriginalRegionSize, zoom] {
      ChangeTexture(slotName, ref.Get(), useOriginalRegionSize, zoom);
    });
    return;
  }
  arguments.Clear();
  arguments.slotName = slotName;
  arguments.partTexture = texture;
  arguments.useOriginalRegionSize = useOriginalRegionSize;
  arguments.zoom = zoom;
  arguments.shaderName = _argumentsShaderName;
  // This form treats the picture as untrimmed: its original size is its own size, so the centring
  // in CreateRegion adds nothing to the offset. A null texture gives 0 by 0.
  arguments.originWidth = texture ? texture->Width() : 0;
  arguments.originHeight = texture ? texture->Height() : 0;
  ChangeTexture(arguments);
}

void SpineAttachmentSwitchEx::ChangeTexture(const std::string& slotName, engine::Texture* texture,
                                            engine::Vector2 offset, engine::Vector2 originSize,
                                            bool useOriginalRegionSize, float zoom) {
  if (!RendererValid()) {
    CallOnceWhenValid([this, slotName, ref = engine::Ref<engine::Texture>(texture), offset, originSize,
                       useOriginalRegionSize, zoom] {
      ChangeTexture(slotName, ref.Get(), offset, originSize, useOriginalRegionSize, zoom);
    });
    return;
  }
  arguments.Clear();
  engine::Material* material = nullptr;
  // This form carries over the mask values already in use: those of the slot's own material, or of
  // sourceMaterialInstance_ for a slot without one. They have to be read here because Clear has
  // just emptied `arguments`.
  if (!TryGetMaterialBySlotName(slotName, material)) material = sourceMaterialInstance_.Get();
  if (material != nullptr) {
    arguments.maskFunction = static_cast<int>(material->GetFloat("_StencilComp"));
    arguments.maskInteraction = static_cast<int>(material->GetFloat("_StencilRef"));
  }
  arguments.slotName = slotName;
  arguments.partTexture = texture;
  arguments.useOriginalRegionSize = useOriginalRegionSize;
  arguments.zoom = zoom;
  arguments.shaderName = _argumentsShaderName;
  arguments.offset = offset;
  // The cast drops the fraction, so an original width of 127.9 becomes 127.
  arguments.originWidth = static_cast<int>(originSize.x);
  arguments.originHeight = static_cast<int>(originSize.y);
  ChangeTexture(arguments);
}

void SpineAttachmentSwitchEx::ChangeTexture(const std::string& slotName, DynamicTexture* dynamicTexture,
                                            bool useOriginalRegionSize, float zoom, bool isAddDict) {
  // Waiting comes before the mask lookup, so a deferred call uses the mask interaction in force
  // when it runs, not the one at the time of the request.
  if (!RendererValid()) {
    CallOnceWhenValid([this, slotName, ref = engine::Ref<DynamicTexture>(dynamicTexture), useOriginalRegionSize, zoom,
                       isAddDict] { ChangeTexture(slotName, ref.Get(), useOriginalRegionSize, zoom, isAddDict); });
    return;
  }
  arguments.Clear();
  const Sandbox::SandboxObjectMaskable* maskSource = nullptr;
  engine::Transform* parent = transform()->Parent();
  // The direct parent's maskable component decides first. Only when there is none is the enclosing
  // sandbox object asked, and then only if its variety is "Pet". With neither, the mask values
  // stay as Clear left them.
  if (parent != nullptr) maskSource = parent->GetComponent<Sandbox::SandboxObjectMaskable>();
  if (maskSource == nullptr) {
    auto* obj = GetComponentInParent<Sandbox::SandboxObject>(true);
    if (obj != nullptr && obj->variety() == "Pet") maskSource = obj->GetComponent<Sandbox::SandboxObjectMaskable>();
  }
  if (maskSource != nullptr) {
    const engine::SpriteMaskInteraction interaction = maskSource->maskInteraction();
    // Comparison and reference go together: inside a mask gives 2 with reference 0, outside gives
    // 5 with reference 1, and no interaction gives 8 with reference 0.
    arguments.maskFunction = interaction == engine::SpriteMaskInteraction::VisibleInsideMask    ? kStencilLess
                             : interaction == engine::SpriteMaskInteraction::VisibleOutsideMask ? kStencilGreater
                                                                                                 : kStencilAlways;
    arguments.maskInteraction = interaction == engine::SpriteMaskInteraction::VisibleOutsideMask ? 1 : 0;
  }
  arguments.slotName = slotName;
  // A none dynamic texture is no picture: the slot is cleared as for a change without texture.
  if (dynamicTexture != nullptr) {
    arguments.partTexture = dynamicTexture->texture.Get();
    arguments.isTrimValid = dynamicTexture->IsTrimValid();
    arguments.offset = dynamicTexture->offset;
    arguments.originWidth = static_cast<int>(dynamicTexture->originWidth);
    arguments.originHeight = static_cast<int>(dynamicTexture->originHeight);
  }
  arguments.useOriginalRegionSize = useOriginalRegionSize;
  arguments.zoom = zoom;
  arguments.shaderName = _argumentsShaderName;
  ChangeTexture(arguments);
  // A null texture is remembered too, so ReloadAllSlotDyn repeats the request without a picture
  // for that slot.
  if (isAddDict) slotDynDict[slotName] = dynamicTexture;
}

void SpineAttachmentSwitchEx::ReloadAllSlotDyn() {
  // A copy: the calls below write into the map.
  const auto remembered = slotDynDict;
  // The map holds just the texture per slot, so each one is applied with the region size flag off
  // and zoom 1, whatever the first call used.
  for (const auto& [slotName, dyn] : remembered) ChangeTexture(slotName, dyn.Get(), false, 1.0f, false);
}

// Undoes every change made to one slot. The caller has already checked that m_slotDict has an
// entry for it. `name` refers to the slot's own data, so it stays valid while the map entries are
// erased.
void SpineAttachmentSwitchEx::ClearSlot(engine::Slot& slot) {
  const std::string& name = slot.data().name;
  engine::Material* material = m_slotDict[name].Get();
  // Erased before the search below, otherwise the slot would find its own entry and its material
  // would always count as shared.
  m_slotDict.erase(name);
  // Materials are shared by texture name (every transparent slot draws with one): a material goes
  // only when no other slot still draws with it.
  const bool shared = std::any_of(m_slotDict.begin(), m_slotDict.end(),
                                  [material](const auto& entry) { return entry.second.Get() == material; });
  if (material != nullptr && !shared) {
    // The cache entry goes before the material is destroyed, so that the next CreateRegion for
    // this texture name builds a new material instead of finding this one.
    std::erase_if(_textureName2MaterialDict, [material](const auto& entry) { return entry.second.Get() == material; });
    engine::Object::Destroy(material);
  }
  // The slot's setup attachment goes back into the private skin, so the setup picture shows again.
  auto original = originalAttachments_.find(name);
  if (original != originalAttachments_.end() && customSkin_) {
    customSkin_->SetAttachment(slot.data().index, original->second.first, original->second.second);
    // Forgetting the original lets the next change of this slot remember it afresh.
    originalAttachments_.erase(original);
  }
  m_CurrentEnableAttachment.erase(name);
  m_slotTextureDict.erase(name);
  std::erase_if(m_AttachmentDict, [&name](const AttachmentKey& key) { return key.slotName == name; });
  // Has to follow the restoring of the skin, because the slot takes up its setup attachment again
  // here.
  slot.SetToSetupPose();
}

// Takes the arguments by value, since CreateRegion adds to the offset; the static `arguments` must
// not pick up that change.
void SpineAttachmentSwitchEx::ChangeTexture(PartArguments partArguments) {
  engine::Skeleton* skeleton = GetSkeleton();
  engine::SkeletonRenderer* renderer = skeletonRenderer_.Get();
  if (skeleton == nullptr || renderer == nullptr) {
    engine::Log::Error("skeleton null");
    return;
  }
  // The private skin is made on the first change and again whenever the skeleton carries another
  // skin, as after a swap. It is a copy, so the skin shared through the skeleton data stays
  // untouched. SetSkin at the end makes this test pass next time.
  if (!customSkin_ || customSkin_ != skeleton->skinShared()) {
    engine::Skin* current = skeleton->skin() ? skeleton->skin() : skeleton->data().defaultSkin.get();
    customSkin_ = current ? current->Copy("custom skin") : engine::Skin::Create("custom skin");
  }
  engine::Slot* slot = skeleton->FindSlot(partArguments.slotName);
  if (slot == nullptr) return;
  auto& customMaterials = renderer->CustomSlotMaterials();
  // The override is emptied but its entry kept. This comes before ClearSlot, which may destroy the
  // very material the override refers to.
  if (auto it = customMaterials.find(slot); it != customMaterials.end()) it->second.Reset();

  engine::Texture* texture = partArguments.partTexture.Get();
  // No picture has two meanings. A slot with an entry in m_slotDict returns to its setup
  // attachment; one without gets textureNone_, installed below like any other picture.
  if (texture == nullptr) {
    if (m_slotDict.count(slot->data().name) > 0) {
      ClearSlot(*slot);
      return;
    }
    texture = textureNone_.Get();
    partArguments.partTexture = texture;
    if (texture == nullptr) return;
  }
  const int slotIndex = slot->data().index;
  std::vector<const engine::Skin::Entry*> entries = customSkin_->GetAttachments(slotIndex);
  const int pick = partArguments.attachmentIndexInSlot;
  // The index must lie inside the skin's list for this slot: with one entry, only 0 passes. On a
  // repeated change the entry found is the earlier clone, as clones are stored under the name they
  // replace.
  if (entries.empty() || pick < 0 || pick >= static_cast<int>(entries.size()) || !entries[static_cast<size_t>(pick)]->attachment) {
    engine::Log::Warning("Not attachment found for slot: " + partArguments.slotName);
    return;
  }
  std::string attachmentName = entries[static_cast<size_t>(pick)]->name;
  std::shared_ptr<engine::Attachment> attachment = customSkin_->GetAttachmentShared(slotIndex, attachmentName);
  if (engine::Material* source = sourceMaterial.Get()) WriteStencil(*source, arguments.maskFunction, arguments.maskInteraction);

  std::shared_ptr<engine::AtlasRegion> region = CreateRegion(*attachment, partArguments);
  std::shared_ptr<engine::Attachment> clone = engine::AttachmentTools::GetRemappedClone(
      attachment.get(), region, true, partArguments.useOriginalRegionSize, 0.01f);
  // A failed clone ends the change before the skin and the per-slot records are touched.
  if (!clone) return;
  // An unnamed attachment gets a name built from the slot: "legL" becomes "legL_a_1".
  if (attachmentName.empty()) attachmentName = partArguments.slotName + "_a_1";
  // The first change of a slot remembers the attachment it replaced, for clearing the slot.
  if (m_slotDict.count(slot->data().name) == 0) originalAttachments_[slot->data().name] = {attachmentName, attachment};
  customSkin_->SetAttachment(slotIndex, attachmentName, clone);
  m_slotTextureDict[slot->data().name] = texture->Name();
  m_CurrentEnableAttachment[slot->data().name] = clone;
  slot->SetToSetupPose();

  // CreateRegion hands its material back through the region's page. The entry in m_slotDict is
  // written only now, because the test for a first change above depends on its absence.
  engine::Material* material = region->page ? region->page->material.Get() : nullptr;
  m_slotDict[slot->data().name] = material;
  customMaterials[slot] = material;
  // One change brings the mask values in `arguments` to all changed slots, so the parts of a doll
  // react to a mask alike.
  for (auto& [name, slotMaterial] : m_slotDict)
    if (engine::Material* m = slotMaterial.Get()) WriteStencil(*m, arguments.maskFunction, arguments.maskInteraction);

  const std::string& setupName = slot->data().attachmentName;
  auto replaced = std::find_if(m_AttachmentDict.begin(), m_AttachmentDict.end(), [&](const AttachmentKey& key) {
    return key.attachmentName == setupName || key.slotIndex == slotIndex;
  });
  // At most one older record is removed, the first that matches by setup name or slot index,
  // before the new one is appended.
  if (replaced != m_AttachmentDict.end()) m_AttachmentDict.erase(replaced);
  m_AttachmentDict.push_back({slotIndex, attachmentName, clone, slot->data().name});
  skeleton->SetSkin(customSkin_);
}

std::shared_ptr<engine::AtlasRegion> SpineAttachmentSwitchEx::CreateRegion(const engine::Attachment& attachment,
                                                                           PartArguments& partArguments) {
  engine::Texture* texture = partArguments.partTexture.Get();
  const bool mesh = attachment.type() == engine::AttachmentType::Mesh;
  const int width = texture ? texture->Width() : 0;
  const int height = texture ? texture->Height() : 0;
  // Meshes keep the untrimmed size, and the offset is moved so that the trimmed picture is centred
  // in it. With an original width of 200, a width of 100 and an offset of 10, x becomes 10 + 50 =
  // 60. The sum is written into the caller's arguments, so a second call with the same ones would
  // add it again.
  if (mesh) {
    partArguments.offset.x += static_cast<float>(partArguments.originWidth - width) * 0.5f;
    partArguments.offset.y += static_cast<float>(partArguments.originHeight - height) * 0.5f;
  }
  auto region = std::make_shared<engine::AtlasRegion>();
  region->width = width;
  region->height = height;
  region->index = -1;
  region->originalWidth = mesh ? partArguments.originWidth : width;
  region->originalHeight = mesh ? partArguments.originHeight : height;
  region->x = 0;
  region->y = 0;
  // The region covers the whole texture, with v running from 1 down to 0.
  region->u = 0.0f;
  region->v = 1.0f;
  region->u2 = 1.0f;
  region->v2 = 0.0f;
  region->offsetX = partArguments.offset.x;
  region->offsetY = partArguments.offset.y;

  const std::string textureName = texture ? texture->Name() : std::string();
  // A skin slot's picture draws with a material of its own, apart from a cloth of the same picture.
  engine::Material* skin = IsSkinSlot(partArguments.slotName) ? skinMaterialInstance_.Get() : nullptr;
  // The suffix keeps two cache entries for one picture: "arm" for cloth and "arm" plus the suffix
  // for a skin slot. Colouring the skin then leaves the cloth alone.
  const std::string cacheKey = skin ? textureName + "\n(skin)" : textureName;
  engine::Material* material = nullptr;
  if (auto cached = _textureName2MaterialDict.find(cacheKey); cached != _textureName2MaterialDict.end())
    material = cached->second.Get();
  if (material == nullptr) {
    engine::Shader* shader = engine::Shader::Find(partArguments.shaderName);
    engine::Material* source = sourceMaterial.Get();
    material = engine::AssetStore::Create<engine::Material>(shader);
    if (source != nullptr) {
      material->CopyPropertiesFromMaterial(*source);
      material->SetShaderKeywords(source->shaderKeywords());
    }
    const std::string sourceShader = source && source->GetShader() ? source->GetShader()->Name() : std::string();
    // Without a source material usePMA decides alone. A source with the premultiplied shader
    // always turns it on, a source with the requested shader leaves it to usePMA, and any other
    // source turns it off.
    const bool pma = (source == nullptr && partArguments.usePMA) ||
                     (source != nullptr && sourceShader == kPremultipliedShaderName) ||
                     (source != nullptr && sourceShader == partArguments.shaderName && partArguments.usePMA);
    if (pma) {
      material->DisableKeyword("_ALPHABLEND_ON");
      material->EnableKeyword("_ALPHAPREMULTIPLY_ON");
      material->SetFloat("_PremultiplyAlpha", 1.0f);
      material->SetInt("_SrcBlend", 1);
      material->SetInt("_DstBlend", 10);
    }
    // It starts with the skin's program and colours as they are now.
    if (skin != nullptr) TakeSkinLook(*skin, *material);
    _textureName2MaterialDict[cacheKey] = material;
  }
  // From here on cached materials are updated as well, so a reused one takes the mask values and
  // texture of the latest change.
  material->SetFloat("_StencilComp", static_cast<float>(partArguments.maskFunction));
  material->SetName(textureName + "[" + std::to_string(material->GetHashCode()) + "]");
  material->SetMainTexture(texture);
  region->page = engine::AtlasPage::FromMaterial(material);
  return region;
}

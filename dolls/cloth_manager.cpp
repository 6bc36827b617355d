/*
 * Feeds textures to dolls and dyes their hair around one manager that is found or created on
 * demand. Awake starts two endless routines: one takes queued loads and fills the doll's texture
 * arrays, the other drops finished dolls from the waiting list. Both work on raw doll pointers, so
 * a doll must go through Forget before it is destroyed. The queue exists only once the loading
 * routine has taken its first step. Gradient coordinates are cached on the manager, while the dye
 * functions are static and use none of its state.
 */
#include "dolls/cloth_manager.h"

#include <cstdio>

#include "dolls/cloth_deployer.h"
#include "dolls/hair_set_asset.h"
#include "dolls/spine_attachment_switch_ex.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/render/renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "foundation/invariant.h"
#include "foundation/utilities.h"

using QVLibraryUnityDynamicTexture::DynamicTexture;

// Positions carry meaning: 25, "tail", is the last slot with a single texture, 26, "armSSLX", the
// first with a pair, and 45, "skirtTH", ends a batch in Handle. Moving or inserting a name shifts
// all of this.
const std::array<std::string_view, ClothManager::kDressSlotCount> ClothManager::dressSlots = {
    "TSarmL",  "TSarmR",  "TSbody",  "armLS",   "armLSQ",  "armLSQQ", "armLX",    "armRS",     "armRSQ",  "armRSQQ",
    "armRX",   "body",    "bodyPH",  "bodyPQ",  "cloak",   "collar",  "collarH",  "collarHK",  "collarHKX", "skirt",
    "skirtH",  "skirtZC", "skirtQC", "bodySit", "skirtZK", "tail",    "armSSLX",  "armSSRX",   "bodyH",   "bodyPQQ",
    "legL",    "legR",    "legLQ",   "legRQ",   "legtun",  "skirtZ",  "skirtZH",  "skirtQ",    "skirtD",  "skirtDH",
    "skirtT",  "TSskirt", "legRH",   "legLH",   "skirtDK", "skirtTH"};
const std::array<std::string_view, 4> ClothManager::tsSlots = {"TSarmL", "TSarmR", "TSbody", "TSskirt"};
const std::array<std::string_view, 11> ClothManager::faSlots = {"faD", "faDQL", "faDQR", "faDZ", "faHM", "faHZ",
                                                                "faH", "faL",   "faMWL", "faMWR", "faR"};
const std::array<std::string_view, 9> ClothManager::spFaSlots = {"fasD", "fasDQL", "fasDQR", "fasDZ", "fasH",
                                                                 "fasL", "fasMWL", "fasMWR", "fasR"};
const std::array<int, 8> ClothManager::faSpHairIndexes = {83, 84, 85, 86, 87, 88, 89, 90};
const std::array<std::string_view, 2> ClothManager::hatSlots = {"hat", "hatH"};
const std::array<std::string_view, 6> ClothManager::shoesSlots = {"shoeL",  "shoeR",  "shoeLH",
                                                                  "shoeRH", "shoeLC", "shoeRC"};

// Built on the first call: 46 slots less 4 leaves 42. Positions here are not dressSlots indexes;
// "armLS" is 0 here and 3 there.
const std::vector<std::string_view>& ClothManager::requiredDressSlots() {
  static const std::vector<std::string_view> slots = [] {
    std::vector<std::string_view> list;
    for (std::string_view slot : dressSlots)
      if (std::find(tsSlots.begin(), tsSlots.end(), slot) == tsSlots.end()) list.push_back(slot);
    return list;
  }();
  return slots;
}

// Holds 60 styles. A position is not a style number: because 38 is left out, style 39 sits at
// position 37.
const std::vector<int>& ClothManager::faIndexSlots() {
  static const std::vector<int> styles = [] {
    std::vector<int> list;
    for (int i = 1; i <= 64; ++i)
      if (i != 38 && i != 46 && i != 47 && i != 61) list.push_back(i);
    return list;
  }();
  return styles;
}

// Initialize returns at once while a manager is recorded; after that one is destroyed, the next
// call finds or creates another.
ClothManager* ClothManager::instance() {
  Initialize();
  return s_instance.Get();
}

void ClothManager::Initialize() {
  if (s_instance) return;
  if (ClothManager* found = engine::Object::FindObjectOfType<ClothManager>()) {
    s_instance = found;
    return;
  }
  engine::GameObject* go = engine::GameObject::Find(kObjectName);
  if (go == nullptr) go = engine::GameObject::Create(kObjectName);
  // Awake records the new manager.
  s_instance = go->AddComponent<ClothManager>();
}

void ClothManager::Awake() {
  // The first manager to be recorded stays, so a later one does not take its place.
  if (!s_instance) s_instance = this;
  // The placeholder is loaded before the routines start because Handle falls back on it.
  alpha0 = Utilities::LoadByRelativePathIfExists<DynamicTexture>(kAlpha0Path);
  eyeSocketClosed = Utilities::LoadByRelativePathIfExists<DynamicTexture>(kEyeSocketClosedPath);
  engine::Object::DontDestroyOnLoad(gameObject());
  StartCoroutine(Loading());
  StartCoroutine(CheckCDInit());
}

void ClothManager::OnDestroy() {
  // Only the recorded manager clears the reference, so the end of another one does not lose it.
  if (s_instance.Get() == this) s_instance.Reset();
}

void ClothManager::Forget(ClothDeployer* clothDeployer) {
  // Reads s_instance rather than calling instance(), so a doll that goes after the manager does
  // not create a new one.
  ClothManager* manager = s_instance.Get();
  if (manager == nullptr) return;
  manager->RemoveNpcClothLoadingQueue(clothDeployer);
  std::erase(manager->InitingCDs, clothDeployer);
}

// Marks entries instead of erasing them; Loading discards them when they reach the front, without
// calling endCall.
void ClothManager::RemoveNpcClothLoadingQueue(const ClothDeployer* clothDeployer) {
  if (!clothInfoCache) return;
  for (ClothInfo& info : *clothInfoCache)
    if (info.clothDeployer == clothDeployer) info.isRemove = true;
}

// Cancelled entries cost no frame. With two cancelled entries ahead of two live ones, the first
// three leave the queue in this frame and the last in the next.
engine::Routine ClothManager::Loading() {
  clothInfoCache.emplace();
  while (true) {
    while (!clothInfoCache->empty()) {
      // The entry is moved out and popped before it is handled, so its endCall can add to the
      // queue without disturbing it.
      ClothInfo info = std::move(clothInfoCache->front());
      clothInfoCache->pop_front();
      if (info.isRemove) continue;
      Handle(info);
      break;
    }
    co_await engine::NextFrame{};
  }
}

// A missing picture becomes the placeholder. An entry without a doll, or with an index outside 0
// to 45, fills no slot but still gets its endCall.
void ClothManager::Handle(ClothInfo& info) {
  DynamicTexture* texture = Utilities::LoadByRelativePathIfExists<DynamicTexture>(info.rsPath);
  if (texture == nullptr) texture = alpha0.Get();
  ClothDeployer* cd = info.clothDeployer;
  if (cd != nullptr && info.index >= 0 && info.index < kDressSlotCount) {
    if (info.index >= kFirstSitSlotIndex) {
      // Index 26 maps to 0 and 45 to 19 in the pose arrays. The test below holds for a sitting
      // doll with a sitting texture and for a standing doll with a standing one.
      const size_t sit = static_cast<size_t>(info.index - kFirstSitSlotIndex);
      (info.isStandTex ? cd->StandDynTextures() : cd->SitDynTextures())[sit] = texture;
      // The dress slot shows the texture only when it is of the doll's pose.
      if (cd->IsSitting() != info.isStandTex) cd->DressTextures()[static_cast<size_t>(info.index)] = texture;
    } else {
      cd->DressTextures()[static_cast<size_t>(info.index)] = texture;
    }
    // The sitting texture of the last dress slot ends a batch: the whole suit shows in one step.
    if (info.index == kDressSlotCount - 1 && !info.isStandTex) {
      // Earlier loads only fill the arrays, so queue order matters: a texture queued after this
      // entry is not pushed to the skeleton here until another batch ends.
      if (SpineAttachmentSwitchEx* spine = cd->spineChange()) {
        for (size_t i = 0; i < dressSlots.size(); ++i)
          spine->ChangeTexture(std::string(dressSlots[i]), cd->DressTextures()[i].Get(), false, 1.0f, true);
      }
      if (engine::Transform* layer = cd->SpineLayer()) layer->gameObject()->SetActive(true);
    }
  }
  // The callback receives null only when neither the picture nor the placeholder could be loaded.
  if (info.endCall) info.endCall(texture);
}

engine::Routine ClothManager::CheckCDInit() {
  while (true) {
    if (InitingCDs.empty()) {
      noCDisIniting = true;
    } else {
      // The flag stays false in the frame that removes the last doll and turns true in the next
      // one.
      noCDisIniting = false;
      // Goes from back to front so that erasing an entry does not shift the ones still to be
      // checked.
      for (size_t i = InitingCDs.size(); i-- > 0;)
        if (InitingCDs[i]->IsClothInitCompleted()) InitingCDs.erase(InitingCDs.begin() + static_cast<std::ptrdiff_t>(i));
    }
    co_await engine::NextFrame{};
  }
}

// Answers from the cache first. Otherwise the first non-empty piece of the key is the style:
// "12_240_1" gives 12. A piece that is not a number gives no result.
std::optional<std::vector<engine::Vector2>> ClothManager::GetUV(std::string_view key, const engine::Mesh& mesh) {
  auto cached = hairUVDict.find(std::string(key));
  if (cached != hairUVDict.end()) return cached->second;
  std::optional<int> style;
  for (size_t start = 0; start <= key.size() && !style;) {
    size_t end = key.find('_', start);
    std::string_view piece = key.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!piece.empty()) {
      style = Invariant::TryParseInt32(piece);
      if (!style) return std::nullopt;
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (!style) return std::nullopt;
  std::optional<std::vector<engine::Vector2>> uv = HairSetAsset::Instance().GetUV(*style, mesh);
  if (!uv) return std::nullopt;
  // Stored under the number of coordinates, which matches the caller's key when there is one per
  // vertex. A failed lookup is not stored, so the next call tries again.
  hairUVDict[std::to_string(*style) + "_" + std::to_string(uv->size()) + "_" + std::to_string(mesh.SubMeshCount())] = *uv;
  return uv;
}

// Dye 7 gives "Obj_P003_Hairdye007.mat". Numbers above 999 keep all their digits, and the buffer
// holds any 32-bit int.
std::string ClothManager::HairDyeMaterialPath(int matIndex) {
  char number[16];
  std::snprintf(number, sizeof number, "%03d", matIndex);
  return std::string("Materials/HairColor/Obj_P003_Hairdye") + number + ".mat";
}

namespace {

// The ten values a hair dye material gives.
constexpr const char* kDyeFloats[] = {"_HSVRange", "_Boost", "_Saturation", "_Brightness", "_Offset", "_Width", "_Slope"};
// Kept apart from the floats because these are read and written with GetInt and SetInt. Both forms
// of ChangeMultiColor loop over the two lists, so a name added here reaches the roll and the hair
// slots alike.
constexpr const char* kDyeInts[] = {"_Hue", "_GradientA", "_GradientB"};

// The material takes the dye's shader, found by name, when its own is another.
void TakeDyeShader(engine::Material& material, const engine::Material& dye) {
  if (material.GetShader() == nullptr || material.GetShader()->Name() != dye.GetShader()->Name())
    material.SetShader(engine::Shader::Find(dye.GetShader()->Name()));
}

// A dye without a shader counts as missing, which lets TakeDyeShader use the dye's shader without
// a null test.
engine::Material* LoadDye(int matIndex) {
  engine::Material* dye = Utilities::LoadByRelativePathIfExists<engine::Material>(ClothManager::HairDyeMaterialPath(matIndex));
  return dye != nullptr && dye->GetShader() != nullptr ? dye : nullptr;
}

}  // namespace

// The tint lives in property blocks, one per material index, so the materials themselves are not
// changed.
void ClothManager::ChangeColor(engine::Transform* transform, engine::Color color) {
  engine::Renderer* renderer = transform ? transform->GetComponent<engine::Renderer>() : nullptr;
  if (renderer == nullptr) return;
  engine::MaterialPropertyBlock block;
  block.SetColor("_ResultColor", color);
  block.SetFloat("_HSVRangeMax", 1.0f);
  block.SetFloat("_HSVRangeMin", 0.0f);
  const int count = static_cast<int>(renderer->SharedMaterials().size());
  for (int i = 0; i < count; ++i) renderer->SetPropertyBlock(block, i);
}

void ClothManager::ChangeMultiColor(engine::Transform* transform, int matIndex) {
  engine::Renderer* renderer = transform ? transform->GetComponent<engine::Renderer>() : nullptr;
  if (renderer == nullptr) return;
  engine::Material* dye = LoadDye(matIndex);
  if (dye == nullptr) return;
  engine::MaterialPropertyBlock block;
  for (const char* name : kDyeFloats) block.SetFloat(name, dye->GetFloat(name));
  for (const char* name : kDyeInts) block.SetInt(name, dye->GetInt(name));
  std::vector<engine::Material*> materials = renderer->SharedMaterials();
  // The dye values go into the block, but a shader swap changes the material itself. An empty
  // material place still gets its block, which keeps the indexes aligned.
  for (size_t i = 0; i < materials.size(); ++i) {
    if (materials[i] != nullptr) TakeDyeShader(*materials[i], *dye);
    renderer->SetPropertyBlock(block, static_cast<int>(i));
  }
}

void ClothManager::ChangeMultiColor(const std::vector<std::string>& slotNames, int matIndex,
                                    SpineAttachmentSwitchEx* spine) {
  if (spine == nullptr) return;
  if (!spine->RendererValid()) {
    // The callback copies the names and holds the switcher by reference handle. If the switcher is
    // gone by then, Get gives null and the call ends at the first test.
    spine->CallOnceWhenValid([slotNames, matIndex, ref = engine::Ref<SpineAttachmentSwitchEx>(spine)] {
      ChangeMultiColor(slotNames, matIndex, ref.Get());
    });
    return;
  }
  engine::Material* dye = LoadDye(matIndex);
  if (dye == nullptr) return;
  // A slot without a material of its own is left as it is.
  for (const std::string& slot : slotNames) {
    // Unlike the renderer form, this writes the values into the slot's material itself, so
    // whatever else uses that material shows the dye too.
    engine::Material* material = nullptr;
    if (!spine->TryGetMaterialBySlotName(slot, material)) continue;
    TakeDyeShader(*material, *dye);
    for (const char* name : kDyeFloats) material->SetFloat(name, dye->GetFloat(name));
    for (const char* name : kDyeInts) material->SetInt(name, dye->GetInt(name));
  }
}

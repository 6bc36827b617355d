// The head of a doll as its dressing deployer puts it on: hair styles and their special variants,
// the hair dye with its gradient across all hair parts, the hair roll, the face and its mask, the
// beard, the necklace, the effects and the mermaid tail, and the start-up that puts them on.

#include <algorithm>

#include "config/config_number.h"
#include "config/dress_outfit_template.h"
#include "dolls/cloth_deployer.h"
#include "dolls/deployers_generator.h"
#include "dolls/npc_tf_mgr.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_parts_renderer.h"
#include "foundation/transform_utility.h"

using QVLibraryUnityDynamicTexture::DynamicTexture;

namespace {

std::string Nnn(int value) { return ConfigNumber::ThreeDigits(value); }

std::string FacePath(int face) { return std::string(ClothManager::partsRoot) + "cloth" + Nnn(face) + "_face.dyn"; }

std::vector<std::string> Names(const auto& table) { return std::vector<std::string>(table.begin(), table.end()); }

// Walks from the hair roll to its descendant "Sprite2" and gives null when a step is missing, so
// callers need to test only the result.
engine::SpriteRenderer* HairRollPicture(NpcTFMgr* tf) {
  engine::Transform* roll = tf ? tf->hairroll.Get() : nullptr;
  engine::Transform* picture = roll ? TransformUtility::GetChildByNameRecursively(roll, "Sprite2") : nullptr;
  return picture ? picture->GetComponent<engine::SpriteRenderer>() : nullptr;
}

}  // namespace

// Dresses the head in a fixed order and saves nothing on the way, since the hair and dye calls
// pass false for canSerialize. Without a config the face is 0.
engine::Routine ClothDeployer::Init() {
  ChangeFace(npcConfig ? npcConfig->Face : 0);
  ChangeBeard(beardIndex);
  // This list must be full before ChangeHair runs, because RegisterAndUpdateUV8 subscribes only to
  // the renderers found here. Clearing it first keeps a repeated run from listing a renderer
  // twice.
  hairPartsRenderers.clear();
  if (engine::Transform* layer = spineLayer.Get()) {
    for (engine::SkeletonPartsRenderer* r : layer->GetComponentsInChildren<engine::SkeletonPartsRenderer>())
      if (r->Name().find("hair") != std::string::npos) hairPartsRenderers.emplace_back(r);
  }
  ChangeHair(hairIndex, false);
  ChangeEffects();
  MermaidCheck();
  SpriteMaskInit();
  // Set before the wait below, so dressing counts as complete even while the gradient is still
  // pending.
  isClothInitCompleted = true;
  // The gradient comes with the next rebuild of a hair mesh; a doll without a live hair renderer
  // never rebuilds one, so it does not wait.
  co_await engine::WaitUntil{[this] {
    // UpdateUV8 sets uv8Updated even when it clears the coordinates, so a style without a gradient
    // ends the wait too. An empty renderer list also ends it at once.
    return uv8Updated || std::none_of(hairPartsRenderers.begin(), hairPartsRenderers.end(), [](const auto& r) {
             return r.Get() != nullptr && r->gameObject()->ActiveInHierarchy();
           });
  }};
  // The dye can put its own shader on the roll's material. HairrollInit comes after it so that the
  // roll's shader has the last word.
  ChangeMultiHairColor(hairMatIndex, false);
  HairrollInit();
}

// Handlers come off before the slots change and go back on once hairIndex holds the new style. A
// mesh rebuilt in between would otherwise look up its gradient under the old style.
void ClothDeployer::ChangeHair(int index, bool canSerialize) {
  UnregisterUV8();
  ChangeHairWithDyn("hair/", Names(ClothManager::faSlots), index);
  hairIndex = index;
  RegisterAndUpdateUV8();
  // A new style drops the special variant, so a caller that wants one must call ChangeSpHair after
  // this, not before.
  for (std::string_view slot : ClothManager::spFaSlots) Put(slot, OrAlpha0(nullptr));
  hairSpIndex = 0;
  if (canSerialize) Save();
}

// Writes every given slot, with the placeholder where the style has no picture, so no piece of the
// previous style stays on the doll.
void ClothDeployer::ChangeHairWithDyn(std::string_view part, const std::vector<std::string>& slots, int index) {
  const int file = HairFileIndex(index);
  std::vector<std::string> recorded;
  for (const std::string& slot : slots) {
    // Hair -1 names no picture.
    DynamicTexture* picture = file == -1 ? nullptr : Load(PartPath(part, slot, file));
    if (picture != nullptr) recorded.push_back(slot);
    Put(slot, OrAlpha0(picture));
  }
  // UpdateUV8 reads this list by the same file number. Two real pictures, say faD and faH, earn a
  // gradient; one or none, as with hair -1, clears it.
  hairIndexSlotsDict[file] = std::move(recorded);
  // Tests the style index itself, not the file number. Style 96 loads
  // "hair/cloth096_001_fasDQ.dyn". This slot is not in spFaSlots, so the clearing loop in
  // ChangeHair leaves it alone.
  if (index == 96 || index == 98)
    Put("fasDQ", Load(std::string(ClothManager::partsRoot) + "hair/cloth0" + std::to_string(index) + "_001_fasDQ.dyn"));
  else
    Put("fasDQ", OrAlpha0(nullptr));
}

// Changes only the special slots; the base hair and hairIndex stay. For style 83, variant 2 and
// slot fasD the path under partsRoot is "hair/sp/fasD/cloth083_002_fasD.dyn".
void ClothDeployer::ChangeSpHair(int index, int spIndex, bool canSerialize) {
  for (std::string_view slot : ClothManager::spFaSlots) {
    const std::string path = std::string(ClothManager::partsRoot) + "hair/sp/" + std::string(slot) + "/cloth" +
                             Nnn(index) + "_" + Nnn(spIndex) + "_" + std::string(slot) + ".dyn";
    Put(slot, OrAlpha0(Load(path)));
  }
  hairSpIndex = spIndex;
  if (canSerialize) Save();
}

void ClothDeployer::ChangeMultiHairColor(int index, bool canSerialize) {
  engine::SpriteRenderer* roll = HairRollPicture(npcTFMgr.Get());
  // The roll's texture is read before the dye touches the material and is put back as the main
  // texture afterwards.
  engine::Sprite* rollSprite = roll ? roll->sprite() : nullptr;
  engine::Texture* rollTexture = rollSprite ? rollSprite->texture() : nullptr;
  if (roll != nullptr) ClothManager::ChangeMultiColor(roll->transform(), index);
  ClothManager::ChangeMultiColor(Names(ClothManager::faSlots), index, spineChange());
  if (roll != nullptr && roll->sharedMaterial() != nullptr && rollTexture != nullptr)
    roll->sharedMaterial()->SetMainTexture(rollTexture);
  // Recorded at once, though the dye may reach the hair slots later, when the skeleton becomes
  // ready.
  hairMatIndex = index;
  if (canSerialize) Save();
}

void ClothDeployer::ChangeFace(int face) { Put("face", OrAlpha0(Load(FacePath(face)))); }

// Changes the face and its mask together so that they match. If the picture has no sprite of that
// name the mask is emptied, whereas SpriteMaskInit would keep the old one. The config's face
// number is not changed.
void ClothDeployer::ChangeHead(bool is2Male) {
  const int face = is2Male ? 2 : 1;
  DynamicTexture* picture = OrAlpha0(Load(FacePath(face)));
  Put("face", picture);
  if (engine::SpriteMask* mask = spriteMask.Get()) {
    QVLibraryUnityDynamicTexture::SpriteInfo* info = picture ? picture->GetSpriteInfo("cloth" + Nnn(face) + "_face") : nullptr;
    mask->SetSprite(info ? info->CreateSprite(picture->texture.Get(), false) : nullptr);
  }
}

void ClothDeployer::ChangeBeard(int index) {
  Put("beard", OrAlpha0(Load(std::string(ClothManager::partsRoot) + "cloth" + Nnn(index) + "_beard.dyn")));
  beardIndex = index;
}

void ClothDeployer::ChangeNecklace(int index) { ChangePartWithDyn("", {"necklace"}, index); }

// Each picture feeds two slots. A missing one leaves both slots as they were instead of showing
// the placeholder.
void ClothDeployer::ChangeEffects() {
  if (DynamicTexture* deer = Load(std::string(ClothManager::partsRoot) + "deer.dyn")) {
    Put("deer", deer);
    Put("deer2", deer);
  }
  if (DynamicTexture* bling = Load(std::string(ClothManager::partsRoot) + "bling.dyn")) {
    Put("bling", bling);
    Put("bling2", bling);
  }
}

void ClothDeployer::MermaidCheck() {
  // A missing tail picture leaves the slot empty rather than showing an absent texture.
  Put("weiY", OrAlpha0(Load(std::string(ClothManager::partsRoot) + "fishtail/weiY/st000_weiY.dyn")));
  Put("weiZ", OrAlpha0(Load(std::string(ClothManager::partsRoot) + "fishtail/weiZ/st000_weiZ.dyn")));
}

// Takes the face number from the config, as Init does for the face slot, so mask and face agree at
// start-up.
void ClothDeployer::SpriteMaskInit() {
  const int face = npcConfig ? npcConfig->Face : 0;
  texture = OrAlpha0(Load(FacePath(face)));
  engine::SpriteMask* mask = spriteMask.Get();
  DynamicTexture* picture = texture.Get();
  if (mask == nullptr || picture == nullptr) return;
  QVLibraryUnityDynamicTexture::SpriteInfo* info = picture->GetSpriteInfo("cloth" + Nnn(face) + "_face");
  // A face picture without the face sprite keeps the mask as it was.
  if (info != nullptr) mask->SetSprite(info->CreateSprite(picture->texture.Get(), false));
}

void ClothDeployer::HairrollInit() {
  engine::SpriteRenderer* roll = HairRollPicture(npcTFMgr.Get());
  if (roll == nullptr) return;
  if (engine::Material* material = roll->sharedMaterial())
    if (engine::Shader* shader = engine::Shader::Find(ClothManager::kHairRollShaderName)) material->SetShader(shader);
  // The block puts the value on this renderer alone, while the shader above goes to the shared
  // material.
  engine::MaterialPropertyBlock block;
  block.SetFloat("_HSVRange", 1.0f);
  roll->SetPropertyBlock(block);
}

// Only subscribes: the coordinates are written at each renderer's next mesh rebuild. Unregistering
// first prevents double handlers. The handlers capture this, so they must be removed before the
// deployer goes.
void ClothDeployer::RegisterAndUpdateUV8() {
  UnregisterUV8();
  for (const engine::Ref<engine::SkeletonPartsRenderer>& ref : hairPartsRenderers) {
    engine::SkeletonPartsRenderer* r = ref.Get();
    if (r == nullptr) continue;
    const int id = r->OnMeshAndMaterialsUpdated.Add([this](engine::SkeletonPartsRenderer& rebuilt) { UpdateUV8(rebuilt); });
    uv8Handlers.emplace_back(r, id);
  }
}

// Renderers destroyed in the meantime are skipped and the list is emptied, so a second call does
// nothing.
void ClothDeployer::UnregisterUV8() {
  for (auto& [ref, id] : uv8Handlers)
    if (engine::SkeletonPartsRenderer* r = ref.Get()) r->OnMeshAndMaterialsUpdated.Remove(id);
  uv8Handlers.clear();
}

// Runs after each rebuild of a hair mesh and writes UV channel 7, counted from 0. A null mesh
// leaves uv8Updated unset, so Init keeps waiting.
void ClothDeployer::UpdateUV8(engine::SkeletonPartsRenderer& renderer) {
  engine::Mesh* mesh = renderer.mesh();
  if (mesh == nullptr) return;
  const int file = HairFileIndex(hairIndex);
  auto recorded = hairIndexSlotsDict.find(file);
  if (recorded == hairIndexSlotsDict.end() || recorded->second.size() < 2) {
    mesh->SetUVs(7, {});
  } else if (ClothManager* manager = ClothManager::instance()) {
    // File 12 with 240 vertices and one sub-mesh gives "12_240_1". If no coordinates come back,
    // the channel keeps what it had.
    const std::string key =
        std::to_string(file) + "_" + std::to_string(mesh->VertexCount()) + "_" + std::to_string(mesh->SubMeshCount());
    if (std::optional<std::vector<engine::Vector2>> uv = manager->GetUV(key, *mesh)) mesh->SetUVs(7, std::move(*uv));
  }
  uv8Updated = true;
}

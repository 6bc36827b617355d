#include "dolls/cloth_deployer.h"

#include "config/config_number.h"
#include "config/dress_outfit_template.h"
#include "config/hidden_slots_template.h"
#include "dolls/deployers_generator.h"
#include "dolls/npc_tf_mgr.h"
#include "dolls/painted_suit_source.h"
#include "dolls/spine_attachment_switch_ex.h"
#include "dolls/shoes_deployer.h"
#include "dolls/suit_deployer.h"
#include "dolls/painted_textures.h"
#include "dolls/wear_layout.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_mask.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "foundation/utilities.h"
#include "sandbox/sandbox_slot.h"

using QVLibraryUnityDynamicTexture::DynamicTexture;

namespace {

std::string Nnn(int value) { return ConfigNumber::ThreeDigits(value); }

}  // namespace

ClothDeployer::ClothDeployer(DeployersGenerator* generator) : Deployer(generator) { StartSpineInit(); }

ClothDeployer::~ClothDeployer() { DestroyDiyTextures(); }

// Releases the painted textures as soon as the generator goes, without waiting for the destructor,
// which makes the same call.
void ClothDeployer::OnGeneratorDestroyed() { DestroyDiyTextures(); }

// The form goes between the number and the slot name: slot TSbody, index 7 and form "sit_" end in
// "TSbody/cloth007_sit_TSbody.dyn".
std::string ClothDeployer::DressPath(std::string_view slot, int index, std::string_view form) {
  return std::string(ClothManager::dressRoot) + std::string(slot) + "/cloth" + Nnn(index) + "_" + std::string(form) +
         std::string(slot) + ".dyn";
}

std::string ClothDeployer::PartPath(std::string_view part, std::string_view slot, int index) {
  return std::string(ClothManager::partsRoot) + std::string(part) + std::string(slot) + "/cloth" + Nnn(index) + "_" +
         std::string(slot) + ".dyn";
}

// Style -5 reads file 5, while -1 and 0 pass through unchanged.
int ClothDeployer::HairFileIndex(int hair) { return hair <= -2 ? -hair : hair; }

DynamicTexture* ClothDeployer::Load(const std::string& path) {
  return Utilities::LoadByRelativePathIfExists<DynamicTexture>(path);
}

// Can still return null, when there is no cloth manager to supply the placeholder.
DynamicTexture* ClothDeployer::OrAlpha0(DynamicTexture* picture) {
  if (picture != nullptr) return picture;
  ClothManager* manager = ClothManager::instance();
  return manager ? manager->Alpha0() : nullptr;
}

// Passes a null picture on as it is, so callers that want an empty slot to be transparent wrap the
// picture in OrAlpha0 first.
void ClothDeployer::Put(std::string_view slot, DynamicTexture* picture, float zoom) {
  texture = picture;
  if (SpineAttachmentSwitchEx* spine = spineChange()) spine->ChangeTexture(std::string(slot), picture, false, zoom, true);
}

void ClothDeployer::Save() { SaveObject(sandboxObject.Get()); }

void ClothDeployer::DestroyDiyTextures() {
  for (engine::Ref<engine::Texture2D>* held : {&diySitStandTexture, &diyBodyTexture, &diyArmLTexture, &diyArmRTexture})
    PaintedTextures::Hold(*held, nullptr);
}

// ---- start-up --------------------------------------------------------------------------------

engine::Routine ClothDeployer::InitAfterSpineChangeInit() {
  // Listed before the first wait, so the manager knows of this doll for the whole time it is
  // starting up.
  if (ClothManager* manager = ClothManager::instance()) manager->InitingCDs.push_back(this);
  co_await Deployer::InitAfterSpineChangeInit();
  // The lookups from here on run after the base start-up has finished. A main transform without a
  // parent leaves the sandbox object, the hands and the item holder empty, and the later methods
  // test for that.
  engine::Transform* main = generator->transform();
  engine::Transform* parent = main->Parent();
  sandboxObject = parent ? parent->GetComponent<Sandbox::SandboxObject>() : nullptr;
  spineLayer = main->Find("SpineLayers");
  allItems = parent ? parent->Find("AllItems") : nullptr;
  if (Sandbox::SandboxObject* obj = sandboxObject.Get()) {
    Sandbox::SandboxSlot* left = obj->FindSlot("HandL");
    Sandbox::SandboxSlot* right = obj->FindSlot("HandR");
    HandL = left ? left->transform() : nullptr;
    HandR = right ? right->transform() : nullptr;
  }
  npcTFMgr = generator->GetComponent<NpcTFMgr>();
  if (NpcTFMgr* tf = npcTFMgr.Get(); tf != nullptr && tf->spriteMaskTf)
    spriteMask = tf->spriteMaskTf->GetComponent<engine::SpriteMask>();
  sitDynTextures = {};
  standDynTextures = {};
  const std::string key = DressOutfitTemplate::NpcKey(generator->NpcIndex());
  npcConfig = DressOutfitTemplateByte::Instance().Tem(key);
  if (npcConfig != nullptr) {
    hairIndex = npcConfig->Hair;
    beardIndex = npcConfig->Beard;
    hairMatIndex = npcConfig->HairColorIndex();
    // The flag is only raised here, so a doll already marked through SetIsMermaid stays a mermaid
    // whatever its row says.
    if (npcConfig->IsMermaid()) isMermaid = true;
  } else {
    // Without its row the doll keeps what its skeleton shows; the waiters still see it dressed.
    LogError("no outfit row " + key);
  }
  // Has to follow the row lookup, which may have just set the flag.
  if (isMermaid) {
    if (NpcTFMgr* tf = npcTFMgr.Get(); tf != nullptr && tf->shoes) tf->shoes->gameObject()->SetActive(false);
  }
  // Started with or without an outfit row; without one, the hair, beard and dye numbers keep the
  // values they had.
  generator->StartCoroutine(Init());
}

bool ClothDeployer::IsSitting() const {
  engine::Animator* a = animator();
  return a != nullptr && a->GetBool("isSitting");
}

bool ClothDeployer::inList() const { return generator != nullptr && generator->InList(); }

void ClothDeployer::SetActiveInList() {
  if (inList()) {
    if (engine::GameObject* effect = Function::PlayParticleOnSandObject("Particles/Prefabs/Common/UI/UIObjectIn.prefab",
                                                                       generator->transform()->Parent(),
                                                                       engine::Vector3(0.0f, 1.2f, 0.0f)))
      effect->transform()->SetLocalScale(engine::Vector3::One());
  }
  if (engine::Transform* items = allItems.Get()) items->gameObject()->SetActive(true);
  for (const engine::Ref<engine::Transform>& hand : {HandL, HandR}) {
    engine::Transform* h = hand.Get();
    if (h == nullptr) continue;
    for (int i = 0; i < h->ChildCount(); ++i) {
      engine::Transform* held = h->GetChild(i);
      engine::Vector3 p = held->LocalPosition();
      // A held item with a local z below -100 is brought back by adding 200, so -150 becomes 50.
      // The loop stops at the first such child, so one call moves at most one item per hand.
      if (p.z < -100.0f) {
        held->SetLocalPosition({p.x, p.y, p.z + 200.0f});
        break;
      }
    }
  }
  if (engine::Transform* items = allItems.Get()) {
    engine::Vector3 s = items->LocalScale();
    // Only y is set, to 1 here and 0.7 for the spine layers; x and z keep whatever they hold.
    items->SetLocalScale({s.x, 1.0f, s.z});
  }
  if (engine::Transform* layer = spineLayer.Get()) {
    engine::Vector3 s = layer->LocalScale();
    layer->SetLocalScale({s.x, 0.7f, s.z});
  }
}

// ---- suits -----------------------------------------------------------------------------------

void ClothDeployer::ChangeCloth(int index, bool diy) {
  if (diy)
    ChangeClothDiy(index);
  else
    ChangeCloth(index);
  // SitStandChange reads this flag to choose between the painted skirt and the stored picture
  // pairs. The one-argument ChangeCloth and ChangeClothDiy do not write it.
  diySuit = diy;
}

// Blanks the tsSlots first, then fills the dress slots in table order. The slots before
// kFirstSitSlotIndex have one picture, and those from it on have a standing and a sitting one.
void ClothDeployer::ChangeCloth(int index) {
  suitIndex = index;
  for (std::string_view slot : ClothManager::tsSlots) Put(slot, OrAlpha0(nullptr));
  const bool sitting = IsSitting();
  for (int i = 0; i < ClothManager::kDressSlotCount; ++i) {
    const std::string_view slot = ClothManager::dressSlots[static_cast<size_t>(i)];
    const HiddenSlotsTemplate* row = HiddenSlotsTemplateByte::Instance().Tem(HiddenSlotsTemplate::Key(slot, index));
    // A hidden-slot row counts only when its mermaid flag equals the doll's: a row made for
    // mermaids has no effect on a doll with legs, and the reverse.
    const bool hidden = row != nullptr && row->IsMermaid == isMermaid;
    DynamicTexture* shown = nullptr;
    if (i < ClothManager::kFirstSitSlotIndex) {
      shown = OrAlpha0(hidden ? nullptr : Load(DressPath(slot, index)));
    } else {
      DynamicTexture* stand = OrAlpha0(Load(DressPath(slot, index, hidden ? "fish_" : "")));
      // The ordinary sitting picture may stay null, which makes a seated doll fall back to the
      // standing one. The mermaid form gets the transparent placeholder instead, so a missing file
      // there shows nothing while the doll sits.
      DynamicTexture* sit = hidden ? OrAlpha0(Load(DressPath(slot, index, "fish_sit_"))) : Load(DressPath(slot, index, "sit_"));
      // The pair arrays start at the first sitting slot: slot kFirstSitSlotIndex + 1 is kept at
      // position 1.
      const size_t at = static_cast<size_t>(i - ClothManager::kFirstSitSlotIndex);
      standDynTextures[at] = stand;
      sitDynTextures[at] = sit;
      shown = sitting && sit != nullptr ? sit : stand;
    }
    Put(slot, shown);
  }
}

void ClothDeployer::ChangeClothDiy(int index) {
  const IPaintedSuitSource* source = PaintedSuitSource::instance;
  std::optional<DoodlingDataInfo> record = PaintedTextures::Record(index);
  if (!record) {
    // Nothing to put on: the doll keeps what it wears.
    LogError("no painted suit " + std::to_string(index));
    return;
  }
  // Set only once the record is found, so an unknown index leaves the number of the suit being
  // worn.
  suitIndex = index;
  for (int i = 0; i < ClothManager::kDressSlotCount; ++i) {
    Put(ClothManager::dressSlots[static_cast<size_t>(i)], OrAlpha0(nullptr));
    if (i >= ClothManager::kFirstSitSlotIndex) {
      const size_t at = static_cast<size_t>(i - ClothManager::kFirstSitSlotIndex);
      // Overwrites the pairs of the last content suit, so none of its pictures stay in the arrays.
      standDynTextures[at] = OrAlpha0(nullptr);
      sitDynTextures[at] = OrAlpha0(nullptr);
    }
  }
  PaintedTextures::Hold(diySitStandTexture, source->LoadTexture2DByIO(record->skirtPath));
  PaintedTextures::Hold(diyBodyTexture, source->LoadTexture2DByIO(record->bodyPath));
  SpineAttachmentSwitchEx* spine = spineChange();
  // The skirt and body are already held by now, so they are still released later if there is no
  // switcher to show them.
  if (spine == nullptr) return;
  spine->ChangeTexture("TSskirt", diySitStandTexture.Get(), {record->skirtOffset.xx, record->skirtOffset.yy},
                       {record->skirtOriginSize.width, record->skirtOriginSize.height}, false, 1.0f);
  spine->ChangeTexture("TSbody", diyBodyTexture.Get(), {record->bodyOffset.xx, record->bodyOffset.yy},
                       {record->bodyOriginSize.width, record->bodyOriginSize.height}, false, 1.0f);
  // The previous suit's arms are let go before the path check, so a suit without arm pictures does
  // not keep them in memory.
  PaintedTextures::Hold(diyArmLTexture, nullptr);
  PaintedTextures::Hold(diyArmRTexture, nullptr);
  // Arms come as a pair: if either path is empty, neither is loaded.
  if (record->armLeftPath.empty() || record->armRightPath.empty()) return;
  // Reads a picture, makes a half-size copy and destroys the full-size one at once. The caller
  // owns the copy, and a failed read gives null.
  auto half = [source](const std::string& path) -> engine::Texture2D* {
    engine::Texture2D* read = source->LoadTexture2DByIO(path);
    if (read == nullptr) return nullptr;
    engine::Texture2D* zoomed = PaintedTextures::ZoomTexture2D(read, 0.5f);
    engine::Object::DestroyImmediate(read);
    return zoomed;
  };
  PaintedTextures::Hold(diyArmLTexture, half(record->armLeftPath));
  PaintedTextures::Hold(diyArmRTexture, half(record->armRightPath));
  // The offset is halved along with the picture, so a recorded 40 is passed as 20, while the
  // origin size goes in as recorded.
  spine->ChangeTexture("TSarmL", diyArmLTexture.Get(), {record->armLOffset.xx * 0.5f, record->armLOffset.yy * 0.5f},
                       {record->armLOriginSize.width, record->armLOriginSize.height}, false, 1.0f);
  spine->ChangeTexture("TSarmR", diyArmRTexture.Get(), {record->armROffset.xx * 0.5f, record->armROffset.yy * 0.5f},
                       {record->armROriginSize.width, record->armROriginSize.height}, false, 1.0f);
}

void ClothDeployer::ChangeClothInList(int index) {
  suitIndex = index;
  if (index > 2) {
    // Kept as the game has it: a suit above 2 puts on suit 0 with the line pictures.
    ChangeClothInList(0);
    const std::pair<const char*, float> lines[] = {{"Contents/linePic/skirt/002_TSskirt", 1.0f},
                                                   {"Contents/linePic/body/002_TSbody", 1.0f},
                                                   {"Contents/linePic/armL/002_TSarmL", 0.5f},
                                                   {"Contents/linePic/armR/002_TSarmR", 0.5f}};
    const std::string_view slots[] = {"TSskirt", "TSbody", "TSarmL", "TSarmR"};
    // Put gets the bare Load result here, so a missing line picture reaches the switcher as null.
    // The two arm pictures use zoom 0.5.
    for (size_t i = 0; i < 4; ++i) Put(slots[i], Load(std::string(lines[i].first) + ".dyn"), lines[i].second);
    return;
  }
  for (std::string_view slot : {"TSskirt", "TSbody", "TSarmL", "TSarmR"}) Put(slot, OrAlpha0(nullptr));
  // Emptied before the new requests are queued, so no picture of the previous suit is left among
  // them.
  dressTextures = {};
  if (ClothManager* manager = ClothManager::instance()) {
    if (std::deque<ClothInfo>* queue = manager->ClothInfoCache()) {
      for (int i = 0; i < ClothManager::kDressSlotCount; ++i) {
        const std::string_view slot = ClothManager::dressSlots[static_cast<size_t>(i)];
        // Nothing is loaded here: a request carries the path, this doll, the slot number and a
        // flag, true for the standing picture and false for the sitting one. It uses this object's
        // address, so the doll has to outlive its requests.
        queue->emplace_back(DressPath(slot, index), this, i, true);
        if (i >= ClothManager::kFirstSitSlotIndex) queue->emplace_back(DressPath(slot, index, "sit_"), this, i, false);
      }
    }
  }
  // Runs with the pictures only queued, and also when there is no manager or queue.
  Save();
}

void ClothDeployer::SitStandChange(bool changedBySitting) {
  if (diySuit) {
    // The record is looked up again because only the textures are kept, not their offsets and
    // sizes. Both poses use the same painted skirt, so changedBySitting plays no part here.
    std::optional<DoodlingDataInfo> record = PaintedTextures::Record(suitIndex);
    if (!record) {
      LogError("no painted suit " + std::to_string(suitIndex));
      return;
    }
    if (SpineAttachmentSwitchEx* spine = spineChange())
      spine->ChangeTexture("TSskirt", diySitStandTexture.Get(), {record->skirtOffset.xx, record->skirtOffset.yy},
                           {record->skirtOriginSize.width, record->skirtOriginSize.height}, false, 1.0f);
    return;
  }
  for (int i = ClothManager::kFirstSitSlotIndex; i < ClothManager::kDressSlotCount; ++i) {
    const size_t at = static_cast<size_t>(i - ClothManager::kFirstSitSlotIndex);
    DynamicTexture* sit = sitDynTextures[at].Get();
    // The pose comes from the argument, not from the animator. A slot without a sitting picture
    // keeps its standing one in both poses.
    Put(ClothManager::dressSlots[static_cast<size_t>(i)], changedBySitting && sit != nullptr ? sit : standDynTextures[at].Get());
  }
}

void ClothDeployer::ChangeShoes(int index) {
  // A slot whose file is missing becomes transparent, so nothing of the previous pair stays
  // visible.
  for (std::string_view slot : ClothManager::shoesSlots) Put(slot, OrAlpha0(Load(PartPath("shoes/", slot, index))));
  shoesIndex = index;
}

void ClothDeployer::ChangePart(std::string_view part, const std::vector<std::string>& slots, int index) {
  ChangePartWithDyn(part, slots, index);
}

// Stores no index, unlike ChangeShoes, so a caller that needs the number later has to keep it.
void ClothDeployer::ChangePartWithDyn(std::string_view part, const std::vector<std::string>& slots, int index) {
  for (const std::string& slot : slots) Put(slot, OrAlpha0(Load(PartPath(part, slot, index))));
}

void ClothDeployer::SuitInit(int index) {
  NpcTFMgr* tf = npcTFMgr.Get();
  engine::Transform* holder = tf ? tf->suit.Get() : nullptr;
  engine::Transform* child = holder && holder->ChildCount() > 0 ? holder->GetChild(0) : nullptr;
  // The search includes inactive objects, so a suit that is switched off is still found.
  DeployersGenerator* suitGenerator = child ? child->GetComponentInChildren<DeployersGenerator>(true) : nullptr;
  auto* suit = suitGenerator ? dynamic_cast<::SuitDeployer*>(suitGenerator->suitDeployer()) : nullptr;
  if (suit == nullptr) {
    LogError("no suit generator under the suit holder");
    return;
  }
  child->SetLocalPosition(engine::Vector3::Zero());
  suit->SuitInit(index, true);
  engine::Transform* suitMain = suitGenerator->transform();
  // Hides the children of the suit's main object but leaves the object itself active, so the suit
  // stays in the holder without being seen.
  for (int i = 0; i < suitMain->ChildCount(); ++i) suitMain->GetChild(i)->gameObject()->SetActive(false);
  auto* slot = holder->GetComponent<Sandbox::SandboxSlot>();
  auto* obj = child->GetComponent<Sandbox::SandboxObject>();
  // Enters the suit in the slot's own list. There is no check for an existing entry, so this
  // belongs to a single start-up call.
  if (slot != nullptr && obj != nullptr) slot->objects().push_back(obj);
}

void ClothDeployer::ShoesInit(int index) {
  NpcTFMgr* tf = npcTFMgr.Get();
  engine::Transform* holder = tf ? tf->shoes.Get() : nullptr;
  engine::Transform* child = holder && holder->ChildCount() > 0 ? holder->GetChild(0) : nullptr;
  if (child == nullptr) {
    LogError("no shoes under the shoe holder");
    return;
  }
  auto* obj = child->GetComponent<Sandbox::SandboxObject>();
  // Done before the deployer checks, so the shoes count as lying in the slot even if they are
  // already initialised or have no deployer.
  if (auto* slot = holder->GetComponent<Sandbox::SandboxSlot>(); slot != nullptr && obj != nullptr)
    slot->objects().push_back(obj);
  Sandbox::SandboxSlot* main = obj ? obj->mainSlot() : nullptr;
  DeployersGenerator* shoesGenerator = main ? main->GetComponent<DeployersGenerator>() : nullptr;
  auto* shoes = shoesGenerator ? dynamic_cast<::ShoesDeployer*>(shoesGenerator->shoesDeployer()) : nullptr;
  if (shoes != nullptr && !shoes->IsInited()) {
    const std::string number = Nnn(index);
    const engine::Transform* reference = nullptr;
    for (const char* name : {"L", "LH", "R", "RH"}) {
      engine::Transform* part = TransformUtility::GetChildByNameRecursively(child, name);
      auto* renderer = part ? part->GetComponent<engine::SpriteRenderer>() : nullptr;
      if (renderer == nullptr) continue;
      // A sprite that is already set is kept. Otherwise index 4 and part LH load
      // "shoeLH/cloth004_shoeLH.dyn" from the shoes folder.
      if (renderer->sprite() == nullptr) {
        const std::string picture = "cloth" + number + "_shoe" + name;
        renderer->SetSprite(WearLayout::NamedSprite(
            Load(std::string("Spines/Npc/images/shoes/shoe") + name + "/" + picture + ".dyn"), picture));
      }
      const bool left = std::string_view(name) == "L" || std::string_view(name) == "LH";
      // The first left part with a sprite becomes the reference for the fit: L if it has one,
      // otherwise LH. It stays null if neither does.
      if (left && reference == nullptr && renderer->sprite() != nullptr) reference = part;
    }
    ShoesDeployer::FitTo(main->transform(), reference);
    shoes->SetShoesIndex(index);
    shoes->SetIsInited(true);
  }
  // Applies to shoes initialised earlier as well. If an inactive parent already hides them, their
  // own active flag is left as it was.
  if (child->gameObject()->ActiveInHierarchy()) child->gameObject()->SetActive(false);
}

#include "dolls/cloth_deployer.h"

#include "config/dress_outfit_template.h"
#include "dolls/deployers_generator.h"
#include "dolls/npc_tf_mgr.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "sandbox/sandbox_slot.h"

ClothDeployer::ClothDeployer(DeployersGenerator* generator) : Deployer(generator) { StartSpineInit(); }

ClothDeployer::~ClothDeployer() = default;

engine::Routine ClothDeployer::InitAfterSpineChangeInit() {
  if (ClothManager* manager = ClothManager::instance()) manager->InitingCDs.push_back(this);
  co_await Deployer::InitAfterSpineChangeInit();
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
  npcConfig = DressOutfitTemplateByte::Instance().Tem(DressOutfitTemplate::NpcKey(generator->NpcIndex()));
  if (npcConfig != nullptr) {
    hairIndex = npcConfig->Hair;
    beardIndex = npcConfig->Beard;
    hairMatIndex = npcConfig->HairColorIndex();
    if (npcConfig->IsMermaid()) isMermaid = true;
  }
  if (isMermaid) {
    if (NpcTFMgr* tf = npcTFMgr.Get(); tf != nullptr && tf->shoes) tf->shoes->gameObject()->SetActive(false);
  }
  // The doll wears what its skeleton shows at set-up until the suits, hair and face are put on.
  isClothInitCompleted = true;
}

bool ClothDeployer::IsSitting() const {
  engine::Animator* a = animator();
  return a != nullptr && a->GetBool("isSitting");
}

bool ClothDeployer::inList() const { return generator != nullptr && generator->InList(); }

void ClothDeployer::SetActiveInList() {
  if (engine::Transform* items = allItems.Get()) items->gameObject()->SetActive(true);
  for (const engine::Ref<engine::Transform>& hand : {HandL, HandR}) {
    engine::Transform* h = hand.Get();
    if (h == nullptr) continue;
    for (int i = 0; i < h->ChildCount(); ++i) {
      engine::Transform* held = h->GetChild(i);
      engine::Vector3 p = held->LocalPosition();
      if (p.z < -100.0f) {
        held->SetLocalPosition({p.x, p.y, p.z + 200.0f});
        break;
      }
    }
  }
  if (engine::Transform* items = allItems.Get()) {
    engine::Vector3 s = items->LocalScale();
    items->SetLocalScale({s.x, 1.0f, s.z});
  }
  if (engine::Transform* layer = spineLayer.Get()) {
    engine::Vector3 s = layer->LocalScale();
    layer->SetLocalScale({s.x, 0.7f, s.z});
  }
}

void ClothDeployer::ChangeCloth(int index, bool diy) {
  suitIndex = index;
  diySuit = diy;
}

void ClothDeployer::ChangeShoes(int index) { shoesIndex = index; }

void ClothDeployer::ChangeMultiHairColor(int index, bool) {
  hairMatIndex = index;
  ClothManager::ChangeMultiColor(std::vector<std::string>(ClothManager::faSlots.begin(), ClothManager::faSlots.end()),
                                 index, spineChange());
}

/*
 * Maps a sandbox object's variety to deployers through a factory table shared by all generators,
 * which must be filled before Awake or Start runs or nothing is built. Awake serves suits, shoes
 * and dress-up items; the varieties it passes over keep isInited_ false, so Start looks again and
 * adds hair machines, hair carts and dolls. Build owns each deployer in owned_ and puts the listed
 * ones into deployers, which Update and the gizmo drawing walk. A doll's cloth and animator pair
 * is built by NpcInit, hidden by OnDisable, and on OnEnable either shown again or, when its
 * start-up had not completed, dropped and rebuilt.
 */
#include "dolls/deployers_generator.h"

#include <array>
#include <string_view>

#include "config/dress_outfit_template.h"
#include "dolls/animator_deployer.h"
#include "dolls/cloth_deployer.h"
#include "dolls/cloth_manager.h"
#include "dolls/deployer.h"
#include "dolls/dress_up_deployer.h"
#include "dolls/shoes_deployer.h"
#include "dolls/suit_deployer.h"
#include "dolls/wear_layout.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/invariant.h"
#include "sandbox/sandbox_slot.h"

namespace {

constexpr std::string_view kClone = "(Clone)";
// Animator has to stay the last enumerator: its value 10 gives 11 slots, and a kind added after it
// would index past the array.
constexpr size_t kKindCount = static_cast<size_t>(DeployersGenerator::Kind::Animator) + 1;

// The function-local static is built on the first call, so registration also works during static
// initialisation. Slots start as empty functions, which Build takes as no class.
std::array<DeployersGenerator::Factory, kKindCount>& Factories() {
  static std::array<DeployersGenerator::Factory, kKindCount> factories;
  return factories;
}

// Pushes the first thing a hand holds behind the doll, once.
void PushHeldBack(Sandbox::SandboxSlot* hand) {
  if (hand == nullptr || hand->transform()->ChildCount() == 0) return;
  engine::Transform* held = hand->transform()->GetChild(0);
  engine::Vector3 p = held->LocalPosition();
  // The depth test keeps repeated calls from adding up: an item at z 0 goes to -200, and the next
  // call finds it below the limit and leaves it.
  if (p.z > -100.0f) held->SetLocalPosition({p.x, p.y, p.z - 200.0f});
}

void SetLocalScaleY(engine::Transform* t, float y) {
  if (t == nullptr) return;
  engine::Vector3 s = t->LocalScale();
  t->SetLocalScale({s.x, y, s.z});
}

}  // namespace

void DeployersGenerator::RegisterKind(Kind kind, Factory factory) {
  Factories()[static_cast<size_t>(kind)] = std::move(factory);
}

// Fills eight of the eleven slots. The two hair machines and the hair cart stay as they were, and
// Build returns null for them until they are registered.
void DeployersGenerator::RegisterDollKinds() {
  // The leading :: is needed where the generator has a getter of the same name, such as
  // ClothDeployer(), which would otherwise hide the deployer class.
  RegisterKind(Kind::Cloth, [](DeployersGenerator& g) { return std::make_unique<::ClothDeployer>(&g); });
  RegisterKind(Kind::Animator, [](DeployersGenerator& g) { return std::make_unique<::AnimatorDeployer>(&g); });
  RegisterKind(Kind::Suit, [](DeployersGenerator& g) { return std::make_unique<::SuitDeployer>(&g); });
  RegisterKind(Kind::Shoes, [](DeployersGenerator& g) { return std::make_unique<::ShoesDeployer>(&g); });
  RegisterKind(Kind::Wings, [](DeployersGenerator& g) { return std::make_unique<WingsDeployer>(&g); });
  RegisterKind(Kind::FaceWear, [](DeployersGenerator& g) { return std::make_unique<FaceWearDeployer>(&g); });
  RegisterKind(Kind::FacePainting, [](DeployersGenerator& g) { return std::make_unique<FacePaintingDeployer>(&g); });
  RegisterKind(Kind::HeadWear, [](DeployersGenerator& g) { return std::make_unique<HeadWearDeployer>(&g); });
}

// Defined here because owned_ deletes Deployer objects, and the header only forward-declares that
// type.
DeployersGenerator::~DeployersGenerator() = default;

Deployer* DeployersGenerator::Build(Kind kind, bool listed) {
  const Factory& factory = Factories()[static_cast<size_t>(kind)];
  if (!factory) return nullptr;
  std::unique_ptr<Deployer> deployer = factory(*this);
  if (!deployer) return nullptr;
  // Set after the factory returns, so a deployer's constructor cannot read its kind; Update
  // chooses by this number.
  deployer->kind_ = static_cast<int>(kind);
  Deployer* built = deployer.get();
  owned_.push_back(std::move(deployer));
  if (listed) deployers.push_back(built);
  return built;
}

Deployer* DeployersGenerator::BuildDressUp(const std::string& variety) {
  static const std::pair<std::string_view, Kind> kDressUps[] = {
      {"Wings", Kind::Wings}, {"FaceWear", Kind::FaceWear}, {"FacePainting", Kind::FacePainting},
      {"HeadWear", Kind::HeadWear}};
  for (auto [name, kind] : kDressUps) {
    if (variety != name) continue;
    dressUpDeployer_ = Build(kind, false);
    return dressUpDeployer_;
  }
  return nullptr;
}

// Must name the same varieties as the table in BuildDressUp: a name found only here would mark the
// generator initialised with nothing built.
bool DeployersGenerator::IsDressUpVariety(const std::string& variety) {
  return variety == "Wings" || variety == "FaceWear" || variety == "FacePainting" || variety == "HeadWear";
}

// Cuts the name from the first "(Clone)" on, so "Npc12(Clone)" becomes "Npc12". Awake compares the
// whole parent name with "Hairdressing", which would fail with the mark still on it.
void DeployersGenerator::FixParentName() const {
  engine::Transform* parent = transform()->Parent();
  if (parent == nullptr) return;
  const std::string& name = parent->gameObject()->Name();
  size_t clone = name.find(kClone);
  if (clone != std::string::npos) parent->gameObject()->SetName(name.substr(0, clone));
}

void DeployersGenerator::TakeSandboxObject() {
  Sandbox::SandboxObject* obj = nullptr;
  if (auto* slot = GetComponent<Sandbox::SandboxSlot>()) obj = slot->sandboxObject();
  if (obj == nullptr) obj = GetComponent<Sandbox::SandboxObject>();
  _sandboxObject = obj;
}

std::string DeployersGenerator::ParentName() const {
  engine::Transform* parent = transform()->Parent();
  return parent ? parent->gameObject()->Name() : std::string();
}

void DeployersGenerator::Awake() {
  FixParentName();
  TakeSandboxObject();
  Sandbox::SandboxObject* obj = sandboxObject();
  if (obj == nullptr) {
    if (ParentName() == "Hairdressing") {
      hairMachineDeployer_ = Build(Kind::HairMachine, true);
      isInited_ = true;
    }
    return;
  }
  const std::string& variety = obj->variety();
  if (variety == "Suit") {
    suitDeployer_ = Build(Kind::Suit, true);
  } else if (variety == "Shoes") {
    shoesDeployer_ = Build(Kind::Shoes, true);
  } else if (IsDressUpVariety(variety)) {
    BuildDressUp(variety);
  } else {
    // Dolls, hair machines and hair carts end here with isInited_ still false, which is what lets
    // Start handle them.
    return;
  }
  isInited_ = true;
}

void DeployersGenerator::Start() {
  if (isInited_) return;
  FixParentName();
  TakeSandboxObject();
  Sandbox::SandboxObject* obj = sandboxObject();
  if (obj == nullptr) return;
  const std::string& variety = obj->variety();
  if (variety == "HairMachine") {
    const std::string& sub = obj->subvariety();
    if (sub == "P154" || sub == "P154Sp")
      hairMachineP154Deployer_ = Build(Kind::HairMachineP154, true);
    else
      hairMachineDeployer_ = Build(Kind::HairMachine, true);
  } else if (variety == "Adult") {
    // A child doll comes through this variety too; NpcInit takes the body form from the outfit
    // row.
    NpcInit();
  } else if (variety == "HairCart") {
    hairCartDeployer_ = Build(Kind::HairCart, true);
  } else if (variety == "Suit") {
    suitDeployer_ = Build(Kind::Suit, true);
  } else if (variety == "Shoes") {
    shoesDeployer_ = Build(Kind::Shoes, true);
  } else if (IsDressUpVariety(variety)) {
    BuildDressUp(variety);
  }
  // Set for an unknown variety too, and when Build returned null.
  isInited_ = true;
}

void DeployersGenerator::NpcInit() {
  const std::string key = DressOutfitTemplate::NpcKey(npcIndex);
  const DressOutfitTemplate* row = DressOutfitTemplateByte::Instance().Tem(key);
  // A doll without its outfit row still gets its deployers: a child's body and the numbers it has.
  if (row == nullptr) engine::Log::Error("DeployersGenerator", "no outfit row " + key);
  isAdult = row != nullptr && row->IsAdult();
  HideInList();
  if (npcIndex > 0) {
    if (row != nullptr) {
      SuitIndex_ = row->Suit;
      ShoesIndex = row->Shoes;
    }
  } else {
    npcIndex = WearLayout::NumberAfter(ParentName(), "Npc").value_or(0);
  }
  // A factory that makes some other class leaves the field null here, though its object stays
  // owned and listed.
  clothDeployer_ = dynamic_cast<::ClothDeployer*>(Build(Kind::Cloth, true));
  animatorDeployer_ = dynamic_cast<::AnimatorDeployer*>(Build(Kind::Animator, true));
}

void DeployersGenerator::HideInList() {
  engine::Transform* parent = transform()->Parent();
  engine::Transform* allItems = parent ? parent->Find("AllItems") : nullptr;
  SetLocalScaleY(allItems, 0.0f);
  SetLocalScaleY(transform()->Find("SpineLayers"), 0.0f);
  if (allItems != nullptr) allItems->gameObject()->SetActive(false);
  if (Sandbox::SandboxObject* obj = sandboxObject()) {
    PushHeldBack(obj->FindSlot("HandL"));
    PushHeldBack(obj->FindSlot("HandR"));
  }
}

bool DeployersGenerator::InList() const {
  auto* slot = GetComponent<Sandbox::SandboxSlot>();
  Sandbox::SandboxObject* obj = slot ? slot->sandboxObject() : nullptr;
  if (obj == nullptr) return false;
  Sandbox::SandboxObject* root = obj->rootBelongObj();
  Sandbox::SandboxSlot* belong = obj->belongSlot();
  // The root alone is not enough: something held by a doll in the list can have the list as its
  // root too, but its slot belongs to the doll, so the answer is false.
  return root != nullptr && root->variety() == "SandboxScrollList" && belong != nullptr &&
         belong->sandboxObject() == root;
}

void DeployersGenerator::Update() {
  // Walks by index because an OnUpdate that builds a listed deployer may reallocate the vector,
  // which would invalidate iterators.
  for (size_t i = 0; i < deployers.size(); ++i) {
    Deployer* d = deployers[i];
    if (d->kind_ == static_cast<int>(Kind::HairCart) || d->kind_ == static_cast<int>(Kind::Animator)) d->OnUpdate();
  }
}

void DeployersGenerator::DropDollDeployers() {
  // The replaced pair stops its start-up and leaves the shared lists it joined; the objects stay
  // owned until the generator goes, as routines of this frame may still name them.
  for (Deployer* old : {static_cast<Deployer*>(clothDeployer_), static_cast<Deployer*>(animatorDeployer_)}) {
    if (old == nullptr) continue;
    old->StopSpineInit();
    std::erase(deployers, old);
  }
  if (animatorDeployer_ != nullptr) animatorDeployer_->UnRegisterEmojiAniOffAction();
  if (clothDeployer_ != nullptr) ClothManager::Forget(clothDeployer_);
  clothDeployer_ = nullptr;
  animatorDeployer_ = nullptr;
}

void DeployersGenerator::OnEnable() {
  if (clothDeployer_ == nullptr) return;
  if (animatorDeployer_ != nullptr && animatorDeployer_->IsAniInitCompleted()) {
    clothDeployer_->SetActiveInList();
    return;
  }
  // A start-up that had not finished is begun again from nothing rather than resumed; a missing
  // animator deployer counts as unfinished.
  DropDollDeployers();
  NpcInit();
}

void DeployersGenerator::OnDisable() {
  // An unfinished doll is left as it is, since OnEnable will rebuild it.
  if (clothDeployer_ == nullptr || animatorDeployer_ == nullptr || !animatorDeployer_->IsAniInitCompleted()) return;
  if (animatorDeployer_->isEating()) animatorDeployer_->LastFxRevert();
  HideInList();
}

void DeployersGenerator::OnDestroy() {
  if (animatorDeployer_ != nullptr) animatorDeployer_->UnRegisterEmojiAniOffAction();
  // A doll destroyed while it is being dressed leaves the texture queue and the dressing list.
  if (clothDeployer_ != nullptr) ClothManager::Forget(clothDeployer_);
  // Goes over owned_ rather than deployers, so unlisted dress-up deployers and dropped doll pairs
  // are told as well.
  for (const std::unique_ptr<Deployer>& d : owned_) d->OnGeneratorDestroyed();
}

void DeployersGenerator::OnDrawGizmosSelected() {
  for (Deployer* d : deployers) d->OnDrawGizmosSelected();
}

Sandbox::IDressUpDeployer* DeployersGenerator::DressUpDeployer() const {
  // Null when nothing was built, or when the built class does not implement the interface.
  return dynamic_cast<Sandbox::IDressUpDeployer*>(dressUpDeployer_);
}
Sandbox::ISuitDeployer* DeployersGenerator::SuitDeployer() const {
  return dynamic_cast<Sandbox::ISuitDeployer*>(suitDeployer_);
}
Sandbox::IShoesDeployer* DeployersGenerator::ShoesDeployer() const {
  return dynamic_cast<Sandbox::IShoesDeployer*>(shoesDeployer_);
}
Sandbox::IClothDeployer* DeployersGenerator::ClothDeployer() const { return clothDeployer_; }
Sandbox::IAnimatorDeployer* DeployersGenerator::AnimatorDeployer() const { return animatorDeployer_; }

/*
 * Takes a planting pit from digging through sowing, growth and harvest back to empty. _pitState (0
 * untouched, 1 dug, 2 sown) and _seedState (0 none, 1 to 3 growing, 4 ripe) steer the steps and
 * are saved with the pit. A plant, fresh or restored, reaches TakePlant through the slot event,
 * which collects its parts and hooks up its stage animations. SeedGrowing raises the stage,
 * TryToCreateHarvest hangs the fruit once it is 4, and taking the last fruit leads through
 * DestroyPlant to ResetState. _harvestState records in its decimal digits which anchors still bear
 * fruit.
 */
#include "scenes/p103_farm/pit_controller.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <variant>

#include "assets/dynamic_texture.h"
#include "dolls/spine_attachment_switch_ex.h"
#include "effects/triggers/play_skeleton_animation_on_enable.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "foundation/utilities.h"
#include "pets/actions/click_to_play_particle.h"
#include "pets/actions/custom_action_after_drag_item.h"
#include "pets/actions/switch_active_child.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_object_system.h"

namespace Runtime::P103 {

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

namespace {

constexpr const char* kTag = "PitController";
constexpr const char* kPitStateKey = "PitState";
constexpr const char* kSeedStateKey = "SeedState";
constexpr const char* kSeedIndexKey = "SeedIndex";
constexpr const char* kHarvestStateKey = "HarvestState";
constexpr const char* kGiftBoxKey = "GiftBox";
// Matches the four letters in FruitSlotName; anchors beyond the fourth get no fruit.
constexpr int kMaxAnchors = 4;

engine::Transform* WorldTransform() {
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  return world ? world->transform() : nullptr;
}

// The picture of the first child of the object's main slot: the fruit's own drawing.
engine::SpriteRenderer* OwnPicture(SandboxObject* fruit) {
  SandboxSlot* main = fruit ? fruit->mainSlot() : nullptr;
  if (main == nullptr || main->transform()->ChildCount() == 0) return nullptr;
  return main->transform()->GetChild(0)->GetComponent<engine::SpriteRenderer>();
}

void StartPlace(SandboxSlot* slot, SandboxObject* obj) {
  if (Sandbox::SandboxBehaviour* place = Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Place, slot, obj))
    place->Start(nullptr);
}

// A saved number read back as a float: a float as it is, an integer or an invariant decimal text
// converted.
bool ReadFloat(const Sandbox::SandboxObjectDataT& record, std::string_view key, float& out) {
  Sandbox::ExtraValue value;
  if (!Sandbox::Extensions::GetExtraData(record, key, value)) return false;
  if (const float* f = std::get_if<float>(&value)) {
    out = *f;
    return true;
  }
  if (const int32_t* i = std::get_if<int32_t>(&value)) {
    out = static_cast<float>(*i);
    return true;
  }
  if (const std::string* text = std::get_if<std::string>(&value)) {
    float parsed = 0.0f;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), parsed);
    // The whole text has to be a number: "1.1" is taken, while "1.1x" stops early and is refused.
    // On failure out keeps its value.
    if (error != std::errc() || end != text->data() + text->size()) return false;
    out = parsed;
    return true;
  }
  return false;
}

// A fruit leaves the plant for good: no more sparkle on a tap, the flower particle instead, its
// own picture shown again.
void LeavePlant(SandboxObject* fruit, std::vector<std::pair<engine::Ref<SandboxObject>, int>>& clicks) {
  // Only the listener that MakeFruit added is removed, found by the handle stored beside the
  // fruit; other listeners on the slot stay. The loop ends right after the erase because the
  // iterator is no longer valid.
  for (auto it = clicks.begin(); it != clicks.end(); ++it) {
    if (it->first.Get() != fruit) continue;
    if (SandboxSlot* main = fruit->mainSlot()) main->onClick().RemoveListener(it->second);
    clicks.erase(it);
    break;
  }
  if (auto* particle = fruit->GetComponentInChildren<Sandbox::ClickToPlayParticle>(true))
    particle->particlePath = PitController::kClickFlowerParticle;
  if (engine::SpriteRenderer* picture = OwnPicture(fruit)) picture->SetEnabled(true);
}

}  // namespace

std::string PitController::SeedPath(int seed) {
  return "Contents/P103Planting/Prefabs/Seed/Seed_" + std::to_string(seed) + ".prefab";
}

std::string PitController::InsectPath(int kind) {
  return "Contents/P103Planting/Prefabs/Object/Obj_P103_Insect" + std::to_string(kind) + ".prefab";
}

std::string PitController::FruitSlotName(int seed, int anchor) {
  static const char* const kLetters[] = {"a", "b", "c", "d"};
  std::string number = std::to_string(seed);
  // One-digit seeds are padded: seed 3 with anchor 1 gives fruit_03_b. An anchor outside 0 to 3
  // gets no letter, which leaves fruit_03_.
  if (number.size() < 2) number.insert(0, "0");
  return "fruit_" + number + "_" + (anchor >= 0 && anchor < kMaxAnchors ? kLetters[anchor] : "");
}

float PitController::AnchorValue(int anchor) { return static_cast<float>(std::pow(0.1, anchor)); }

// ---- Creation --------------------------------------------------------------------------------------

void PitController::Awake() {
  if (SandboxObject* obj = sandboxObject.Get()) {
    // The handlers capture this directly, so OnDestroy has to remove them by the handles kept
    // here.
    _addHandler = obj->onSlotAddObject.Add([this](SandboxSlot* slot, SandboxObject* added) { OnSlotAdd(slot, added); });
    _removeHandler =
        obj->onSlotRemoveObject.Add([this](SandboxSlot* slot, SandboxObject* removed) { OnSlotRemove(slot, removed); });
  }
  if (SandboxSlot* main = mainSlot.Get()) _clickHandler = main->onClick().AddListener([this] { Digging(); });
}

void PitController::OnDestroy() {
  if (SandboxObject* obj = sandboxObject.Get()) {
    obj->onSlotAddObject.Remove(_addHandler);
    obj->onSlotRemoveObject.Remove(_removeHandler);
  }
  if (SandboxSlot* main = mainSlot.Get()) main->onClick().RemoveListener(_clickHandler);
}

bool PitController::CanSeeding() const {
  const SandboxSlot* container = seedContainer.Get();
  // States 0 and 1 both pass, so a seed may go into a pit that has not been dug.
  return _pitState <= 1 && container != nullptr && !container->isFull();
}

bool PitController::Seeded() const {
  const SandboxSlot* container = seedContainer.Get();
  // Seeding sets _seeded before the plant stands in the container, so either sign alone counts as
  // sown.
  return _seeded || (container != nullptr && container->isFull());
}

bool PitController::CanGrowing() const { return _seedState >= 1 && _seedState <= 3 && _seed && _seedAniSwitch; }

std::vector<SandboxObject*> PitController::harvests() const {
  std::vector<SandboxObject*> live;
  for (const engine::Ref<SandboxObject>& fruit : _harvests)
    if (fruit) live.push_back(fruit.Get());
  return live;
}

void PitController::SaveSelf() {
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  if (system != nullptr && sandboxObject) system->SerializeObjectAndBehaviour(*sandboxObject);
}

void PitController::ShowLook(int child) {
  // Child 1 is shown for a dug pit, child 0 for an untouched one or one filled over its seed.
  if (Sandbox::SwitchActiveChild* look = switchChild.Get()) {
    look->currentIndex = child;
    look->SwitchChild(child);
  }
}

// ---- Digging and sowing ----------------------------------------------------------------------------

void PitController::Digging() {
  // Further taps on a dug or sown pit do nothing, so they cannot draw for the gift box again.
  if (_pitState != 0) return;
  SoundManager::PlaySound(kScoopSound, transform());
  PlayAtPit(kMoundParticle, true);
  _pitState = 1;
  ShowLook(1);
  TryGiveGiftBox();
  SaveSelf();
}

void PitController::TryGiveGiftBox() {
  if (giftBoxPath.empty()) return;
  // A giftBoxProbability of 30 lets draws of 0 to 29 through. _getGiftBox is saved and ResetState
  // leaves it alone, so a box once given is not given again after the next harvest.
  if (engine::Random::Range(0, 100) >= giftBoxProbability || _getGiftBox != 0) return;
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  engine::Ref<SandboxObject> box = system ? system->CreateObject(giftBoxPath, WorldTransform()) : engine::Ref<SandboxObject>();
  // Without a box the pit keeps its chance for the next digging.
  ENGINE_FAIL_COND_MSG(!box, kTag, "no gift box " + giftBoxPath);
  _getGiftBox = 1;
  box->transform()->SetPosition(transform()->Position());
  system->MarkObjectCreatedType(*box, Sandbox::CreatedType::New);
  ToyKit::DropWhereItIs(box.Get(), nullptr);
}

void PitController::Seeding(int seed) {
  if (Seeded()) return;
  SoundManager::PlaySound(kSeedingSound, transform());
  PlaySoilParticle(0.0f);
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  SandboxSlot* container = seedContainer.Get();
  const int oldIndex = _seedIndex;
  // Both are set before the plant is placed, because the slot event leads to TakePlant, which
  // reads _seeded to tell a fresh plant from a restored one. The old index is kept for the case
  // that no plant can be created.
  _seedIndex = seed;
  _seeded = true;
  engine::Ref<SandboxObject> plant = system && container ? system->CreateObject(SeedPath(seed), container->transform())
                                                         : engine::Ref<SandboxObject>();
  if (!plant) {
    engine::Log::Error(kTag, "no plant " + SeedPath(seed) + "; the pit stays as it was");
    // Undone so that Seeded turns false again and another seed can be tried.
    _seedIndex = oldIndex;
    _seeded = false;
    return;
  }
  system->MarkObjectCreatedType(*plant, Sandbox::CreatedType::New);
  StartPlace(container, plant.Get());
  // The states follow the placing. TakePlant may already have run with _seedState 0, which it
  // accepts while _seeded is true, and UpdateContact reads the state only after its wait.
  _pitState = 2;
  _seedState = 1;
  SaveSelf();
  // The hole is filled again over the seed.
  Function::DelayCall(1.0f, [self = engine::Ref<PitController>(this)] {
    if (PitController* pit = self.Get()) pit->ShowLook(0);
  });
}

// ---- The plant in its slot -------------------------------------------------------------------------

void PitController::OnSlotAdd(SandboxSlot* slot, SandboxObject* obj) {
  if (obj == nullptr) return;
  if (slot == seedContainer.Get()) {
    TakePlant(obj);
  } else if (slot == insectContainer.Get()) {
    _insect = obj;
    // The wait for the next insect starts from zero when one settles.
    _noOperationTimes = 0.0f;
  }
}

void PitController::OnSlotRemove(SandboxSlot*, SandboxObject* obj) {
  // The removal of a plant needs no answer here, since DestroyPlant clears the pit itself through
  // ResetState.
  if (obj != nullptr && obj->variety() == "Insect") _insect = nullptr;
}

engine::SkeletonAnimation* PitController::PlantSkeleton() const {
  const SandboxObject* plant = _seed.Get();
  SandboxSlot* main = plant ? plant->mainSlot() : nullptr;
  if (main == nullptr || main->transform()->ChildCount() == 0) return nullptr;
  return main->transform()->GetChild(0)->GetComponent<engine::SkeletonAnimation>();
}

void PitController::TakePlant(SandboxObject* plant) {
  // A fresh plant passes because Seeding has set _seeded. A restored one needs a saved state from
  // 1 to 4, so Deserialize must have run before the plant is put into its slot.
  if (!_seeded && (_seedState < 1 || _seedState > 4)) {
    // A plant whose pit holds no seed state (a reset or a damaged save) cannot grow or bear fruit.
    engine::Log::Error(kTag, "plant " + plant->Name() + " in a pit without a seed; it is removed");
    if (SandboxSlot* container = seedContainer.Get()) container->RemoveObject(plant, nullptr);
    if (SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>()) ToyKit::ResetToDesign(*system, *plant);
    engine::Object::Destroy(plant->gameObject());
    return;
  }
  _seed = plant;
  SandboxSlot* main = plant->mainSlot();
  if (main != nullptr && main->transform()->ChildCount() > 0) {
    engine::GameObject* skeleton = main->transform()->GetChild(0)->gameObject();
    SpineAttachmentSwitchEx* attach = skeleton->GetComponent<SpineAttachmentSwitchEx>();
    // HideFruit works through this component, so a skeleton that lacks one is given one.
    _spineAttach = attach ? attach : skeleton->AddComponent<SpineAttachmentSwitchEx>();
  }
  // This switcher belongs to the plant and shows its growth stages; switchChild is the pit's own
  // and shows the ground.
  _seedAniSwitch = plant->GetComponentInChildren<Sandbox::SwitchActiveChild>(true);
  _meshRenderer = main ? main->GetComponentInChildren<engine::MeshRenderer>(true) : nullptr;
  // The order of the children gives the anchor index that AnchorValue and FruitSlotName use.
  // Reordering them in a prefab would change what a saved _harvestState means.
  _harvestContainers.clear();
  if (engine::Transform* anchors = TransformUtility::GetChildByName(plant->transform(), "HarvestContainer"))
    for (int i = 0; i < anchors->ChildCount(); ++i) _harvestContainers.emplace_back(anchors->GetChild(i));
  SandboxSlot* switchSlot = plant->FindSlot("SwitchContainer");
  _contactCollider = switchSlot ? switchSlot->GetComponent<engine::BoxCollider2D>() : nullptr;
  // UpdateContact gives the collider an offset measured in the mesh's space, so the slot takes
  // over the mesh's local position to keep the two together.
  if (switchSlot != nullptr && _meshRenderer)
    switchSlot->transform()->SetLocalPosition(_meshRenderer->transform()->LocalPosition());

  engine::Ref<PitController> self = this;
  if (!_seeded) {
    // The plant came back from the save: its stage is shown by its animation.
    _seeded = true;
    if (engine::SkeletonAnimation* animation = PlantSkeleton()) {
      // A plant saved in state 2 plays aniIdle002. The touch area is fitted again when it
      // completes, as the drawing may have changed its bounds.
      if (auto entry = animation->SetAnimation(0, "aniIdle00" + std::to_string(_seedState), false))
        entry->Complete.Add([self] {
          if (PitController* pit = self.Get()) pit->StartCoroutine(pit->UpdateContact(kContactDelay));
        });
    }
    TryToCreateHarvest();
  }
  // A ripe plant has no stage left to play. For a younger one, the end of a stage animation refits
  // the touch area and tries to hang the fruit, which has no effect before state 4.
  if (_seedState <= 3 && switchSlot != nullptr) {
    for (int i = 0; i < switchSlot->transform()->ChildCount(); ++i) {
      auto* stage = switchSlot->transform()->GetChild(i)->GetComponent<PlaySkeletonAnimationOnEnable>();
      if (stage == nullptr) continue;
      stage->OnPlayOnce.Add([self] {
        if (PitController* pit = self.Get()) {
          pit->StartCoroutine(pit->UpdateContact(kContactDelay));
          pit->TryToCreateHarvest();
        }
      });
    }
  }
  StartCoroutine(UpdateContact(kContactDelay));
}

engine::Routine PitController::UpdateContact(float delay) {
  // The bounds are measured after the wait, from what the mesh shows by then.
  co_await engine::WaitForSeconds{delay};
  engine::MeshRenderer* mesh = _meshRenderer.Get();
  // ResetState may have cleared the renderer during the wait; then there is nothing left to fit.
  if (mesh == nullptr) co_return;
  const engine::Bounds bounds = mesh->bounds();
  const engine::Vector3 local = mesh->transform()->InverseTransformPoint(bounds.center);
  const engine::Vector3 size = bounds.Size();
  // The state when the routine runs: the touch area is 11/8 of the drawing when sown, 1 when ripe.
  const float factor = static_cast<float>(12 - _seedState) / 8.0f;
  // States 2 and 3 give factors of 1.25 and 1.125, so a drawing 2 units wide gets a touch area 2.5
  // wide in state 2. The insects' area below keeps the bare size of the drawing.
  if (engine::BoxCollider2D* contact = _contactCollider.Get()) {
    contact->SetOffset({local.x, local.y});
    contact->SetSize({size.x * factor, size.y * factor});
  }
  SandboxSlot* insects = insectContainer.Get();
  if (auto* place = insects ? dynamic_cast<engine::BoxCollider2D*>(insects->placeCollider()) : nullptr) {
    place->SetOffset({local.x, local.y});
    place->SetSize({size.x, size.y});
  }
  if (engine::GameObject* magic = magicPar_.Get()) magic->transform()->SetPosition(bounds.center);
}

// ---- Growing ---------------------------------------------------------------------------------------

void PitController::SeedGrowing() {
  if (!_seed || !_seedAniSwitch || _seedState < 1 || _seedState > 3) return;
  // Belongs to the last step, from state 3 to 4, and is not started again while one is still
  // alive.
  if (_seedState == 3 && !finalBotany_) finalBotany_ = PlayAtPlant(kFinalBotanyParticle, true);
  SoundManager::PlaySound("P103Planting_Grow_0" + std::to_string(_seedState), transform());
  _noOperationTimes = 0.0f;
  const int old = _seedState;
  // Raised before the stage is switched, so that the stage's OnPlayOnce handler finds state 4 when
  // the last animation has played and can hang the fruit.
  _seedState += 1;
  Sandbox::SwitchActiveChild* stages = _seedAniSwitch.Get();
  // The stages count from 0: the step from state 1 to 2 shows child 0, the one from 3 to 4 shows
  // child 2.
  stages->currentIndex = old - 1;
  stages->SwitchChild(old - 1);
  SaveSelf();
}

void PitController::Update() { InsectCheck(engine::Time::DeltaTime()); }

void PitController::InsectCheck(float dt) {
  // In the other states, or with an insect present, the counter stands still; this line does not
  // set it back.
  if (!_seed || _insect || (_seedState != 2 && _seedState != 3)) return;
  _noOperationTimes += dt;
  if (_noOperationTimes < kInsectSeconds) return;
  // Reset before the draw, so a failed draw also costs a full kInsectSeconds until the next
  // chance.
  _noOperationTimes = 0.0f;
  if (engine::Random::Range(0, 100) < probability) BringInsect();
}

void PitController::BringInsect() {
  SandboxSlot* container = insectContainer.Get();
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  // The + 1 makes the last kind reachable, because the upper bound itself is not drawn.
  const std::string path = InsectPath(engine::Random::Range(1, kInsectKinds + 1));
  engine::Ref<SandboxObject> insect = system && container ? system->CreateObject(path, container->transform())
                                                          : engine::Ref<SandboxObject>();
  ENGINE_FAIL_COND_MSG(!insect, kTag, "no insect " + path);
  if (engine::MeshRenderer* mesh = _meshRenderer.Get()) {
    const engine::Bounds bounds = mesh->bounds();
    auto draw = [](float lo, float hi) {
      // Keeps the insect 0.25 away from the edges: 0 to 2 is drawn from 0.25 to 1.75. An extent of
      // 0.5 or less is used whole, since narrowing it could swap its ends.
      if (hi - lo > 0.5f) {
        lo += 0.25f;
        hi -= 0.25f;
      }
      return engine::Random::Range(lo, hi);
    };
    const float x = draw(bounds.Min().x, bounds.Max().x);
    const float y = draw(bounds.Min().y, bounds.Max().y);
    insect->transform()->SetPosition({x, y, insect->transform()->Position().z});
  }
  system->MarkObjectCreatedType(*insect, Sandbox::CreatedType::New);
  StartPlace(container, insect.Get());
}

// ---- Particles -------------------------------------------------------------------------------------

engine::GameObject* PitController::PlayAtPit(const std::string& path, bool autoDestroy) {
  return Function::PlayParticleOnSandObject(path, transform(), engine::Vector3::Zero(), kParticleOrder, 0.0f, autoDestroy);
}

engine::GameObject* PitController::PlayAtPlant(const std::string& path, bool autoDestroy) {
  engine::Vector3 at = engine::Vector3::Zero();
  // The collider's centre is a world position and the particle takes an offset from the pit, hence
  // the conversion. Without a plant's collider it plays at the pit's origin.
  if (engine::BoxCollider2D* contact = _contactCollider.Get())
    at = transform()->InverseTransformPoint(contact->bounds().center);
  return Function::PlayParticleOnSandObject(path, transform(), at, kParticleOrder, 0.0f, autoDestroy);
}

void PitController::PlaySoilParticle(float delay) {
  // Refuses while a particle is alive, while a routine is already waiting to make one, or while
  // the pit holds fruit.
  if (soilPar_ || _soilPending || _harvestState != 0.0f) return;
  // soilPar_ stays empty during the delay, so this flag is what stops a second routine in that
  // time.
  _soilPending = true;
  StartCoroutine(SoilRoutine(delay));
}

engine::Routine PitController::SoilRoutine(float delay) {
  if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
  // Both guards have to be open before the new particle is created. Its callback calls
  // PlaySoilParticle, which would refuse to queue the next one otherwise.
  _soilPending = false;
  // The particle before this one has had its lifetime: the new one may ask for the next.
  soilPar_ = nullptr;
  engine::Ref<PitController> self = this;
  soilPar_ = Function::PlayParticleOnSandObject(
      kSeedParticle, transform(),
      [self](float lifetime) {
        PitController* pit = self.Get();
        // The lifetime becomes the delay of the next particle, so one of 2 s is followed by
        // another after 2 s for as long as soilParLoopState holds.
        if (pit != nullptr && pit->soilParLoopState) pit->PlaySoilParticle(lifetime);
      },
      kParticleOrder, 0.0f, true);
}

void PitController::PlayMagicParticle() {
  if (_seedState < 2 || magicPar_) return;
  // It does not destroy itself: UpdateContact moves it along with the plant and ResetState
  // destroys it.
  magicPar_ = PlayAtPlant(kMagicParticle, false);
}

void PitController::PlayScissorsPick() {
  // While the last particle is alive, repeated calls do not stack another on it.
  if (scissorsPick_) return;
  scissorsPick_ = PlayAtPlant(kScissorsPickParticle, true);
}

void PitController::PlayClickBotany() {
  if (clickBotany_) return;
  clickBotany_ = PlayAtPlant(kClickBotanyParticle, true);
}

// ---- Fruit -----------------------------------------------------------------------------------------

void PitController::TryToCreateHarvest() {
  // This is called after stage animations and on restoring, so it must stand repetition: live
  // fruit on the plant ends it before any is made twice.
  if (_seedState != 4 || _harvestContainers.empty() || !harvests().empty()) return;
  float sum = 0.0f;
  const int anchors = std::min(static_cast<int>(_harvestContainers.size()), kMaxAnchors);
  // Rebuilds the set of anchors from the saved sum. With 1.01 and three anchors, anchor 0 brings
  // the sum to 1 and stays; anchor 1 makes it 1.1, too much, so 0.1 is taken back and its drawing
  // hidden; anchor 2 reaches 1.01 and stays. The tolerance takes up float rounding.
  for (int i = 0; i < anchors; ++i) {
    const float value = AnchorValue(i);
    sum += value;
    // Zero means the plant has just ripened and all the anchors get fruit. Taking the last fruit
    // cannot be confused with it, because that resets the whole pit.
    if (_harvestState > 0.0f && sum > _harvestState + kHarvestTolerance) {
      // Picked on an earlier visit.
      sum -= value;
      HideFruit(i, true);
    } else {
      MakeFruit(i);
    }
  }
  _harvestState = sum;
  SaveSelf();
}

void PitController::MakeFruit(int anchor) {
  engine::Transform* at = _harvestContainers[static_cast<size_t>(anchor)].Get();
  if (at == nullptr) return;
  // The anchor's name is also the prefab's: Harvest_3_2 loads Harvest_3_2.prefab. GetHarvest
  // compares the same name with the fruit's to find the anchor again.
  const std::string path = std::string(kFruitFolder) + at->gameObject()->Name() + ".prefab";
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  engine::Ref<SandboxObject> fruit = system ? system->CreateObject(path, WorldTransform()) : engine::Ref<SandboxObject>();
  ENGINE_FAIL_COND_MSG(!fruit, kTag, "no fruit " + path + " for seed " + std::to_string(_seedIndex));
  // The fruit is created under the world and hung on the anchor afterwards; zeroing its local
  // place and rotation puts it exactly there.
  fruit->transform()->SetParent(at, false);
  fruit->transform()->SetLocalPosition(engine::Vector3::Zero());
  fruit->transform()->SetLocalRotation(engine::Quaternion::Identity());
  // The plant's skeleton draws the hanging fruit.
  if (engine::SpriteRenderer* picture = OwnPicture(fruit.Get())) picture->SetEnabled(false);
  if (SandboxSlot* main = fruit->mainSlot())
    _fruitClicks.emplace_back(fruit, main->onClick().AddListener([self = engine::Ref<PitController>(this)] {
      if (PitController* pit = self.Get()) pit->PlayClickBotany();
    }));
  // An empty path takes away the fruit's own click particle while it hangs; LeavePlant fills the
  // path again.
  if (auto* particle = fruit->GetComponentInChildren<Sandbox::ClickToPlayParticle>(true)) particle->particlePath.clear();
  auto* drag = fruit->gameObject()->AddComponent<Sandbox::CustomActionAfterDragItem>();
  drag->onFirstStartDrag.Add([self = engine::Ref<PitController>(this)](SandboxObject* dragged) {
    if (PitController* pit = self.Get()) pit->PickByDrag(dragged);
  });
  _harvests.push_back(fruit);
}

void PitController::PickByDrag(SandboxObject* fruit) {
  if (fruit == nullptr) return;
  // Has to come before GetHarvest, which for the last fruit clears _fruitClicks through ResetState
  // and would lose the handle of the click listener.
  LeavePlant(fruit, _fruitClicks);
  if (SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>())
    system->MarkObjectCreatedType(*fruit, Sandbox::CreatedType::New);
  GetHarvest(fruit);
}

void PitController::GetHarvest(SandboxObject* fruit) {
  auto it = std::find_if(_harvests.begin(), _harvests.end(), [fruit](const auto& f) { return f.Get() == fruit; });
  // A fruit that is not on the list has been taken already or hung elsewhere, so nothing is
  // counted twice.
  if (fruit == nullptr || it == _harvests.end()) return;
  PlayAtPit(kHandPickParticle, true);
  SoundManager::PlaySound(kPickSound, fruit->transform());
  if (engine::SpriteRenderer* picture = OwnPicture(fruit)) picture->SetEnabled(true);
  _harvests.erase(it);
  // The last fruit takes the plant with it. _harvestState is left above zero on purpose of the
  // check in DestroyPlant, and ResetState then clears and saves it.
  if (harvests().empty()) {
    DestroyPlant();
    return;
  }
  // Two anchors of the same fruit: the first one is taken.
  for (size_t i = 0; i < _harvestContainers.size(); ++i) {
    engine::Transform* anchor = _harvestContainers[i].Get();
    if (anchor == nullptr || anchor->gameObject()->Name() != fruit->Name()) continue;
    // Taking the fruit of anchor 1 from 1.11 leaves 1.01, which TryToCreateHarvest later reads as
    // anchors 0 and 2.
    _harvestState -= AnchorValue(static_cast<int>(i));
    HideFruit(static_cast<int>(i), false);
    break;
  }
  SaveSelf();
}

void PitController::HideFruit(int anchor, bool delayed) {
  // The lambda keeps its own Ref and slot name, so a delayed run touches the plant it was meant
  // for even if the pit has been reset or sown anew since.
  engine::Ref<SpineAttachmentSwitchEx> attach = _spineAttach;
  const std::string slot = FruitSlotName(_seedIndex, anchor);
  auto hide = [attach, slot] {
    SpineAttachmentSwitchEx* switcher = attach.Get();
    auto* picture = Utilities::LoadByRelativePathIfExists<SpineAttachmentSwitchEx::DynamicTexture>(kTransparentPicture);
    if (switcher != nullptr && picture != nullptr) switcher->ChangeTexture(slot, picture, true, 1.0f, false);
  };
  // Restoring a plant asks for the delay; a fruit picked by hand disappears from the drawing at
  // once.
  if (delayed)
    Function::DelayCall(kContactDelay, hide);
  else
    hide();
}

void PitController::GetHarvestByPlantingTool() {
  if (_harvestState <= 0.0f || harvests().empty()) return;
  PlayAtPit(kHandPickParticle, true);
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  const engine::Vector3 at = transform()->Position();
  // harvests() returns a list of its own, so the loop does not depend on _harvests staying
  // unchanged.
  for (SandboxObject* fruit : harvests()) {
    LeavePlant(fruit, _fruitClicks);
    // The fruit hangs below the plant's object and has to leave it before DestroyPlant destroys
    // that object. Its place in the world is kept.
    fruit->transform()->SetParent(WorldTransform(), true);
    if (system != nullptr) system->MarkObjectCreatedType(*fruit, Sandbox::CreatedType::New);
    Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(fruit, {at.x, at.y});
  }
  _harvests.clear();
  DestroyPlant();
}

// ---- Removing the plant ----------------------------------------------------------------------------

void PitController::DestroyPlant() {
  if (SandboxObject* plant = _seed.Get()) {
    // After a harvest the value is still above zero, since neither way of picking lowers it for
    // the last fruit. The sound and soil therefore go with a plant removed before it bore fruit.
    if (_harvestState == 0.0f) {
      SoundManager::PlaySound(kSeedingSound, transform());
      PlaySoilParticle(0.0f);
    }
    if (SandboxSlot* container = seedContainer.Get()) container->RemoveObject(plant, nullptr);
    if (SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>()) ToyKit::ResetToDesign(*system, *plant);
    // An insect outlives its plant: it is moved to the world and dropped at the pit. The local
    // pointer matters, because the slot event of RemoveObject can clear _insect through
    // OnSlotRemove.
    if (SandboxObject* insect = _insect.Get()) {
      if (SandboxSlot* insects = insectContainer.Get()) insects->RemoveObject(insect, WorldTransform());
      const engine::Vector3 at = transform()->Position();
      Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(insect, {at.x, at.y});
    }
    engine::Object::Destroy(plant->gameObject());
  }
  // Runs even when no plant is there, so the pit ends up empty and saved either way.
  ResetState();
}

void PitController::ResetState() {
  _seeded = false;
  _noOperationTimes = 0.0f;
  _pitState = 0;
  _seedState = 0;
  _seedIndex = 0;
  _harvestState = 0.0f;
  _seed = nullptr;
  _seedAniSwitch = nullptr;
  _contactCollider = nullptr;
  _meshRenderer = nullptr;
  _insect = nullptr;
  _spineAttach = nullptr;
  _harvestContainers.clear();
  _harvests.clear();
  _fruitClicks.clear();
  ShowLook(0);
  // The magic particle was made without automatic destruction, so dropping the Ref alone would
  // leave it playing.
  if (engine::GameObject* magic = magicPar_.Get()) engine::Object::Destroy(magic);
  magicPar_ = nullptr;
  SaveSelf();
}

// ---- Saving ----------------------------------------------------------------------------------------

void PitController::Serialize() {
  SandboxObject* obj = sandboxObject.Get();
  if (obj == nullptr) return;
  Sandbox::SandboxObjectDataT& record = obj->objectSerializeInfo();
  Sandbox::Extensions::UpdateExtraData(record, kPitStateKey, static_cast<int32_t>(_pitState));
  Sandbox::Extensions::UpdateExtraData(record, kSeedStateKey, static_cast<int32_t>(_seedState));
  Sandbox::Extensions::UpdateExtraData(record, kSeedIndexKey, static_cast<int32_t>(_seedIndex));
  // Stored as a float, unlike the int32_t values around it, which is why Deserialize reads it
  // through ReadFloat.
  Sandbox::Extensions::UpdateExtraData(record, kHarvestStateKey, _harvestState);
  Sandbox::Extensions::UpdateExtraData(record, kGiftBoxKey, static_cast<int32_t>(_getGiftBox));
}

bool PitController::RestoredStateInRange() const {
  if (_pitState < 0 || _pitState > 2) return false;
  if (_seedState < 0 || _seedState > 4) return false;
  if (_seedIndex != 0 && (_seedIndex < kFirstSeed || _seedIndex > kLastSeed)) return false;
  // A plant in any stage needs its seed number, from which the names of its fruit slots are built.
  // A number without a plant is accepted.
  return _seedState == 0 || _seedIndex != 0;
}

void PitController::Deserialize() {
  SandboxObject* obj = sandboxObject.Get();
  if (obj == nullptr) return;
  const Sandbox::SandboxObjectDataT& record = obj->objectSerializeInfo();
  int32_t value = 0;
  // A key missing from the record leaves its member as it is.
  if (Sandbox::Extensions::GetExtraData(record, kPitStateKey, value)) _pitState = value;
  if (Sandbox::Extensions::GetExtraData(record, kSeedStateKey, value)) _seedState = value;
  if (Sandbox::Extensions::GetExtraData(record, kSeedIndexKey, value)) _seedIndex = value;
  float harvest = 0.0f;
  if (ReadFloat(record, kHarvestStateKey, harvest)) _harvestState = harvest;
  if (Sandbox::Extensions::GetExtraData(record, kGiftBoxKey, value)) _getGiftBox = value;
  if (!RestoredStateInRange()) {
    engine::Log::Error(kTag, "saved pit " + obj->Name() + " out of range (pit " + std::to_string(_pitState) + ", seed " +
                                 std::to_string(_seedState) + ", kind " + std::to_string(_seedIndex) +
                                 "); it starts empty");
    // This also saves the empty pit over the bad record. A saved plant placed afterwards meets
    // _seedState 0 and is removed by TakePlant.
    ResetState();
    return;
  }
  // A sown pit shows the filled ground at once, without the one-second wait that Seeding has.
  if (_pitState == 1) ShowLook(1);
  if (_pitState == 2) ShowLook(0);
}

void PitController::GetRequiredAssets(std::vector<std::string>& assets) {
  for (const char* particle : {kMoundParticle, kClickFlowerParticle, kHandPickParticle, kClickFlowerParticle,
                               kHandPickParticle, kSeedParticle, kMagicParticle, kScissorsPickParticle,
                               kClickBotanyParticle, kFinalBotanyParticle})
    assets.emplace_back(particle);
  for (int kind = 1; kind <= kInsectKinds; ++kind) assets.push_back(InsectPath(kind));
  for (int seed = kFirstSeed; seed <= kLastSeed; ++seed) assets.push_back(SeedPath(seed));
  // These names have to cover the anchor names in the plant prefabs, because MakeFruit builds its
  // paths from those.
  for (const char* fruit :
       {"Harvest_1",    "Harvest_2",    "Harvest_3",    "Harvest_3_2",  "Harvest_4",    "Harvest_4_2",  "Harvest_5",
        "Harvest_5_2",  "Harvest_6",    "Harvest_7",    "Harvest_8",    "Harvest_9",    "Harvest_9_2",  "Harvest_9_3",
        "Harvest_10",   "Harvest_10_2", "Harvest_10_3", "Harvest_11",   "Harvest_11_2", "Harvest_11_3", "Harvest_11_4",
        "Harvest_12",   "Harvest_13",   "Harvest_14",   "Harvest_14_2", "Harvest_15",   "Harvest_15_2", "Harvest_15_3",
        "Harvest_16",   "Harvest_17",   "Harvest_17_2", "Harvest_17_3"})
    assets.push_back(std::string(kFruitFolder) + fruit + ".prefab");
  assets.emplace_back(kTransparentPicture);
}

}  // namespace Runtime::P103

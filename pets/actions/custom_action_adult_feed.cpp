// The doll's mouth: eating, bubble gum and its bubble, and drinking from a cup.

#include "dolls/animator_deployer.h"
#include "dolls/animator_manager.h"
#include "dolls/deployers_generator.h"
#include "dolls/npc_tf_mgr.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "foundation/function.h"
#include "foundation/invariant.h"
#include "foundation/transform_utility.h"
#include "pets/actions/custom_action_adult.h"
#include "pets/pet_feeding.h"
#include "pets/pet_food_item.h"
#include "pets/pet_services.h"
#include "pets/pet_utils.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_object_tween.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_analytics.h"
#include "state/sandbox_object_system.h"

namespace Sandbox {

namespace {

constexpr const char* kTag = "CustomActionAdult";

// Drinking finds the animator from the mouth slot alone, through that slot's main slot. Any
// missing link, a null receiver included, gives null, and the callers then skip the animation.
AnimatorDeployer* DeployerOfMain(const SandboxSlot* receiver) {
  SandboxSlot* main = receiver ? receiver->main() : nullptr;
  auto* generator = main ? main->GetComponent<DeployersGenerator>() : nullptr;
  return generator ? generator->animatorDeployer() : nullptr;
}

// Null when the doll, its main slot or the component is missing. EatFood and EndEating then pass
// on a null mouth anchor, and MakeBubble has no slot to aim for.
NpcTFMgr* PartsOf(const SandboxObject* doll) {
  SandboxSlot* main = doll ? doll->mainSlot() : nullptr;
  return main ? main->GetComponent<NpcTFMgr>() : nullptr;
}

// Hands over only x and y of the place, so its depth plays no part in the cast. With no object or
// no place nothing is started.
void DropAt(SandboxObject* obj, const engine::Transform* at) {
  if (!obj || !at) return;
  const engine::Vector3 p = at->Position();
  SandboxObjectExtensions::CastBehaviourAndStart(obj, {p.x, p.y});
}

// Both tests must hold. A LiquidCup whose feed config is not liquid is never drunk, though
// StartCustomActionFeed still turns it away by its variety alone.
bool IsDrinkCup(const SandboxObject& giver) { return giver.configs().feed.isLiquid && giver.variety() == "LiquidCup"; }

}  // namespace

AnimatorDeployer* CustomActionAdult::AllItemsDeployer(const SandboxSlot* receiver) {
  engine::Transform* allItems = receiver ? Function::GetTFInParentsRecursivly(receiver->transform(), "AllItems") : nullptr;
  engine::Transform* body = allItems ? allItems->Parent() : nullptr;
  engine::Transform* main = body ? TransformUtility::GetChildByName(body, "Main") : nullptr;
  auto* generator = main ? main->GetComponent<DeployersGenerator>() : nullptr;
  return generator ? generator->animatorDeployer() : nullptr;
}

// Starts from the component itself, so EndEating can use it after the delay, when it has no mouth
// slot at hand.
AnimatorDeployer* CustomActionAdult::OwnMainDeployer() const {
  engine::Transform* main = TransformUtility::GetChildByName(transform(), "Main");
  auto* generator = main ? main->GetComponent<DeployersGenerator>() : nullptr;
  return generator ? generator->animatorDeployer() : nullptr;
}

// A doll without a deployer counts as awake.
bool CustomActionAdult::IsSleeping() const {
  AnimatorDeployer* deployer = MainAnimatorDeployer();
  return deployer && deployer->isSleeping();
}

// Delays started here have to go through this list, since OnDestroy kills only what it finds
// there.
void CustomActionAdult::KeepSequence(const engine::Sequence& sequence) { PetUtils::KeepSequence(sequenceList, sequence); }

void CustomActionAdult::Update() {
  if (!onDrinkSoundStop.Empty()) onDrinkSoundStop.Invoke();
}

void CustomActionAdult::OnDestroy() {
  // A food or gum in its wait is neither finished nor reset.
  PetUtils::KillSequences(sequenceList);
}

// The zeros belong to the root and the number is appended unpadded: set 105 with gum 3 ends in
// Bubble_P105_003.prefab. Any set other than 105, 0 included, takes the P151 root.
std::string CustomActionAdult::BubblePath(int32_t varietyNumber, int32_t number) {
  const char* root = varietyNumber == 105 ? "Contents/P105SnowPark/Prefabs/Object/Bubble/Bubble_P105_00"
                                          : "Contents/P151Market/Prefabs/Object/Bubble_P151_00";
  return std::string(root) + std::to_string(number) + ".prefab";
}

std::optional<int32_t> CustomActionAdult::GumNumber(const std::string& name) {
  const size_t at = name.find("BubbleGum");
  if (at == std::string::npos) return std::nullopt;
  // The 9 is the length of "BubbleGum". A second occurrence cuts off the rest, so
  // "BubbleGum3BubbleGum7" parses just "3".
  std::string rest = name.substr(at + 9);
  if (const size_t next = rest.find("BubbleGum"); next != std::string::npos) rest.resize(next);
  return Invariant::TryParseInt32(rest);
}

// ---- Eating -------------------------------------------------------------------------------------

void CustomActionAdult::StartCustomActionFeed(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) {
  // The food is not kept in the mouth slot.
  if (behaviour && behaviour->status() == BehaviourStatus::Started) behaviour->End();
  // A packed snack is neither eaten nor dropped here.
  if (!giver || PetFeeding::IsPackedSnack(*giver)) return;
  // Cups are drunk while they hover, never on release.
  if (giver->variety() == "LiquidCup" || IsSleeping()) {
    PetFeeding::DropAtItsPlace(giver);
    return;
  }
  // Chewing or a hanging bubble keeps the mouth busy, so the food lands at the doll's own
  // position. The test stands before TakeFood so that nothing is taken out of a Feder that is
  // refused.
  if (isBubbleGumSuspended) {
    DropAt(giver, transform());
    return;
  }
  // The Feder itself is not eaten: what TakeFood hands out goes to the mouth, and if it hands out
  // nothing the doll does nothing.
  if (giver->variety() == "Feder") {
    if (SandboxObject* food = PetFeeding::TakeFood(*giver)) EatFood(receiver, food);
    return;
  }
  if (giver->subvariety() == "BubbleGum") {
    ChewGum(receiver, giver);
    return;
  }
  EatFood(receiver, giver);
}

// The food is only hidden here and is consumed in EndEating, 3.1 seconds later, because its config
// and PetFoodItem are still read there. Food and doll are both captured as refs and looked up
// again at that point, since either may be gone by then.
void CustomActionAdult::EatFood(SandboxSlot* receiver, SandboxObject* food) {
  isEating = true;
  PetFeeding::ClearDropping(*food);
  engine::Ref<SandboxObject> eaten = food;
  food->gameObject()->SetActive(false);
  if (AnimatorDeployer* deployer = AllItemsDeployer(receiver)) deployer->Eat();
  NpcTFMgr* parts = PartsOf(Doll());
  SandboxObject* doll = receiver->sandboxObject();
  PetFeeding::PlayAtMouth(kEatEffect, doll ? doll->transform() : transform(), parts ? parts->adultMouthTf.Get() : nullptr);
  engine::Ref<CustomActionAdult> self = this;
  KeepSequence(Function::DelayCall(kEatTime, [self, eaten] {
    if (CustomActionAdult* adult = self.Get()) adult->EndEating(eaten);
  }));
}

// A food that vanished during the wait counts as not bad: the happy effect and sound still play,
// and there is nothing left to consume.
void CustomActionAdult::EndEating(engine::Ref<SandboxObject> food) {
  SandboxObject* eaten = food.Get();
  if (eaten && eaten->configs().feed.isBadFood) {
    if (AnimatorDeployer* deployer = OwnMainDeployer()) deployer->AfterEatBadFood();
  } else {
    NpcTFMgr* parts = PartsOf(Doll());
    PetFeeding::PlayAtMouth(kEatHappyEffect, Doll() ? Doll()->transform() : transform(),
                            parts ? parts->adultMouthTf.Get() : nullptr);
    SoundManager::PlaySound("Particle_DressUp", engine::Ref<engine::Transform>(SoundsOrChild()));
    const PetFoodItem* item = eaten ? eaten->GetComponent<PetFoodItem>() : nullptr;
    if (item && item->isCatmint)
      if (AnimatorDeployer* deployer = OwnMainDeployer())
        deployer->DoFacialExpression(AnimatorManager::Laughing, false, true, true, false, false, true);
  }
  isEating = false;
  // Comes last because the branches above still read the food's config and its PetFoodItem.
  if (eaten) PetFeeding::ConsumeFood(*this, *eaten);
}

// ---- Bubble gum ---------------------------------------------------------------------------------

void CustomActionAdult::ChewGum(SandboxSlot* receiver, SandboxObject* gum) {
  // Gum is refused while a solid food is being eaten. The opposite case, food during chewing, is
  // turned away in StartCustomActionFeed.
  if (isEating) {
    DropAt(gum, transform());
    return;
  }
  const std::optional<int32_t> number = GumNumber(gum->gameObject()->Name());
  // A gum without its number would make no bubble and leave the doll chewing for good.
  if (!number) {
    engine::Log::Error(kTag, "gum " + gum->gameObject()->Name() + " has no number after BubbleGum; not chewed");
    DropAt(gum, transform());
    return;
  }
  // Set when the chew starts, not when the bubble appears, so food, more gum and cups are already
  // refused during the wait. It is cleared when the last bubble leaves its slot, or in MakeBubble
  // when no bubble could be created.
  isBubbleGumSuspended = true;
  gum->gameObject()->SetActive(false);
  if (AnimatorDeployer* deployer = AllItemsDeployer(receiver)) deployer->Eat();
  engine::Ref<CustomActionAdult> self = this;
  engine::Ref<SandboxObject> chewed = gum;
  const int32_t n = *number;
  KeepSequence(Function::DelayCall(kEatTime, [self, chewed, n] {
    if (CustomActionAdult* adult = self.Get()) adult->MakeBubble(chewed, n);
  }));
}

// Ends the chew: the new bubble goes onto the doll's bubble slot, or is dropped at the doll if it
// cannot go there. The gum is consumed afterwards in each case, even when no bubble was created.
void CustomActionAdult::MakeBubble(engine::Ref<SandboxObject> gum, int32_t number) {
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  SandboxWorld* world = SandboxWorld::instance();
  NpcTFMgr* parts = PartsOf(Doll());
  SandboxSlot* target = parts && parts->bubble ? parts->bubble->GetComponent<SandboxSlot>() : nullptr;
  // A gum that is gone gives 0, which BubblePath maps to the P151 root.
  const int32_t varietyNumber = gum ? gum->varietyNumber() : 0;
  engine::Ref<SandboxObject> bubble =
      system ? system->CreateObject(BubblePath(varietyNumber, number), world ? world->transform() : nullptr)
             : engine::Ref<SandboxObject>();
  if (!bubble) {
    // Without a bubble nothing would ever leave the bubble slot and end the chewing.
    engine::Log::Error(kTag, "no bubble " + BubblePath(varietyNumber, number));
    isBubbleGumSuspended = false;
  } else {
    system->MarkObjectCreatedType(*bubble, CreatedType::New);
    if (target) bubble->transform()->SetPosition(target->transform()->Position());
    bubble->transform()->SetLocalScale(engine::Vector3::One());
    // MakeBubble adds a bubble only to an empty slot, so the count leaves nobody out.
    if (!target || target->ObjectCountExcept(nullptr) > 0) {
      DropAt(bubble.Get(), transform());
    } else {
      // The skeleton is shrunk rather than the bubble's root, because StartCustomActionAfterPlace
      // sets the root's scale to one. Doing it before the placing keeps the bubble from showing at
      // full size before it grows to 1 over one second.
      auto* skeleton = bubble->GetComponentInChildren<engine::SkeletonRenderer>(true);
      if (skeleton) skeleton->transform()->SetLocalScale(engine::Vector3::Zero());
      if (SandboxBehaviour* place = SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, target, bubble.Get()))
        place->Start(nullptr);
      SoundManager::PlaySound("Common_BubbleGum", engine::Ref<engine::Transform>(SoundsOrChild()));
      // Starting the place behaviour runs other code, so the ref is tested again before the bubble
      // or its skeleton is touched.
      if (bubble) {
        bubble->transform()->SetEulerAngles(transform()->EulerAngles());
        if (skeleton) engine::DOScale(skeleton->transform(), 1.0f, 1.0f);
      }
    }
  }
  if (gum) PetFeeding::ConsumeFood(*this, *gum);
}

void CustomActionAdult::StartCustomActionAfterPlace(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour*) {
  // Goes by the slot's name, not by how the object got there, so a bubble put on the slot without
  // any chewing blocks the mouth too.
  if (!receiver || receiver->gameObject()->Name() != "Bubble" || !giver) return;
  isBubbleGumSuspended = true;
  giver->configs().click.effectName = "3";
  giver->transform()->SetLocalScale(engine::Vector3::One());
}

void CustomActionAdult::EndCustomActionAfterPlace(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour*) {
  if (!receiver || receiver->gameObject()->Name() != "Bubble" || !giver) return;
  // The slot may still count the leaving bubble, so it is left out. Alone it gives 0 and frees the
  // mouth; with a second bubble the count is 1 and the mouth stays blocked.
  if (receiver->ObjectCountExcept(giver) == 0) isBubbleGumSuspended = false;
  giver->configs().click.effectName = "1";
}

// ---- Drinking -----------------------------------------------------------------------------------

void CustomActionAdult::EnterCustomActionFeed(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour*) {
  // EndCustomActionFeed opens with the same guard; keep the two alike, as one undoes what the
  // other starts.
  if (IsSleeping() || isBubbleGumSuspended || !giver || !IsDrinkCup(*giver)) return;
  SandboxObjectTween::DoLocalRotate(giver, 35.0f, 0.2f);
  SandboxObject* doll = Doll();
  SandboxAnalytics::Track("interact", {SandboxAnalytics::CurrentPage(GetArchitecture()), "2", giver->path(),
                                       doll ? doll->path() : ""});
  SoundManager::PlaySound("Common_Drink", soundsTF);
  IDrinkCup* cup = giver->GetComponent<IDrinkCup>();
  // A cup without IDrinkCup is tilted, tracked and heard, but gets no drinking animation, level
  // change or watcher.
  if (!cup) return;
  AnimatorDeployer* deployer = DeployerOfMain(receiver);
  if (cup->liquidprogress() > 0.05f && deployer) deployer->EnterDrink();
  // A maximum of zero gives a share of 0 instead of a division by zero. A cup at 0.5 of 1.0 has
  // the share 0.5 and passes 0.5 * 3.5 = 1.75 below; a full one passes 3.5.
  const float share = cup->maxprogress() > 0.0f ? cup->liquidprogress() / cup->maxprogress() : 0.0f;
  // The id is built from the doll's game object, not the cup's. EndCustomActionFeed builds the
  // same string to kill the change, so both must stay identical.
  cup->ChangeMatData("_Progress", -0.05f, "_Progress" + PetUtils::HashCode(gameObject()), share * 3.5f);
  // Ends at the doll's own transform if need be, so WatchCup is handed a place in every case.
  engine::Transform* sounds = soundsTF.Get() ? soundsTF.Get() : SoundsOrChild();
  engine::Ref<SandboxSlot> mouth = receiver;
  // The mouth is captured as a ref because the watcher runs in later frames; once the slot is
  // gone, DeployerOfMain gets null and the call does nothing.
  _drinkWatchers.push_back(PetFeeding::WatchCup(onDrinkSoundStop, giver, sounds ? sounds : transform(), [mouth] {
    if (AnimatorDeployer* d = DeployerOfMain(mouth.Get())) d->EndDrink();
  }));
}

// Forgetting the ids along with the watchers keeps a later call from removing the same id twice.
void CustomActionAdult::RemoveDrinkWatchers() {
  for (int id : _drinkWatchers) onDrinkSoundStop.Remove(id);
  _drinkWatchers.clear();
}

void CustomActionAdult::EndCustomActionFeed(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour*) {
  if (IsSleeping() || isBubbleGumSuspended || !giver || !IsDrinkCup(*giver)) return;
  // A cup taken away leaves no watcher behind to stop a later drink or report a cup that is gone.
  RemoveDrinkWatchers();
  // Takes back the 35 degree tilt from the start of the drink in the same 0.2 seconds.
  SandboxObjectTween::DoLocalRotate(giver, 0.0f, 0.2f);
  if (AnimatorDeployer* deployer = DeployerOfMain(receiver)) deployer->EndDrink();
  SoundManager::PlaySound("Common_Drink_Stop", soundsTF);
  // The level stays where the drinking left it.
  engine::Tweens::Kill("_Progress" + PetUtils::HashCode(gameObject()), false);
}

}  // namespace Sandbox

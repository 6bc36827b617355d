/*
 * Reacts to what happens to a doll: being dragged, holding things, sitting, sleeping and being
 * placed in a fish tank. Each behaviour calls in through enter, start and end hooks, which turn
 * the event into animator flags, clothing changes, sounds and tracking. The doll's parts are
 * reached through its main slot on each call, so a doll lacking one of them simply skips that
 * effect. Two lists carry state between hooks: the hands in a two-handed hold and the seats the
 * doll has entered. Sleep first clears the hands and bulky wearables, then waits for the animator
 * before starting its pose.
 */
#include "pets/actions/custom_action_adult.h"

#include <algorithm>

#include "config/dress_outfit_template.h"
#include "dolls/animator_deployer.h"
#include "dolls/audio_manager_extension.h"
#include "dolls/cloth_deployer.h"
#include "dolls/deployers_generator.h"
#include "dolls/npc_tf_mgr.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "pets/actions/custom_action_bed.h"
#include "pets/pet_utils.h"
#include "pets/scene_toy_hooks.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_behaviour_types.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "sound/game_sound_manager.h"
#include "sound/sound_gate.h"
#include "state/sandbox_analytics.h"
#include "state/sandbox_extensions.h"

namespace Sandbox {

namespace {

using Tag = SandboxSlot::SlotTag;

bool IsHand(const SandboxSlot* slot) {
  const std::string& name = slot->gameObject()->Name();
  return name == "HandL" || name == "HandR";
}

// Goes from a hand slot to the main slot of the same object, where the animator sits; a null slot
// or a missing main slot gives null.
engine::Animator* AnimatorOfMain(const SandboxSlot* slot) {
  SandboxSlot* main = slot ? slot->main() : nullptr;
  return main ? main->GetComponent<engine::Animator>() : nullptr;
}

void SetHandFlag(engine::Animator* animator, const SandboxSlot* hand, bool taking) {
  if (!animator) return;
  // The hand must not be null. A slot with any other name sets no flag, so holds by other slots
  // pass through here without effect.
  const std::string& name = hand->gameObject()->Name();
  if (name == "HandL") animator->SetBool("isHandLTaking", taking);
  if (name == "HandR") animator->SetBool("isHandRTaking", taking);
}

void SetBothHandFlags(engine::Animator* animator, bool taking) {
  if (!animator) return;
  animator->SetBool("isHandLTaking", taking);
  animator->SetBool("isHandRTaking", taking);
}

// The variety up to its first digit: "HeadWear002" is a "HeadWear".
std::string VarietyStem(const std::string& variety) {
  // Without a digit the search gives npos and the whole name is kept, so "Wings" stays "Wings".
  return variety.substr(0, variety.find_first_of("0123456789"));
}

bool Contains(const std::vector<engine::Ref<SandboxSlot>>& slots, const SandboxSlot* slot) {
  return std::any_of(slots.begin(), slots.end(), [slot](const engine::Ref<SandboxSlot>& s) { return s.Get() == slot; });
}

void Erase(std::vector<engine::Ref<SandboxSlot>>& slots, const SandboxSlot* slot) {
  // References whose slot has gone are dropped as well, so a list that is empty afterwards means
  // no live slot is left. The hold and sit endings depend on that.
  std::erase_if(slots, [slot](const engine::Ref<SandboxSlot>& s) { return !s || s.Get() == slot; });
}

engine::Transform* SoundsChild(const engine::Transform* t) {
  return t ? TransformUtility::GetChildByName(t, "Sounds") : nullptr;
}

}  // namespace

// ---- The doll's parts ---------------------------------------------------------------------------

SandboxObject* CustomActionAdult::Doll() const { return GetComponent<SandboxObject>(); }

engine::Animator* CustomActionAdult::MainAnimator() const {
  SandboxObject* doll = Doll();
  SandboxSlot* main = doll ? doll->mainSlot() : nullptr;
  return main ? main->GetComponent<engine::Animator>() : nullptr;
}

DeployersGenerator* CustomActionAdult::MainGenerator() const {
  SandboxObject* doll = Doll();
  SandboxSlot* main = doll ? doll->mainSlot() : nullptr;
  return main ? main->GetComponent<DeployersGenerator>() : nullptr;
}

AnimatorDeployer* CustomActionAdult::MainAnimatorDeployer() const {
  DeployersGenerator* generator = MainGenerator();
  return generator ? generator->animatorDeployer() : nullptr;
}

engine::Transform* CustomActionAdult::SoundsOrChild() const {
  // The assigned transform wins; the child named "Sounds" is the fallback and may itself be
  // missing.
  if (engine::Transform* sounds = soundsTF.Get()) return sounds;
  return SoundsChild(transform());
}

void CustomActionAdult::SetNpcSleep(bool shown) {
  SandboxObject* doll = Doll();
  SandboxSlot* main = doll ? doll->mainSlot() : nullptr;
  NpcTFMgr* parts = main ? main->GetComponent<NpcTFMgr>() : nullptr;
  engine::Transform* allItems = parts ? parts->allItems.Get() : nullptr;
  if (engine::Transform* sleep = allItems ? TransformUtility::GetChildByNameRecursively(allItems, "NpcSleep") : nullptr)
    sleep->gameObject()->SetActive(shown);
}

std::string CustomActionAdult::TemplateName(SandboxObject& obj) {
  // An object without an id is looked up with an empty string.
  const Text id = Extensions::UpdateObjectId(&obj.objectSerializeInfo());
  return PetUtils::TemplateNameOfId(id.value_or(""));
}

// ---- Drag and landing ---------------------------------------------------------------------------

void CustomActionAdult::StartCustomActionDrag(SandboxSlot*, SandboxObject*, SandboxBehaviour*) {
  engine::Animator* animator = MainAnimator();
  if (!animator) return;
  animator->SetBool("isSitting", false);
  // The dangling pose.
  animator->SetInteger("aniBodyNum", 3);
}

void CustomActionAdult::EndCustomActionDrag(SandboxSlot*, SandboxObject*, SandboxBehaviour*) {
  if (engine::Animator* animator = MainAnimator()) animator->SetInteger("aniBodyNum", 0);
  SandboxObject* doll = Doll();
  // Just taken out of the doll picker list.
  const auto& last = doll ? doll->lastBehaviour() : nullptr;
  // The end of a drag is tracked only when the doll's last behaviour was the scroll list, so
  // moving a doll about the scene adds no "pick" event.
  if (!last || last->type() != BehaviourType::ScrollList) return;
  DeployersGenerator* generator = MainGenerator();
  SandboxAnalytics::Track("pick", {"1", TemplateName(*doll), generator && generator->IsAdult() ? "3" : "2"});
}

void CustomActionAdult::StartCustomActionAfterGround(SandboxSlot*, SandboxObject*, SandboxBehaviour*) {
  if (SandboxObject* doll = Doll()) Function::PlayParticleOnSandObject(kObjectOnEffect, doll->transform(), 100, 0.0f, true);
}

// ---- Holding ------------------------------------------------------------------------------------

void CustomActionAdult::EnterCustomActionHold(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour*) {
  engine::Animator* animator = AnimatorOfMain(receiver);
  if (giver->configs().hold.useBothHands && IsHand(receiver)) {
    // Each hand enters separately, and the check keeps a repeated enter from listing the same hand
    // twice; a single removal per hand then empties the list.
    if (!Contains(hands, receiver)) hands.push_back(receiver);
    SetBothHandFlags(animator, true);
    return;
  }
  SetHandFlag(animator, receiver, true);
}

void CustomActionAdult::StartCustomActionHold(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour*) {
  SandboxObject* doll = Doll();
  const SoundGate* audio = SoundGate::Current();
  // Nothing of this while a scene is being restored.
  if (doll && doll->isLoaded() && audio && audio->SceneLoadedCanPlaySound) {
    if (giver->variety() == "Handheld") SandboxAnalytics::Track("dressup", {TemplateName(*doll), "1", TemplateName(*giver)});
    if (giver->variety() == "Adult") {
      engine::Transform* main = TransformUtility::GetChildByName(giver->transform(), "Main");
      if (DeployersGenerator* held = main ? main->GetComponent<DeployersGenerator>() : nullptr) held->SetIsFromList(false);
    }
    engine::Transform* at = soundsTF.Get();
    // With no assigned sounds transform, the search starts at the receiver's parent and goes down
    // through all levels.
    if (!at && receiver->transform()->Parent())
      at = TransformUtility::GetChildByNameRecursively(receiver->transform()->Parent(), "Sounds");
    SoundManager::PlaySound("Common_Take", engine::Ref<engine::Transform>(at));
  }
  if (giver->variety() == "Broom") {
    if (auto* broom = giver->GetComponent<IBroomCustomAction>()) {
      broom->stopAni();
      broom->SetIsHolded(true);
    }
  }
}

void CustomActionAdult::EndCustomActionHold(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour*) {
  engine::Animator* animator = AnimatorOfMain(receiver);
  if (giver->configs().hold.useBothHands && IsHand(receiver)) {
    Erase(hands, receiver);
    // The flags stay up until the last hand lets go. With HandL and HandR listed, ending HandL
    // leaves HandR and changes nothing more; ending HandR empties the list, gives HandL its Hand
    // tag back and lowers both flags.
    if (hands.empty()) {
      // The two-handed hold had blocked the other hand.
      const char* other = receiver->gameObject()->Name() == "HandR" ? "HandL" : "HandR";
      if (SandboxObject* doll = Doll())
        if (SandboxSlot* hand = doll->FindSlot(other)) hand->SetSlotTag(Tag::Hand);
      SetBothHandFlags(animator, false);
    }
  } else {
    // A one-handed hold lowers only the flag of its own hand, so something held in the other hand
    // keeps its pose.
    SetHandFlag(animator, receiver, false);
  }
  if (!giver->gameObject()->ActiveInHierarchy()) engine::Log::Error("Adult active is false");
  if (giver->variety() == "Broom")
    if (auto* broom = giver->GetComponent<IBroomCustomAction>()) broom->SetIsHolded(false);
}

// ---- Sitting ------------------------------------------------------------------------------------

void CustomActionAdult::EnterCustomActionSit(SandboxSlot* receiver, SandboxObject*, SandboxBehaviour*) {
  // The seat is listed on enter, before the sit starts, so a doll passing from one seat to another
  // can have both listed at once.
  if (!Contains(receiverSits, receiver)) receiverSits.push_back(receiver);
  engine::Animator* animator = MainAnimator();
  if (!animator) return;
  animator->SetBool("isSitting", true);
  auto* generator = animator->GetComponent<DeployersGenerator>();
  if (ClothDeployer* cloth = generator ? generator->clothDeployer() : nullptr) cloth->SitStandChange(true);
}

void CustomActionAdult::StartCustomActionSit(SandboxSlot* receiver, SandboxObject*, SandboxBehaviour* behaviour) {
  // From here on this is the seat actually taken, as opposed to the seats merely entered.
  receiverSit = receiver;
  SandboxObject* seat = receiver->sandboxObject();
  if (seat && seat->variety() == "Shaker")
    if (auto* shaker = seat->GetComponent<ICustumActionAfterPlaceShake>()) shaker->PlayShake(behaviour);
  engine::Transform* sounds = SoundsChild(transform());
  SoundManager::PlaySound("Common_Sleep", engine::Ref<engine::Transform>(sounds));
  // The voice is played at the sounds child when there is one, otherwise at the doll itself.
  AudioManagerExtension::PlayVO(MainGenerator(), sounds ? sounds : transform(), true);
}

void CustomActionAdult::EndCustomActionSit(SandboxSlot* receiver, SandboxObject*, SandboxBehaviour*) {
  // Moving from seat A to seat B can enter B before A ends. Removing A then leaves B in the list,
  // so the doll stays in its sitting pose instead of standing up for a moment.
  Erase(receiverSits, receiver);
  // Still over or on another seat.
  if ((receiverSit && receiverSit.Get() != receiver) || !receiverSits.empty()) return;
  if (receiverSit.Get() == receiver) receiverSit = {};
  engine::Animator* animator = MainAnimator();
  if (!animator) return;
  animator->SetBool("isSitting", false);
  auto* generator = animator->GetComponent<DeployersGenerator>();
  if (ClothDeployer* cloth = generator ? generator->clothDeployer() : nullptr) cloth->SitStandChange(false);
}

// ---- Sleeping -----------------------------------------------------------------------------------

void CustomActionAdult::StartCustomActionSleep(SandboxSlot* receiver, SandboxObject*, SandboxBehaviour*) {
  SandboxObject* bed = receiver->sandboxObject();
  // A pet bed gets none of the sleep handling below.
  if (bed && bed->variety() == "PetBed") return;
  DeployersGenerator* generator = MainGenerator();
  SoundManager::PlaySound("Common_Sleep", generator ? generator->soundsTF : engine::Ref<engine::Transform>());
  if (generator && generator->IsFromList()) generator->SetIsFromList(false);
  // Hands and bulky wearables are emptied before the sleeping pose is requested. The pose itself
  // may start some frames later, because the coroutine waits for the animator to be set up.
  DropOffForSleep();
  if (SandboxObject* doll = Doll()) doll->StartCoroutine(StartSleepingWhenReady());
  SetNpcSleep(true);
  CustomActionBed* quilt = bed ? bed->GetComponent<CustomActionBed>() : nullptr;
  if (quilt && quilt->SleepCount() >= 1) quilt->ShowQuiltFolded(true);
}

void CustomActionAdult::DropOffForSleep() {
  SandboxObject* doll = Doll();
  if (!doll) return;
  SandboxWorld* world = SandboxWorld::instance();
  // Taken once up front: whatever is dropped is cast from the doll's position, not from the hand
  // or head that carried it.
  const engine::Vector3 at = doll->transform()->Position();
  for (const engine::Ref<SandboxSlot>& slotRef : doll->slots()) {
    SandboxSlot* slot = slotRef.Get();
    if (!slot || (slot->slotTag() != Tag::Hand && slot->slotTag() != Tag::Wearable) || slot->objects().empty()) continue;
    // A copy is walked because RemoveObject takes entries out of the slot's own list during the
    // loop.
    const std::vector<engine::Ref<SandboxObject>> held = slot->objects();
    for (const engine::Ref<SandboxObject>& objRef : held) {
      SandboxObject* obj = objRef.Get();
      if (!obj) continue;
      // The digits are cut off so that numbered varieties match: "HeadWear002" gives "HeadWear"
      // and is taken off. Objects in hands are dropped whatever their variety.
      const std::string stem = VarietyStem(obj->variety());
      // A scarf stays on; wings and hats would not fit under the quilt.
      if (slot->slotTag() == Tag::Wearable && stem != "Wings" && stem != "HeadWear") continue;
      for (BehaviourType type : SandboxBehaviourTypes::StartSleep) {
        // The behaviour is fetched while the object still belongs to the slot, since slot and
        // object together are the key for finding it.
        SandboxBehaviour* behaviour = SandboxBehaviourManager::GetBehaviour(type, slot, obj);
        if (!behaviour) continue;
        slot->RemoveObject(obj, world ? world->transform() : nullptr);
        // Being worn or held can have turned and scaled the object, so its initial angle and x/y
        // scale are put back before it lands; z keeps its current value.
        obj->transform()->SetLocalEulerAngles({0, 0, obj->initialLocalEulerAngles()});
        const engine::Vector2 scale = obj->initialLocalScale();
        obj->transform()->SetLocalScale({scale.x, scale.y, obj->transform()->LocalScale().z});
        if (behaviour->status() != BehaviourStatus::Ended) behaviour->End();
        SandboxObjectExtensions::CastBehaviourAndStart(obj, {at.x, at.y});
      }
    }
  }
}

engine::Routine CustomActionAdult::StartSleepingWhenReady() {
  engine::Ref<CustomActionAdult> self = this;
  auto ready = [self] {
    CustomActionAdult* adult = self.Get();
    AnimatorDeployer* deployer = adult ? adult->MainAnimatorDeployer() : nullptr;
    // The wait also ends when the component or its generator has gone, as otherwise it would never
    // finish. A generator whose deployer is missing or not yet set up keeps it waiting.
    return !adult || !adult->MainGenerator() || (deployer && deployer->IsAniInitCompleted());
  };
  co_await engine::WaitUntil{ready};
  // The component may have been destroyed during the wait, so it is resolved afresh instead of
  // using this.
  if (CustomActionAdult* adult = self.Get())
    if (AnimatorDeployer* deployer = adult->MainAnimatorDeployer()) deployer->StartSleeping();
}

void CustomActionAdult::EndCustomActionSleep(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour*) {
  // Undoes the sleeping look on the doll first; the bed is handled separately below, and only a
  // "Bed" has a quilt to change back.
  if (MainGenerator())
    if (AnimatorDeployer* deployer = MainAnimatorDeployer()) deployer->FxRevert();
  SetNpcSleep(false);
  // The quilt stays drawn over the other sleepers; the leaving doll may still be in the bed's slot.
  SandboxObject* bed = receiver->sandboxObject();
  CustomActionBed* quilt = bed && bed->variety() == "Bed" ? bed->GetComponent<CustomActionBed>() : nullptr;
  // The leaving doll is left out of the count: with two sleepers the count is 1 and the quilt
  // stays as it is, with one it is 0 and the quilt changes back.
  if (quilt && quilt->SleepCountExcept(giver) == 0) quilt->ShowQuiltFolded(false);
}

// ---- Fish tank and voice ------------------------------------------------------------------------

void CustomActionAdult::StartCustomActionAfterPlaceFishtank(SandboxSlot*, SandboxObject*, SandboxBehaviour*) {
  SandboxObject* doll = Doll();
  // The bubbles are found by a fixed path under the doll and only switched on and off, so a doll
  // without them is left unchanged.
  if (engine::Transform* bubbles = doll ? doll->transform()->Find(kFishtankBubbles) : nullptr)
    bubbles->gameObject()->SetActive(true);
}

void CustomActionAdult::EndCustomActionAfterPlaceFishtank(SandboxSlot*, SandboxObject*, SandboxBehaviour*) {
  SandboxObject* doll = Doll();
  if (engine::Transform* bubbles = doll ? doll->transform()->Find(kFishtankBubbles) : nullptr)
    bubbles->gameObject()->SetActive(false);
}

void CustomActionAdult::PlayHappyVO() {
  // The outfit row is looked up by the scene object's name; with no row, or a row without a happy
  // voice, nothing is played.
  const DressOutfitTemplate* row = DressOutfitTemplateByte::Instance().Tem(gameObject()->Name());
  const std::string_view voice = row ? row->HappyVoice() : std::string_view();
  if (!voice.empty()) SoundManager::PlaySound(std::string(voice), engine::Ref<engine::Transform>(transform()));
}

}  // namespace Sandbox

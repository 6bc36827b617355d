/*
 * Runs one food at a time through a chain of tweens. StartCustomActionContact accepts or refuses
 * the food and starts the jump in, whose callbacks run Cook and, after `cookTime`, ThrowOut;
 * ThrowOut starts the jump out, which ends by saving and dropping the food. `_isCooking` is set
 * from acceptance until ThrowOut and keeps out other food and taps. OnClick borrows the same fire
 * particles and sounds for a short flare and gives way if cooking starts meanwhile.
 */
#include "scenes/p103_farm/custom_action_after_place_pot.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "pets/pet_snack.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_object_tween.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/p103_farm/cooked.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_analytics.h"
#include "state/sandbox_object_system.h"

namespace Runtime::P103 {

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

// Does nothing for a food without a main slot or event collider.
void SetTouchable(SandboxObject* food, bool on) {
  SandboxSlot* main = food->mainSlot();
  if (engine::Collider2D* touch = main ? main->eventCollider() : nullptr) touch->SetEnabled(on);
}

bool PackedSnack(const SandboxObject* food) {
  const auto* snack = food->GetComponent<PetSnack>();
  return snack != nullptr && snack->curStatus() == Sandbox::PetFoodStatus::Packing;
}

}  // namespace

void CustomActionAfterPlacePot::Awake() {
  // Without a "Sounds" child, PlayAtSounds falls back to the pot's own transform.
  if (engine::Transform* sounds = TransformUtility::GetChildByName(transform(), "Sounds")) soundsTf = sounds;
}

void CustomActionAfterPlacePot::PlayAtSounds(const std::string& eventName) {
  SoundManager::PlaySound(eventName, soundsTf ? soundsTf.Get() : transform());
}

// The sets ending in 2 show while food cooks, those ending in 1 while the pot is idle; one call
// switches both, so they never show together.
void CustomActionAfterPlacePot::ShowWithFood(bool withFood) {
  for (const auto* par : {&firePar2, &bubblePar2, &fogPar2}) SetActive(*par, withFood);
  for (const auto* par : {&firePar1, &bubblePar1, &fogPar1}) SetActive(*par, !withFood);
}

void CustomActionAfterPlacePot::StartCustomActionContact(SandboxSlot* receiver, SandboxObject* giver,
                                                         Sandbox::SandboxBehaviour* behaviour) {
  if (giver == nullptr) return;
  Cooked* cooked = giver->GetComponent<Cooked>();
  // Silenced before the behaviour is ended, so that ending it makes no fall sound. The refusal
  // below restores it at once; an accepted food gets it back after jumping out.
  ToyKit::SilenceFallSound(giver);
  if (behaviour != nullptr && behaviour->status() != Sandbox::BehaviourStatus::Ended) behaviour->End();
  // Refused are things that cannot be cooked, snacks still packed, and anything while the pot is
  // busy. They are dropped where they are, through a new behaviour.
  if (cooked == nullptr || _isCooking || PackedSnack(giver)) {
    ToyKit::RestoreFallSound(giver);
    const engine::Vector3 at = giver->transform()->Position();
    Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(giver, {at.x, at.y});
    return;
  }
  // Set before the jump begins, so a second food released during that half second is already
  // refused.
  _isCooking = true;
  _cooked = cooked;
  _oldGiver = giver;
  SandboxObject* pot = receiver ? receiver->sandboxObject() : GetComponentInParent<SandboxObject>();
  Sandbox::SandboxAnalytics::Track("interact", {Sandbox::SandboxAnalytics::CurrentPage(GetArchitecture()), "2",
                                                giver->path(), pot ? pot->path() : ""});
  // The pot itself is the key of the lock, and ThrowOut must remove it with the same key. Together
  // with the disabled collider it keeps the food from being handled while cooking.
  giver->interactiveLockers().Add(this);
  SetTouchable(giver, false);
  // Remembered because the tween shrinks the food to zero; ThrowOut grows it back to this scale.
  _scale = giver->initialLocalScale();

  const engine::Vector3 into = placePos ? placePos->Position() : transform()->Position();
  // The callbacks hold a reference and test it, as the pot may be destroyed before they run.
  engine::Ref<CustomActionAfterPlacePot> self(this);
  engine::Sequence cook = engine::Tweens::Sequence();
  cook.Append(engine::DOJump(giver->transform(), into, 1.0f, 1, kJumpSeconds));
  cook.Join(Sandbox::SandboxObjectTween::DoLocalScale(giver, {0, 0}, kJumpSeconds).SetEase(engine::Ease::InCubic));
  cook.AppendCallback([self] {
    if (CustomActionAfterPlacePot* me = self.Get()) me->Cook();
  });
  // Counted from the end of the jump: with the default 3 s, ThrowOut runs 3.5 s after the release
  // and the food lands at 4 s.
  cook.AppendInterval(cookTime);
  cook.AppendCallback([self] {
    if (CustomActionAfterPlacePot* me = self.Get()) me->ThrowOut();
  });
}

void CustomActionAfterPlacePot::Cook() {
  SandboxObject* food = _oldGiver.Get();
  engine::Transform* at = placePos ? placePos.Get() : transform();
  Function::PlayParticleOnSandObject(kPutFoodParticle, at, 100, 0.0f, true);
  SoundManager::PlaySound(kIntoWaterSound, transform());
  ShowWithFood(true);
  // The idle loops' stop events go out before the big fire starts; ThrowOut starts the idle sounds
  // again.
  PlayAtSounds(boilingStopSound);
  PlayAtSounds(fireStopSound);
  PlayAtSounds(fireBigSound);
  if (Cooked* cooked = _cooked.Get()) cooked->Cooking();
  if (food != nullptr) {
    food->gameObject()->SetActive(false);
    food->gameObject()->SetActive(true);
  }
}

void CustomActionAfterPlacePot::ThrowOut() {
  ShowWithFood(false);
  // The pot is freed before the food is checked, so it can cook again even if its food was
  // destroyed meanwhile.
  _isCooking = false;
  SandboxObject* food = _oldGiver.Get();
  _oldGiver = {};
  _cooked = {};
  PlaySound(cookSound);
  PlayAtSounds(boilingSound);
  PlayAtSounds(fireSound);
  if (food == nullptr) return;
  food->interactiveLockers().Remove(this);
  SetTouchable(food, true);

  engine::Vector3 to = transform()->Position();
  if (const engine::BoxCollider2D* area = placeCollider.Get()) {
    // A random point within the area's bounds, so foods do not pile up on one spot; without an
    // area the food lands at the pot's position.
    const engine::Bounds b = area->bounds();
    to = {engine::Random::Range(b.Min().x, b.Max().x), engine::Random::Range(b.Min().y, b.Max().y), 0.0f};
  }
  // Depth follows height: a landing point at y -3.4 gets z -3.4.
  to.z = to.y;
  engine::Ref<SandboxObject> foodRef(food);
  engine::Sequence out = engine::Tweens::Sequence();
  out.Append(engine::DOJump(food->transform(), to, 1.0f, 1, kJumpSeconds));
  out.Join(Sandbox::SandboxObjectTween::DoLocalScale(food, _scale, kJumpSeconds).SetEase(engine::Ease::OutCubic));
  engine::Ref<CustomActionAfterPlacePot> self(this);
  // The sort order is set before saving, so the saved state includes it. The fall sound returns
  // before the new behaviour starts. If the pot is gone, saving is skipped but the food is still
  // dropped properly.
  out.AppendCallback([self, foodRef] {
    SandboxObject* obj = foodRef.Get();
    if (obj == nullptr) return;
    if (obj->isSortByLocalY()) obj->SetOrder(ToyKit::DecimalOrder(obj->transform()->LocalPosition().y, 1000));
    if (CustomActionAfterPlacePot* me = self.Get())
      if (SandboxObjectSystem* system = me->GetSystem<SandboxObjectSystem>()) system->SerializeObjectAndBehaviour(*obj);
    ToyKit::RestoreFallSound(obj);
    const engine::Vector3 at = obj->transform()->Position();
    Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(obj, {at.x, at.y});
  });
}

void CustomActionAfterPlacePot::PlaySound(const std::string& eventName) { SoundManager::PlaySound(eventName, transform()); }

void CustomActionAfterPlacePot::OnClick() {
  // A tap during the flare is ignored, so its delayed reset is never started twice.
  if (_isCooking || isClicked_) return;
  isClicked_ = true;
  SetActive(firePar1, false);
  SetActive(firePar2, true);
  PlayAtSounds(boilingStopSound);
  PlayAtSounds(fireStopSound);
  PlayAtSounds(fireBigSound);
  engine::Ref<CustomActionAfterPlacePot> self(this);
  Function::DelayCall(kFlareSeconds, [self] {
    CustomActionAfterPlacePot* me = self.Get();
    if (me == nullptr) return;
    me->isClicked_ = false;
    // Food may have gone in during the flare; particles and sounds are then left for ThrowOut to
    // reset.
    if (me->_isCooking) return;
    SetActive(me->firePar1, true);
    SetActive(me->firePar2, false);
    me->PlayAtSounds(me->boilingSound);
    me->PlayAtSounds(me->fireSound);
  });
}

// Returns true just for the message it handles; the value sent along is ignored.
bool CustomActionAfterPlacePot::ReceiveMessage(std::string_view methodName, const std::any&) {
  if (methodName != "OnClick") return false;
  OnClick();
  return true;
}

void CustomActionAfterPlacePot::GetRequiredAssets(std::vector<std::string>& assets) { assets.emplace_back(kPutFoodParticle); }

}  // namespace Runtime::P103

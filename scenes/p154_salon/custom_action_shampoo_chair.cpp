/*
 * Turns taps on the water slot and placements on the two seats into water level, spray and changes
 * to the doll. The tap flag `_isOpen` is what both paths share: a click flips it, and seating a
 * doll reads it to decide whether she gets wet. The water level has no variable of its own; it
 * lives in the liquid material's `_Progress`, which the tweens read and write. `Start` takes that
 * material, so a level set before then is lost and has to be set again.
 */
#include "scenes/p154_salon/custom_action_shampoo_chair.h"

#include <algorithm>
#include <cctype>

#include "config/hairstyle_template.h"
#include "dolls/animator_deployer.h"
#include "dolls/cloth_deployer.h"
#include "dolls/deployers_generator.h"
#include "effects/animator/animator_hash_ids.h"
#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "foundation/function.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_behaviour_types.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_world.h"
#include "scenes/p154_salon/salon_kit.h"
#include "scenes/shared/toy_kit.h"
#include "state/sandbox_extensions.h"

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

namespace {

constexpr float kFillSeconds = 3.0f;
constexpr float kEmptyWait = 4.0f;
constexpr float kEmptySeconds = 2.0f;
constexpr float kSeatDelay = 0.02f;

// Switching off only clears the loop flag, with no stop call here, so a cycle already under way is
// not cut short by this function.
void PlayLooped(engine::ParticleSystem* system, bool on) {
  if (system == nullptr) return;
  system->main().loop = on;
  if (on) system->Play(true);
}

// The variety cut before its first digit ("Wings003" is "Wings").
std::string VarietyKind(const std::string& variety) {
  // The lambda takes an unsigned char because `std::isdigit` is undefined for negative values. A
  // name without digits is returned whole.
  const auto digit = std::find_if(variety.begin(), variety.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
  return std::string(variety.begin(), digit);
}

}  // namespace

void CustomActionShampooChair::Start() {
  if (engine::Transform* liquid = liquidTf.Get())
    if (auto* sprite = liquid->gameObject()->GetComponent<engine::SpriteRenderer>()) _liquidMat = sprite->material();
  if (engine::Material* mat = _liquidMat.Get()) {
    // The level must be written before anything reads it, as the fill tween starts from whatever
    // the material holds.
    mat->SetFloat(kProgress, kEmpty);
    mat->SetColor("_Color0", liquidColor);
    mat->SetColor("_Color1", liquidColor);
  }
  if (SandboxSlot* tap = waterSlot.Get()) _clickId = tap->onClick().AddListener([this] { ClickWater(); });
  // A restored "on" filled the basin before the material was taken.
  if (_isOpen) SetProgress(maxProgress);
}

// The three tweens and the click listener capture `this`, so they have to end with the chair. An
// id of -1 means no listener was added.
void CustomActionShampooChair::OnDestroy() {
  _level.Kill();
  _drainWait.Kill();
  _seating.Kill();
  if (SandboxSlot* tap = waterSlot.Get(); tap && _clickId >= 0) tap->onClick().RemoveListener(_clickId);
}

// Without a material the basin counts as empty, which also gives the level tween a valid starting
// value.
float CustomActionShampooChair::liquidProgress() const {
  const engine::Material* mat = _liquidMat.Get();
  return mat ? mat->GetFloat(kProgress) : kEmpty;
}

void CustomActionShampooChair::SetProgress(float value) {
  if (engine::Material* mat = _liquidMat.Get()) mat->SetFloat(kProgress, value);
}

// ---- The tap ----------------------------------------------------------------------------------

void CustomActionShampooChair::ClickWater() {
  // The flag flips first because `ShowTap` and `CheckLiquid` both read the new value.
  _isOpen = !_isOpen;
  ShowTap();
  if (_isOpen) {
    // The spray needs a doll in a seat; with the chair free, the tap only fills the basin.
    if (SandboxObject* doll = SeatedDoll()) {
      ChangeWetHair(SalonKit::ClothOf(doll));
      DropAtChair(SalonKit::HairRollSlot(doll));
      Spray(true);
    }
  } else {
    Spray(false);
  }
  CheckLiquid();
}

void CustomActionShampooChair::ShowTap() {
  if (engine::GameObject* on = stopcockGO.Get()) on->SetActive(_isOpen);
  if (engine::GameObject* off = emptyGO.Get()) off->SetActive(!_isOpen);
}

void CustomActionShampooChair::Spray(bool on) {
  PlayLooped(ps.Get(), on);
  PlayLooped(ps2.Get(), on);
}

// Both pending tweens are killed first, so opening the tap during the four-second wait cancels the
// drain. After closing, the basin is empty 4 + 2 = 6 seconds later.
void CustomActionShampooChair::CheckLiquid() {
  _level.Kill();
  _drainWait.Kill();
  if (_isOpen) {
    LevelTo(maxProgress, kFillSeconds);
    return;
  }
  _drainWait = Function::DelayCall(kEmptyWait, [this] { LevelTo(kEmpty, kEmptySeconds); });
}

// The tween starts from the current level and its duration is fixed: reopening at 0.4 takes the
// full 3 seconds to reach 0.74, just as a fill from 0.05 does.
void CustomActionShampooChair::LevelTo(float target, float seconds) {
  _level.Kill();
  _level = engine::Tweens::To<float>([this] { return liquidProgress(); }, [this](const float& v) { SetProgress(v); }, target,
                                     seconds);
}

void CustomActionShampooChair::ChangeMatData(const std::string& property, float target, const std::string& tweenId,
                                             float seconds, engine::Material* material) {
  if (material == nullptr) return;
  engine::Ref<engine::Material> mat(material);
  engine::Tween tween = engine::Tweens::To<float>([mat, property] { return mat ? mat->GetFloat(property) : 0.0f; },
                                                  [mat, property](const float& v) {
                                                    if (mat) mat->SetFloat(property, v);
                                                  },
                                                  target, seconds);
  tween.SetId(tweenId);
  // The same callback serves completion and kill, and the level check tells them apart: a tween to
  // 0.05 killed at 0.3 reports nothing, one that got down to 0.05 calls `onEmpty`.
  if (target <= kEmpty) {
    auto empty = [this, mat, property] {
      if (mat && mat->GetFloat(property) <= kEmpty && onEmpty) onEmpty();
    };
    tween.OnComplete(empty).OnKill(empty);
  } else if (onNotEmpty) {
    onNotEmpty();
  }
}

// ---- Seats ------------------------------------------------------------------------------------

bool CustomActionShampooChair::IsSeat(const SandboxSlot* slot) const {
  return slot != nullptr && (slot == childSlot.Get() || slot == adultSlot.Get());
}

// One result is enough because a seated doll switches the other seat off.
SandboxObject* CustomActionShampooChair::SeatedDoll() const {
  for (SandboxSlot* seat : {childSlot.Get(), adultSlot.Get()})
    if (seat && !seat->objects().empty()) return seat->objects().front().Get();
  return nullptr;
}

void CustomActionShampooChair::StartCustomActionAfterPlace(SandboxSlot* receiver, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  // Both hooks test the same conditions, so what is switched here for a doll is switched back when
  // she leaves.
  if (!IsSeat(receiver) || giver == nullptr || giver->variety() != "Adult") return;
  if (_isOpen) Spray(true);
  SandboxSlot* other = receiver == childSlot.Get() ? adultSlot.Get() : childSlot.Get();
  if (other) other->gameObject()->SetActive(false);
  engine::Ref<SandboxObject> doll(giver);
  _seating.Kill();
  // A new placement replaces a waiting one. The doll is held by reference and checked again in
  // `Seat`, since she may be gone when the delay ends.
  _seating = Function::DelayCall(kSeatDelay, [this, doll] { Seat(doll); });
}

void CustomActionShampooChair::Seat(engine::Ref<SandboxObject> held) {
  SandboxObject* doll = held.Get();
  if (doll == nullptr) return;
  if (SandboxSlot* main = doll->mainSlot())
    if (auto* animator = main->gameObject()->GetComponent<engine::Animator>())
      animator->SetInteger(AnimatorHashIDs::instance()->bodyInt, 0);
  Fall(doll);
  // The tap is read after the delay, so a click made in between counts. With the water off she
  // keeps her roller and dry hair.
  if (!_isOpen) return;
  DropAtChair(SalonKit::HairRollSlot(doll));
  DropAtChair(SalonKit::HeadWearSlot(doll));
  if (ClothDeployer* cloth = SalonKit::ClothOf(doll)) ChangeWetHair(cloth);
}

// Makes the doll let go of what she holds, and of worn wings and head wear, before she lies down.
// Other worn things stay on.
void CustomActionShampooChair::Fall(SandboxObject* doll) {
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  const engine::Vector3 from = doll->transform()->Position();
  for (const engine::Ref<SandboxSlot>& held : doll->slots()) {
    SandboxSlot* slot = held.Get();
    if (slot == nullptr || slot->objects().empty()) continue;
    const auto tag = slot->slotTag();
    if (tag != SandboxSlot::SlotTag::Hand && tag != SandboxSlot::SlotTag::Wearable) continue;
    // This has to be a copy, because `RemoveObject` below changes the slot's own list during the
    // loop.
    const std::vector<engine::Ref<SandboxObject>> objects = slot->objects();
    for (const engine::Ref<SandboxObject>& ref : objects) {
      SandboxObject* obj = ref.Get();
      if (obj == nullptr) continue;
      if (tag == SandboxSlot::SlotTag::Wearable) {
        // "Wings003" becomes "Wings" and falls; a variety of another kind is skipped. Held objects
        // are not tested this way.
        const std::string kind = VarietyKind(obj->variety());
        if (kind != "Wings" && kind != "HeadWear") continue;
      }
      // The first type with a behaviour for this slot and object decides, and the `break` keeps
      // the object from being removed twice. With no match it stays where it is.
      for (Sandbox::BehaviourType type : Sandbox::SandboxBehaviourTypes::StartSleep) {
        Sandbox::SandboxBehaviour* behaviour = Sandbox::SandboxBehaviourManager::GetBehaviour(type, slot, obj);
        if (behaviour == nullptr) continue;
        slot->RemoveObject(obj, world ? world->transform() : nullptr);
        // The object gets back its initial rotation and its x and y scale, as it may have been
        // changed to fit the doll; z keeps its present value.
        obj->transform()->SetLocalEulerAngles({0, 0, obj->initialLocalEulerAngles()});
        const engine::Vector2 scale = obj->initialLocalScale();
        obj->transform()->SetLocalScale({scale.x, scale.y, obj->transform()->LocalScale().z});
        if (behaviour->status() != Sandbox::BehaviourStatus::Ended) behaviour->End();
        Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(obj, {from.x, from.y});
        break;
      }
    }
  }
}

void CustomActionShampooChair::DropAtChair(SandboxSlot* slot) {
  const engine::Vector3 at = transform()->Position();
  SalonKit::TakeOffAndDrop(slot, {at.x, at.y});
}

// Only the spray stops when the doll leaves. The tap stays as it was, so an open one keeps the
// basin full and sprays again for the next doll.
void CustomActionShampooChair::EndCustomActionAfterPlace(SandboxSlot* receiver, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  if (!IsSeat(receiver) || giver == nullptr || giver->variety() != "Adult") return;
  if (SandboxSlot* main = giver->mainSlot())
    if (auto* generator = main->gameObject()->GetComponent<DeployersGenerator>())
      if (auto* body = dynamic_cast<AnimatorDeployer*>(generator->AnimatorDeployer())) body->SetLieState(false);
  SandboxSlot* other = receiver == childSlot.Get() ? adultSlot.Get() : childSlot.Get();
  if (other) other->gameObject()->SetActive(true);
  if (_isOpen) Spray(false);
}

// ---- Wet hair ---------------------------------------------------------------------------------

void CustomActionShampooChair::ChangeWetHair(ClothDeployer* cloth) {
  if (cloth == nullptr) return;
  // The sign is dropped, so -96 is treated as style 96; 0 is left alone.
  const int h = std::abs(cloth->HairIndex());
  if (h == 0) return;
  const HairstyleTemplate* row = HairstyleTemplateByte::Instance().Tem(HairstyleTemplate::Key(h));
  const std::string kind = row ? row->variaty : std::string();
  // The wet styles are matched by index first, so hair that is already wet keeps its length
  // whatever its table row says. A kind that is neither short nor long keeps its style.
  if (h == kShortWetHair || kind == "Shair")
    cloth->ChangeHair(kShortWetHair, true);
  else if (h == kLongWetHair || kind == "Lhair")
    cloth->ChangeHair(kLongWetHair, true);
  // The colour comes after the style change so that it is applied to the new hair.
  if (cloth->HairMatIndex() != 0) cloth->ChangeMultiHairColor(cloth->HairMatIndex(), true);
}

// ---- Saving -----------------------------------------------------------------------------------

std::string CustomActionShampooChair::SaveKey() const {
  // The key contains the tap object's name, so renaming that object orphans saved states. A tap
  // named "Tap" gives "Tap_LiquidState_CustomActionShampooChair".
  const SandboxSlot* tap = waterSlot.Get();
  return (tap ? tap->gameObject()->Name() : std::string()) + "_LiquidState_" + kTypeName;
}

void CustomActionShampooChair::Serialize() {
  SandboxSlot* tap = waterSlot.Get();
  if (SandboxObject* own = tap ? tap->sandboxObject() : nullptr)
    Sandbox::Extensions::UpdateExtraData(own->objectSerializeInfo(), SaveKey(), _isOpen);
}

void CustomActionShampooChair::Deserialize() {
  SandboxSlot* tap = waterSlot.Get();
  SandboxObject* own = tap ? tap->sandboxObject() : nullptr;
  bool saved = false;
  // With no saved entry the chair keeps its present state.
  if (own == nullptr || !Sandbox::Extensions::GetExtraData(own->objectSerializeInfo(), SaveKey(), saved)) return;
  _isOpen = saved;
  // A restored basin is full at once, without the fill tween. Before `Start` there is no material
  // and this does nothing, which is why `Start` sets the level again.
  if (_isOpen) SetProgress(maxProgress);
  ShowTap();
}

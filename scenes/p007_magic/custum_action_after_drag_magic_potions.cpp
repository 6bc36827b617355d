/*
 * Turns a bottle's touch into an effect: a sparkle on a pet, or on a doll's head a change chosen
 * by the bottle's object name. OnDoll either switches the doll's skeleton or plays a sound, sets
 * the ugly sprites and replaces the look effect under MagicPotionParticle. The drag hooks take the
 * bottle's cap off and put it back, and the end of a drag clears _receivers, the names of the
 * dolls already reported. EffectPath serves both OnDoll and GetRequiredAssets, so the look effects
 * played and those listed can't drift apart.
 */
#include "scenes/p007_magic/custum_action_after_drag_magic_potions.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "sandbox/behaviours/characters/i_doll_wear_parts.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/p007_magic/magic_skin.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;
using State = CustumActionAfterDragMagicPotions::ParticalState;

namespace {

constexpr const char* kPotionVariety = "MagicPotions";
// A look effect is given three minutes on the doll.
constexpr float kEffectSeconds = 180.0f;

void ShowChild(engine::Transform* parent, const char* name, bool shown) {
  if (engine::Transform* child = TransformUtility::GetChildByName(parent, name)) child->gameObject()->SetActive(shown);
}

}  // namespace

const char* CustumActionAfterDragMagicPotions::StateName(ParticalState state) {
  switch (state) {
    case State::BeBeautiful001: return "BeBeautiful001";
    case State::BeBeautiful002: return "BeBeautiful002";
    case State::BeUgly001: return "BeUgly001";
    case State::BeUgly002: return "BeUgly002";
    case State::None: break;
  }
  return "None";
}

// BeUgly001 gives "Particles/Prefabs/P007Magic/P007_BeUgly001.prefab". None would name a path as
// well, so OnDoll returns before asking for it.
std::string CustumActionAfterDragMagicPotions::EffectPath(ParticalState state) {
  return std::string("Particles/Prefabs/P007Magic/P007_") + StateName(state) + ".prefab";
}

void CustumActionAfterDragMagicPotions::StartCustomActionDrag(SandboxSlot*, SandboxObject*, Sandbox::SandboxBehaviour*) {
  if (engine::GameObject* cap = bottleCapGO.Get()) cap->SetActive(false);
}

void CustumActionAfterDragMagicPotions::EndCustomActionDrag(SandboxSlot*, SandboxObject*, Sandbox::SandboxBehaviour*) {
  if (engine::GameObject* cap = bottleCapGO.Get()) cap->SetActive(true);
  // The next drag may report the same dolls again.
  _receivers.clear();
}

void CustumActionAfterDragMagicPotions::EnterCustomActionContact(SandboxSlot* receiver, SandboxObject* giver,
                                                                 Sandbox::SandboxBehaviour*) {
  if (receiver == nullptr || giver == nullptr) return;
  SandboxObject* target = receiver->sandboxObject();
  // A pet reacts on whichever slot is touched and whatever the giver's variety; a doll needs its
  // head slot and a giver of the potion variety.
  if (target != nullptr && target->variety() == "Pet") {
    OnPet(target, giver);
    return;
  }
  if (receiver->gameObject()->Name() == MagicSkin::kHeadSlot && giver->variety() == kPotionVariety) OnDoll(receiver, giver);
}

void CustumActionAfterDragMagicPotions::OnDoll(SandboxSlot* receiver, SandboxObject* bottle) {
  SandboxObject* doll = receiver->sandboxObject();
  if (doll == nullptr) return;
  // Dolls are told apart by object name, so two with the same name count as one in the report.
  if (std::find(_receivers.begin(), _receivers.end(), doll->Name()) == _receivers.end()) {
    _receivers.push_back(doll->Name());
    ToyKit::TrackInteract(*this, bottle, doll->path());
  }
  const SandboxSlot* main = doll->mainSlot();
  Sandbox::ISkeletonChanger* changer = main ? main->gameObject()->GetComponent<Sandbox::ISkeletonChanger>() : nullptr;
  engine::Transform* effects = TransformUtility::GetChildByNameRecursively(doll->transform(), "MagicPotionParticle");
  engine::Transform* sounds = effects ? TransformUtility::GetChildByName(effects, "Sounds") : nullptr;
  engine::Transform* ugly = TransformUtility::GetChildByNameRecursively(doll->transform(), "MagicPotionParticle2");

  const std::string& name = bottle->Name();
  // Bottles 003, 006, 007 and 008, and names not listed below, leave this at None, so the look
  // effect already on the doll stays.
  State state = State::None;
  if (name == "MagicPotions_P007_001") {
    SoundManager::PlaySound(flySoundEventName, sounds);
    // The two ugly sprites add up: bottle 001 followed by 002 shows both, until 004 or 005 hides
    // both.
    ShowChild(ugly, "Sprite1", true);
    state = State::BeUgly001;
  } else if (name == "MagicPotions_P007_002") {
    SoundManager::PlaySound(disfigureSoundEventName, sounds);
    ShowChild(ugly, "Sprite2", true);
    state = State::BeUgly002;
  } else if (name == "MagicPotions_P007_003") {
    // Bottles come in opposite pairs: 003 passes true and 007 false here, as 006 and 008 do for
    // the mermaid. A doll without a changer is left as it is.
    if (changer) changer->ChangeAdult(true, true);
  } else if (name == "MagicPotions_P007_004" || name == "MagicPotions_P007_005") {
    SoundManager::PlaySound(magictransformSoundEventName, sounds);
    ShowChild(ugly, "Sprite1", false);
    ShowChild(ugly, "Sprite2", false);
    state = name == "MagicPotions_P007_004" ? State::BeBeautiful001 : State::BeBeautiful002;
  } else if (name == "MagicPotions_P007_006") {
    if (changer) changer->ChangeMermaid(true, true);
  } else if (name == "MagicPotions_P007_007") {
    if (changer) changer->ChangeAdult(false, true);
  } else if (name == "MagicPotions_P007_008") {
    if (changer) changer->ChangeMermaid(false, true);
  }
  if (state == State::None || effects == nullptr) return;
  // One look effect at a time.
  for (engine::Transform* old : TransformUtility::GetChildren(effects)) engine::Object::Destroy(old->gameObject());
  engine::GameObject* effect = Function::PlayParticleOnSandObject(EffectPath(state), effects, 999, kEffectSeconds, true);
  // The effect is made under the effects node but moved onto the face; without a FacePainting
  // child it stays where it was made.
  engine::Transform* face = TransformUtility::GetChildByNameRecursively(doll->transform(), "FacePainting");
  if (effect != nullptr && face != nullptr) effect->transform()->SetPosition(face->Position());
}

void CustumActionAfterDragMagicPotions::OnPet(SandboxObject* pet, SandboxObject* bottle) {
  // Unlike a doll, a pet is reported at each touch, even when it has no effects node and so shows
  // no sparkle.
  ToyKit::TrackInteract(*this, bottle, pet->path());
  const SandboxSlot* main = pet->mainSlot();
  engine::Transform* on = main ? main->transform()->Find("ItemsOnBody/effects") : nullptr;
  if (on == nullptr) return;
  if (engine::GameObject* sparkle = Function::PlayParticleOnSandObject(kPetSparkle, on, 999, 0.0f, true))
    sparkle->transform()->SetPosition(on->Position());
}

void CustumActionAfterDragMagicPotions::GetRequiredAssets(std::vector<std::string>& assets) {
  // None is left out, as it stands for no effect.
  for (State s : {State::BeBeautiful001, State::BeBeautiful002, State::BeUgly001, State::BeUgly002})
    assets.push_back(EffectPath(s));
}

/*
 * Turns sandbox callbacks into visible and audible reactions of the garden's toys. Place and sit
 * hooks drive the rack, the stove and the swing, a switch's event drives the grass, and named
 * messages drive the music box and also the stove. Grass and stove look up their slots in Start
 * and test them before use, so a template without one loses just the reaction that needs it. Where
 * an end hook checks what is left in a slot, it leaves the departing object out of the count.
 */
#include "scenes/p004_garden/small_toys.h"

#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/tween/tween_shortcuts.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "sandbox/sandbox_behaviour.h"
#include "scenes/shared/carried_objects.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"

namespace P004 {

namespace {

constexpr int kMusicParticleSortGroup = 100;

// The ending behaviour had been started (a mere hover ends without having started).
bool HadStarted(const Sandbox::SandboxBehaviour* behaviour) {
  // A null behaviour counts as not started, so an end hook that gets none leaves the rack's lock
  // and the swing's look as they are.
  return behaviour != nullptr && behaviour->lastStatus() == Sandbox::BehaviourStatus::Started;
}

// The name of the switch's chosen child.
std::string ShownChild(const Sandbox::SwitchActiveChild* sw) {
  // A null switch or an index outside the children, such as -1 or 2 with two children, gives an
  // empty name. That equals neither "Open" nor "Close", so the swing then stays as it is.
  if (sw == nullptr) return {};
  engine::Transform* t = sw->transform();
  const int i = sw->currentIndex;
  return i >= 0 && i < t->ChildCount() ? t->GetChild(i)->gameObject()->Name() : std::string();
}

}  // namespace

// ---- The floating rack ----------------------------------------------------------------------------

void CustomActionAfterPlaceFloatingRack::StartCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                                     Sandbox::SandboxBehaviour*) {
  if (giver == nullptr) return;
  CarriedObjects::CastOff(*giver);
  // The lock is entered under this component, so the end hook must remove it with the same
  // pointer; locks added by others are untouched.
  giver->interactiveLockers().Add(this);
}

void CustomActionAfterPlaceFloatingRack::EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                                   Sandbox::SandboxBehaviour* behaviour) {
  if (giver == nullptr || !HadStarted(behaviour)) return;
  giver->interactiveLockers().Remove(this);
}

// ---- The hiding grass -----------------------------------------------------------------------------

void CustomActionInteractiveGrass::Start() {
  for (GrassInfo& info : grassInfos) {
    // Both places are read once, before any move. The close point's local position is later given
    // to the tuft as its own, so the two need the same parent space for the tuft to land on the
    // point.
    if (info.grass) info.openPosition = info.grass->transform()->LocalPosition();
    if (info.closePoint) info.closePosition = info.closePoint->LocalPosition();
  }
  if (engine::Transform* container = TransformUtility::GetChildByNameRecursively(transform(), "Container"))
    _slot = container->GetComponent<Sandbox::SandboxSlot>();
  if (swithcer) {
    // The handler captures a Ref and tests it at each call, so a switch event that finds it empty
    // does nothing.
    engine::Ref<CustomActionInteractiveGrass> self = this;
    swithcer->onSwitch.Add([self](int32_t index) {
      if (self) self->OnSwitch(index);
    });
  }
}

void CustomActionInteractiveGrass::OnSwitch(int32_t index) {
  Sandbox::SwitchActiveChild* sw = swithcer.Get();
  engine::Transform* looks = sw ? sw->transform() : nullptr;
  // Only a valid index whose child is named "Open" opens the grass; any other index, or a missing
  // switch, closes it.
  const bool open = looks && index >= 0 && index < looks->ChildCount() && looks->GetChild(index)->gameObject()->Name() == "Open";
  for (const GrassInfo& info : grassInfos) {
    engine::GameObject* tuft = info.grass.Get();
    if (tuft == nullptr) continue;
    // The target comes from the stored places, not from where the tuft is now, because a quick
    // second switch can catch it halfway through an earlier move.
    engine::DOLocalMove(tuft->transform(), open ? info.openPosition : info.closePosition, kMoveSeconds);
    if (auto* animator = tuft->GetComponent<engine::Animator>()) animator->SetTrigger(kTrigger);
  }
  if (Sandbox::SandboxSlot* hidden = _slot.Get()) {
    // The slot is locked or freed at once, without waiting for the tufts to arrive.
    if (open)
      hidden->interactiveLockers().Remove(this);
    else
      hidden->interactiveLockers().Add(this);
  }
}

// ---- The music box --------------------------------------------------------------------------------

void CustomActionMusicBox::Play(const std::string& path) {
  // The old effect goes first, since the Ref can hold just one and the earlier object could no
  // longer be reached to destroy it.
  StopParticle();
  engine::Transform* point = TransformUtility::GetChildByNameRecursively(transform(), "ParticlePoint");
  _lastParticleObject = Function::PlayParticleOnSandObject(path, point ? point : transform(), kMusicParticleSortGroup, 0.0f, false);
}

void CustomActionMusicBox::StopParticle() {
  if (engine::GameObject* current = _lastParticleObject.Get()) engine::Object::Destroy(current);
  // Clearing the Ref makes a second stop do nothing.
  _lastParticleObject = {};
}

void CustomActionMusicBox::GetRequiredAssets(std::vector<std::string>& assets) {
  assets.push_back(par1);
  assets.push_back(par2);
}

bool CustomActionMusicBox::ReceiveMessage(std::string_view methodName, const std::any&) {
  if (methodName == "PlayParticle1") {
    PlayParticle1();
  } else if (methodName == "PlayParticle2") {
    PlayParticle2();
  } else if (methodName == "StopParticle") {
    StopParticle();
  } else {
    return false;
  }
  return true;
}

void CustomActionMusicBox::OnDisable() {
  engine::Transform* sounds = TransformUtility::GetChildByName(transform(), "Sounds");
  if (sounds == nullptr) return;
  // Counting down keeps the remaining indices valid even if a destroyed child leaves the list at
  // once.
  for (int i = sounds->ChildCount() - 1; i >= 0; --i) engine::Object::Destroy(sounds->GetChild(i)->gameObject());
}

// ---- The stove ------------------------------------------------------------------------------------

void CustomActionStove::Start() {
  _sandboxObject = GetComponentInParent<Sandbox::SandboxObject>();
  // Without a sandbox object the slots stay null and isOn stays false, so placing food does
  // nothing.
  if (!_sandboxObject) return;
  _lightSlot = _sandboxObject->FindSlot("Light");
  _container = _sandboxObject->FindSlot("Container");
  if (_lightSlot) _lightOnTF = TransformUtility::GetChildByName(_lightSlot->transform(), "On");
}

bool CustomActionStove::isOn() const { return _lightOnTF && _lightOnTF->gameObject()->ActiveSelf(); }

void CustomActionStove::Steam(bool shown) {
  if (steamParTF) steamParTF->gameObject()->SetActive(shown);
}

void CustomActionStove::Sizzle() {
  if (!soundEventName.empty()) SoundManager::PlaySound(soundEventName, engine::Ref<engine::Transform>(soundsTF ? soundsTF.Get() : transform()));
}

void CustomActionStove::StartCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) {
  if (!isOn()) return;
  // The new food must already be listed here. The first one makes the size 1 and starts the steam;
  // a second makes it 2 and only sizzles.
  if (_container && _container->objects().size() == 1) Steam(true);
  Sizzle();
}

// With two foods on a lit stove, the first to leave finds one other and the steam stays; the last
// finds none and the steam stops.
void CustomActionStove::EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  // The slot may still list the leaving food when its end hook runs.
  if (isOn() && _container && _container->ObjectCountExcept(giver) == 0) Steam(false);
}

void CustomActionStove::PlayBarbecueSound() {
  if (_container && !_container->objects().empty()) Sizzle();
}

// Covers food that was already there when the light changed, which the place hooks do not see.
// Switching on over an empty container shows nothing.
void CustomActionStove::ChangeSteamParticle(bool on) {
  if (on) {
    if (_container && !_container->objects().empty()) Steam(true);
  } else if (steamParTF && steamParTF->gameObject()->ActiveSelf()) {
    Steam(false);
  }
}

bool CustomActionStove::ReceiveMessage(std::string_view methodName, const std::any& value) {
  if (methodName == "PlayBarbecueSound") {
    PlayBarbecueSound();
    return true;
  }
  if (methodName == "ChangeSteamParticle") {
    // The pointer form of any_cast gives null for another type, even an int, instead of throwing.
    const bool* on = std::any_cast<bool>(&value);
    if (on == nullptr) {
      engine::Log::Error("CustomActionStove", "ChangeSteamParticle needs a bool");
      return true;
    }
    ChangeSteamParticle(*on);
    return true;
  }
  return false;
}

// ---- The swing ------------------------------------------------------------------------------------

std::string CustomActionSwing::Look() const { return ShownChild(switcher.Get()); }

bool CustomActionSwing::IsSwingSlot(const Sandbox::SandboxSlot* slot) const {
  if (slot == nullptr) return false;
  const std::string& name = slot->gameObject()->Name();
  return name == kContainer || name == kHumanContainer;
}

void CustomActionSwing::Begin(Sandbox::SandboxSlot* receiver) {
  // Switch takes no target, so the look is checked first: a second arrival on an open swing must
  // not switch it again.
  if (!IsSwingSlot(receiver) || !switcher || Look() != "Close") return;
  switcher->Switch();
}

void CustomActionSwing::Finish(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver, Sandbox::SandboxBehaviour* behaviour) {
  if (!IsSwingSlot(receiver) || !HadStarted(behaviour) || !switcher || Look() != "Open") return;
  Sandbox::SandboxObject* swing = receiver->sandboxObject();
  // Both slots must be empty apart from the leaving one. If a toy goes while somebody still sits,
  // the count there is 1 and the swing stays open. A slot that is not found counts as empty.
  for (const char* name : {kContainer, kHumanContainer}) {
    Sandbox::SandboxSlot* slot = swing ? swing->FindSlot(name) : nullptr;
    // The slot may still list the leaving one when its end hook runs.
    if (slot != nullptr && slot->ObjectCountExcept(giver) > 0) return;
  }
  switcher->Switch();
}

}  // namespace P004

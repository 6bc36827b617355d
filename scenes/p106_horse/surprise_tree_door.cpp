/*
 * Runs the tree's door, the key that unlocks it and the sparkle of the duct. The key's contact
 * hook finds the doors under the tree and calls Unlock, which clears isLocked; from then on
 * OnClickDoor toggles isOpened. Both paths bring the animator, the door's outline, the room's
 * collider and the sound into line with the flags before saving. The animator's current state also
 * feeds back, since OnClickDoor reads it to decide whether a click counts. The duct keeps its
 * memory in device preferences, apart from the tree's save.
 */
#include "scenes/p106_horse/surprise_tree_door.h"

#include "engine/core/prefs.h"
#include "sandbox/sandbox_behaviour.h"
#include "scenes/p106_horse/stable_kit.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_object_system.h"

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

namespace {

bool IsStableKey(const SandboxObject* obj) { return obj && obj->variety() == "Key" && obj->subvariety() == "P106"; }

}  // namespace

// ---- The door --------------------------------------------------------------------------------------

void CustomActionAfterClickTreeDoor::Awake() {
  if (SandboxSlot* door = slot.Get()) _clickId = door->onClick().AddListener([this] { OnClickDoor(); });
}

// The listener captures this and has to go before the door does; -1 means that none was added.
void CustomActionAfterClickTreeDoor::OnDestroy() {
  if (SandboxSlot* door = slot.Get(); door && _clickId >= 0) door->onClick().RemoveListener(_clickId);
}

std::string CustomActionAfterClickTreeDoor::Key(const char* suffix) const {
  return ToyKit::MainSlotKey(obj.Get(), kTypeName, suffix);
}

// Gives an empty string when there is no animator or it is in none of the four named states, which
// OnClickDoor takes as a door still moving.
std::string CustomActionAfterClickTreeDoor::CurrentState() const {
  const engine::Animator* door = animator.Get();
  if (door == nullptr) return {};
  const engine::AnimatorStateInfo info = door->GetCurrentAnimatorStateInfo(0);
  for (const std::string* name : {&openAniName, &openAni2Name, &idleAniName, &startAniName})
    if (info.IsName(*name)) return *name;
  return {};
}

// Copies a template outline onto the door's own collider, and leaves the old outline in place if
// either is missing.
void CustomActionAfterClickTreeDoor::ShapeDoor(bool open) {
  engine::PolygonCollider2D* door = doorCol.Get();
  const engine::PolygonCollider2D* shape = open ? openCol.Get() : closeCol.Get();
  if (door == nullptr || shape == nullptr) return;
  door->SetOffset(shape->offset());
  door->SetPoints(shape->points());
}

void CustomActionAfterClickTreeDoor::EnableRoom(bool enabled) {
  if (engine::BoxCollider2D* room = containerCol2d.Get()) room->SetEnabled(enabled);
}

void CustomActionAfterClickTreeDoor::Save() {
  SandboxObject* tree = obj.Get();
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  if (tree && system) system->SerializeObjectAndBehaviour(*tree, false, false, true);
}

bool CustomActionAfterClickTreeDoor::Unlock(SandboxObject* key) {
  // Touching the tree again with the key ends here, so the sound, the save and the report happen
  // once per unlocking.
  if (isOpened || !isLocked) return false;
  isLocked = false;
  isOpened = true;
  if (engine::Animator* door = animator.Get()) {
    // A click on a locked door fires the same trigger, so this parameter is what lets the animator
    // tell the two apart.
    door->SetBool("isLocked", false);
    door->SetTrigger(clickTrigger);
  }
  EnableRoom(true);
  ShapeDoor(true);
  SoundManager::PlaySound(openSound, soundsTf);
  // Serialize reads the flags, so they have to be set before this.
  Save();
  StableKit::Track(*this, "interact", 2, {key, obj.Get()});
  return true;
}

void CustomActionAfterClickTreeDoor::OnClickDoor() {
  const std::string state = CurrentState();
  if (isLocked) {
    // The locked door only rattles.
    if (state == startAniName && animator) animator->SetTrigger(clickTrigger);
    return;
  }
  // A door still moving ignores the click.
  const bool settled = isOpened ? (state == openAniName || state == openAni2Name) : state == idleAniName;
  if (!settled) return;
  isOpened = !isOpened;
  if (animator) animator->SetTrigger(clickTrigger);
  SoundManager::PlaySound(isOpened ? openSound : closeSound, soundsTf);
  ShapeDoor(isOpened);
  EnableRoom(isOpened);
  Save();
}

void CustomActionAfterClickTreeDoor::Serialize() {
  SandboxObject* tree = obj.Get();
  if (tree == nullptr) return;
  Sandbox::Extensions::UpdateExtraData(tree->objectSerializeInfo(), Key("_isOpen"), isOpened);
  Sandbox::Extensions::UpdateExtraData(tree->objectSerializeInfo(), Key("_isLocked"), isLocked);
}

// Each value is optional. Without "_isOpen" the method ends early and leaves the door's outline
// and animation untouched.
void CustomActionAfterClickTreeDoor::Deserialize() {
  SandboxObject* tree = obj.Get();
  if (tree == nullptr) return;
  bool value = false;
  if (Sandbox::Extensions::GetExtraData(tree->objectSerializeInfo(), Key("_isLocked"), value)) {
    isLocked = value;
    if (!isLocked) EnableRoom(true);
  }
  if (!Sandbox::Extensions::GetExtraData(tree->objectSerializeInfo(), Key("_isOpen"), value)) return;
  isOpened = value;
  ShapeDoor(isOpened);
  if (engine::Animator* door = animator.Get())
    door->Play(isOpened ? openAniName : isLocked ? startAniName : idleAniName, 0);
  // This has the last word on the room: a door saved as unlocked but closed had it enabled above
  // and gets it disabled here.
  EnableRoom(isOpened);
}

// ---- The key -----------------------------------------------------------------------------------------

void CustomActionAfterContactKey::EnterCustomActionContact(SandboxSlot* receiver, SandboxObject* giver,
                                                           Sandbox::SandboxBehaviour*) {
  SandboxObject* tree = receiver ? receiver->sandboxObject() : nullptr;
  // The unlocking happens on touch, before the key is let go. Other objects and other trees'
  // varieties are ignored.
  if (tree == nullptr || tree->variety() != "SurpriseTree" || !IsStableKey(giver)) return;
  // Each door under the tree is offered the key, and Unlock itself turns away those already
  // unlocked.
  for (CustomActionAfterClickTreeDoor* door : tree->gameObject()->GetComponentsInChildren<CustomActionAfterClickTreeDoor>(true))
    door->Unlock(giver);
}

void CustomActionAfterContactKey::StartCustomActionContact(SandboxSlot* receiver, SandboxObject* giver,
                                                           Sandbox::SandboxBehaviour* behaviour) {
  ToyKit::DropUnlessAshbin(receiver, giver, behaviour);
}

// ---- The duct ----------------------------------------------------------------------------------------

void CustomActionAfterPlaceVentilationDuct::StartCustomActionAfterPlace(SandboxSlot*, SandboxObject* giver,
                                                                        Sandbox::SandboxBehaviour*) {
  if (!IsStableKey(giver)) return;
  // The preference reads 0 until a key has been taken out, so the sparkle shows. After that it is
  // 1, and a key put back into a duct no longer sparkles.
  if (engine::GameObject* sparkle = par.Get()) sparkle->SetActive(engine::Prefs::GetInt(kFirstTookKey, 0) == 0);
}

void CustomActionAfterPlaceVentilationDuct::EndCustomActionAfterPlace(SandboxSlot*, SandboxObject* giver,
                                                                      Sandbox::SandboxBehaviour*) {
  if (!IsStableKey(giver)) return;
  if (engine::GameObject* sparkle = par.Get()) sparkle->SetActive(false);
  // Written only when the stable key leaves, so taking other objects out does not use up the hint.
  engine::Prefs::SetInt(kFirstTookKey, 1);
}

// ---- The door's look -----------------------------------------------------------------------------------

void TreeDoorLookBehaviour::OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo&, int) {
  // Runs each time the animator enters a state carrying this behaviour. Only direct children named
  // exactly "Open" or "Closed" are switched, as opposites; the others keep their state.
  engine::Transform* door = animator ? animator->transform() : nullptr;
  if (door == nullptr) return;
  for (int i = 0; i < door->ChildCount(); ++i) {
    engine::GameObject* child = door->GetChild(i)->gameObject();
    if (child->Name() == "Open") child->SetActive(open);
    if (child->Name() == "Closed") child->SetActive(!open);
  }
}

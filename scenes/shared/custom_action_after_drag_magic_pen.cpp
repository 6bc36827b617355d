/*
 * Turns a pen held on a paintable target into a change to the doodling scene. Entering a contact
 * with a mat, a painted suit or an adult's painted suit slot starts the effect and a timer, which
 * Update runs until magicTime and then hands over to ChangeScene. That routine waits under a lock,
 * describes the target in the shared doodlingSceneInfo and asks for the scene. Ending the contact
 * resets the timer, while _magicSuccess and _changing keep a spell that has begun from being
 * started twice.
 */
#include "scenes/shared/custom_action_after_drag_magic_pen.h"

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/render/sorting_group.h"
#include "flow/control_object.h"
#include "foundation/transform_utility.h"
#include "painting/doodling/doodling_data.h"
#include "painting/doodling/doodling_scene_manager.h"
#include "sandbox/sandbox_object.h"
#include "scenes/shared/painted_suit_services.h"
#include "scenes/shared/toy_kit.h"
#include "scenes/shared/wand_mat_controller.h"
#include "state/load_scene_system.h"
#include "state/sandbox_extensions.h"

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

namespace {

constexpr const char* kTag = "CustomActionAfterDragMagicPen";
constexpr int kParticleOrder = 100;

// The mat whose switching the pen pauses: the one on the target object, else the scene's.
WandMatController* MatOf(SandboxObject* target) {
  // May still be null when neither exists, so callers check the result.
  WandMatController* mat = target ? target->GetComponent<WandMatController>() : nullptr;
  return mat ? mat : WandMatController::instance.Get();
}

bool IsMat(const SandboxObject* obj) { return obj && obj->variety() == WandMatController::kVariety; }

}  // namespace

void CustomActionAfterDragMagicPen::EnterCustomActionContact(SandboxSlot* receiver, SandboxObject*,
                                                             Sandbox::SandboxBehaviour*) {
  SandboxObject* target = receiver ? receiver->sandboxObject() : nullptr;
  if (target == nullptr) return;
  const PaintedSuitServices& services = PaintedSuitServices::Current();
  if (IsMat(target)) {
    // The mat stops changing designs while the pen is on it, because FillDoodlingSceneInfo later
    // takes whichever design is active; EndCustomActionContact sets it going again.
    if (WandMatController* mat = MatOf(target)) mat->SetBeginSwitch(false);
    Cast(receiver);
  } else if (target->variety() == "Suit" && services.diyDress(target->mainSlot())) {
    Cast(receiver);
  } else if (target->variety() == "Adult" && receiver->gameObject()->Name() == "SuitDiy" &&
             services.npcDiyIndex(receiver->main())) {
    Cast(receiver);
  }
}

void CustomActionAfterDragMagicPen::Cast(SandboxSlot* receiver) {
  // Kept for ChangeScene, which needs the target long after this contact call has returned.
  _receiver = receiver;
  _castMagic = true;
  PlayParticle(receiver);
  ToyKit::PlayAtSounds(transform(), "Particle_Magic");
}

void CustomActionAfterDragMagicPen::StartCustomActionContact(SandboxSlot*, SandboxObject* giver,
                                                             Sandbox::SandboxBehaviour* behaviour) {
  // The pen is never left on its target.
  ToyKit::DropWhereItIs(giver, behaviour);
}

void CustomActionAfterDragMagicPen::EndCustomActionContact(SandboxSlot* receiver, SandboxObject*,
                                                           Sandbox::SandboxBehaviour*) {
  _castMagic = false;
  // The hold has to be unbroken: a pen lifted early starts again from zero at the next contact.
  _castDuration = 0.0f;
  // A spell cancelled for want of its record may fire again on the next contact.
  if (!_changing) _magicSuccess = false;
  StopParticle(receiver);
  SandboxObject* target = receiver ? receiver->sandboxObject() : nullptr;
  if (IsMat(target)) {
    if (WandMatController* mat = MatOf(target)) mat->SetBeginSwitch(true);
  }
  ToyKit::PlayAtSounds(transform(), "Particle_Magic_Stop");
}

void CustomActionAfterDragMagicPen::Update() {
  // _magicSuccess is set before the routine starts, so holding the pen on after magicTime does not
  // start a second one.
  if (!_castMagic || _magicSuccess) return;
  _castDuration += engine::Time::DeltaTime();
  if (_castDuration < magicTime) return;
  _magicSuccess = true;
  StartCoroutine(ChangeScene());
}

// ---- Particles ------------------------------------------------------------------------------------

void CustomActionAfterDragMagicPen::PlayParticle(SandboxSlot* receiver) {
  SandboxObject* target = receiver ? receiver->sandboxObject() : nullptr;
  // Without a root or a target no copy is made, and the loop at the end then plays whatever
  // _curPar still refers to.
  if (collisionParticleRoot && target) {
    engine::GameObject* copy = engine::Object::Instantiate(collisionParticleRoot.Get(), target->transform());
    // A copy takes over the active state of its source, so it is switched on in case the root is
    // kept inactive.
    copy->SetActive(true);
    engine::SortingGroup* group = copy->GetComponent<engine::SortingGroup>();
    if (group == nullptr) group = copy->AddComponent<engine::SortingGroup>();
    group->SetSortingOrder(kParticleOrder);
    // The effect is centred on the part being painted. If no child has that name, the copy stays
    // where it was instantiated.
    const char* place = IsMat(target) ? "Sprite" : target->variety() == "Adult" ? "SuitDiy" : "Main";
    if (engine::Transform* at = TransformUtility::GetChildByNameRecursively(target->transform(), place))
      copy->transform()->SetPosition(at->Position());
    _curPar = copy;
  }
  if (engine::GameObject* shown = _curPar.Get()) {
    // Play(false) starts one system without its children; the list already includes the nested
    // ones, inactive ones too.
    for (engine::ParticleSystem* system : shown->GetComponentsInChildren<engine::ParticleSystem>(true))
      system->Play(false);
  }
}

void CustomActionAfterDragMagicPen::StopParticle(SandboxSlot*) {
  engine::GameObject* shown = _curPar.Get();
  // Cleared first, so a second stop finds nothing and returns.
  _curPar = nullptr;
  if (shown == nullptr) return;
  for (engine::ParticleSystem* system : shown->GetComponentsInChildren<engine::ParticleSystem>(true))
    system->Stop(false);
  engine::Object::Destroy(shown);
}

void CustomActionAfterDragMagicPen::PlayParticle(engine::GameObject* root) {
  if (root == nullptr) return;
  // This pair of overloads reuses a standing effect: the root is switched on before playing and
  // off after stopping, and is never copied or destroyed.
  root->SetActive(true);
  for (engine::ParticleSystem* system : root->GetComponentsInChildren<engine::ParticleSystem>(true))
    system->Play(false);
}

void CustomActionAfterDragMagicPen::StopParticle(engine::GameObject* root) {
  if (root == nullptr) return;
  for (engine::ParticleSystem* system : root->GetComponentsInChildren<engine::ParticleSystem>(true))
    system->Stop(false);
  root->SetActive(false);
}

// ---- The spell ------------------------------------------------------------------------------------

bool CustomActionAfterDragMagicPen::FillDoodlingSceneInfo(SandboxObject* target) {
  // The record is static and shared with the scene that opens next. Fields not assigned below keep
  // what an earlier spell left in them.
  DoodlingSceneInfo& info = DoodlingSceneManager::doodlingSceneInfo;
  const PaintedSuitServices& services = PaintedSuitServices::Current();
  if (IsMat(target)) {
    SandboxSlot* main = target->mainSlot();
    engine::Transform* designs = main ? TransformUtility::GetChildByName(main->transform(), "Sprite") : nullptr;
    for (int i = 0; designs && i < designs->ChildCount(); ++i) {
      engine::Transform* design = designs->GetChild(i);
      // The first active design is taken and its name becomes the style. With none active the
      // record stays untouched and the result is still true.
      if (!design->gameObject()->ActiveSelf()) continue;
      info.enterType = 1;
      info.style = design->gameObject()->Name();
      info.index = DoodlingSceneManager::DressIndex();
      info.colorStart = 1;
      break;
    }
    return true;
  }
  std::optional<int> painted;
  int enterType = 0;
  if (target->variety() == "Suit") {
    painted = services.suitIndex(target->mainSlot());
    enterType = 2;
  } else if (target->variety() == "Adult") {
    painted = services.npcDiyIndex(target->mainSlot());
    enterType = 3;
  }
  // No painted index is not a failure: the scene opens with the record as it stands. Only an index
  // without a stored record returns false.
  if (!painted) return true;
  const DoodlingData::DoodlingDataInfo* record = DoodlingData::Instance()->GetDoodlingDataInfo(std::to_string(*painted));
  if (record == nullptr) {
    engine::Log::Warning(kTag, "no painted suit " + std::to_string(*painted) + "; the spell is cancelled");
    return false;
  }
  info.enterType = enterType;
  info.index = *painted;
  info.objectId = Sandbox::Extensions::UpdateObjectId(&target->objectSerializeInfo()).value_or("");
  // A record without a style leaves the earlier style in place.
  info.style = record->style.value_or(info.style);
  info.colorStart = 3;
  return true;
}

// Lifting the pen during the wait does not stop this routine; _changing tells
// EndCustomActionContact to leave _magicSuccess set meanwhile.
engine::Routine CustomActionAfterDragMagicPen::ChangeScene() {
  _changing = true;
  std::shared_ptr<Framework::ControlObject> lock = Framework::ControlObject::Create();
  lock->isLocked(true);
  co_await engine::WaitForSeconds{kSpellSeconds};

  // Looked up only after the wait, since the slot or its object may have gone by then. Without a
  // target the scene still opens, with the record unchanged.
  SandboxSlot* receiver = _receiver.Get();
  SandboxObject* target = receiver ? receiver->sandboxObject() : nullptr;
  const bool filled = target == nullptr || FillDoodlingSceneInfo(target);
  // The lock and _changing are released ahead of the checks below, so the early returns cannot
  // leave them set.
  lock->isLocked(false);
  _changing = false;
  // _magicSuccess stays true here, so a pen still resting on the target does not repeat the failed
  // spell; ending the contact clears it.
  if (!filled) co_return;

  LoadSceneSystem* scenes = GetSystem<LoadSceneSystem>();
  if (scenes == nullptr) {
    _magicSuccess = false;
    co_return;
  }
  // The callback may run after the scene change has destroyed the pen, so it holds a reference it
  // can test and not the bare pointer.
  engine::Ref<CustomActionAfterDragMagicPen> self = this;
  scenes->GotoScene(PageNumber::P008, WandMatController::kDoodlingEntryMode, true, {}, [self] {
    if (CustomActionAfterDragMagicPen* pen = self.Get()) pen->_magicSuccess = false;
  });
}

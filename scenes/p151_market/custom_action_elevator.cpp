/*
 * Carries a ride from one page to the next in stages. A button click runs Ride, which closes the
 * doors, waits under a control lock and asks for the page change; HandOver then rewrites the
 * riders' saved records and puts the twin's id into the static willFocusingObjectID. In the new
 * page, the elevator that bears this id finds it in CheckIfTakeElevator and plays Arrival, which
 * clears it at the end. That string is how the arriving elevator learns of the ride; while it is
 * empty, the dial just points to the current page.
 */
#include "scenes/p151_market/custom_action_elevator.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "flow/control_object.h"
#include "flow/pages/p_base.h"
#include "scene/sandbox_camera_controller.h"
#include "sound/game_sound_manager.h"
#include "state/load_scene_system.h"
#include "state/sandbox_object_system.h"
#include "state/scene_model.h"

namespace {

constexpr std::string_view kTag = "CustomActionElevator";

template <class Each>
void ForEachChild(engine::Transform* node, Each each) {
  if (node == nullptr) return;
  for (int i = 0; i < node->ChildCount(); ++i) each(node->GetChild(i));
}

}  // namespace

float CustomActionElevator::PointerAngle(const engine::Vector3& from, const engine::Vector3& to) {
  // A way of (1, 1, 0) gives 45 and (-1, 0, 0) gives 180, but (1, -1, 0) also gives 45, so marks
  // have to lie level with the pointer or above it.
  return engine::Vector3::Angle(engine::Vector3(1, 0, 0), to - from);
}

void CustomActionElevator::Start() {
  if (SceneModel* scenes = GetModel<SceneModel>()) {
    // The page numbers must be known before the buttons are wired, because the current page's
    // button is left out there. Without a SceneModel both stay None.
    _currentPageNumber = scenes->currentScene();
    _lastPageNumber = scenes->lastScene();
  }
  InitButtonsEvent();
  SwitchSelectedButton(_currentPageNumber);
  if (Sandbox::SandboxObject* own = _sandboxObj.Get()) {
    engine::Ref<CustomActionElevator> self = this;
    _recordListener = own->onUpdateSerializeInfo.Add([self] {
      if (CustomActionElevator* elevator = self.Get()) elevator->CheckIfTakeElevator();
    });
    // A page may have assigned the record before the elevator started.
    if (own->objectSerializeInfo().ObjectId) CheckIfTakeElevator();
  }
}

void CustomActionElevator::OnDestroy() {
  if (Sandbox::SandboxObject* own = _sandboxObj.Get()) own->onUpdateSerializeInfo.Remove(_recordListener);
  for (auto& [slot, listener] : _buttonListeners)
    if (Sandbox::SandboxSlot* live = slot.Get()) live->onClick().RemoveListener(listener);
  _buttonListeners.clear();
}

std::optional<PageNumber> CustomActionElevator::PageOf(engine::Transform* child) {
  const std::string& name = child->gameObject()->Name();
  if (std::optional<PageNumber> page = ParsePageNumber(name)) return page;
  // The switches of buttons and marks call this again and again, so names already reported are
  // remembered. Two children with the same unreadable name share one warning.
  if (std::find(_unnamedLogged.begin(), _unnamedLogged.end(), name) == _unnamedLogged.end()) {
    _unnamedLogged.push_back(name);
    engine::Log::Warning(kTag, "\"" + name + "\" under " + gameObject()->Name() + " names no page; skipped");
  }
  return std::nullopt;
}

void CustomActionElevator::InitButtonsEvent() {
  engine::Ref<CustomActionElevator> self = this;
  ForEachChild(_buttonsNode.Get(), [&](engine::Transform* child) {
    auto* slot = child->gameObject()->GetComponent<Sandbox::SandboxSlot>();
    // Children without a slot are no buttons; they are passed over before PageOf, so their names
    // cause no warning.
    if (slot == nullptr) return;
    std::optional<PageNumber> page = PageOf(child);
    // The button of the current floor gets no listener, so a tap on it starts no ride.
    if (!page || *page == _currentPageNumber) return;
    const PageNumber to = *page;
    const int listener = slot->onClick().AddListener([self, to] {
      if (CustomActionElevator* elevator = self.Get()) elevator->Ride(to);
    });
    _buttonListeners.emplace_back(slot, listener);
  });
}

void CustomActionElevator::SwitchSelectedButton(PageNumber page) {
  ForEachChild(_buttonsNode.Get(), [&](engine::Transform* child) {
    if (child->gameObject()->GetComponent<Sandbox::SandboxSlot>() == nullptr) return;
    const std::optional<PageNumber> named = PageOf(child);
    // Each button is set afresh, so the one selected before goes out without being remembered. A
    // page that has no button leaves them all unselected.
    const bool selected = named && *named == page;
    if (engine::Transform* on = child->Find("Selected")) on->gameObject()->SetActive(selected);
    if (engine::Transform* off = child->Find("Unselected")) off->gameObject()->SetActive(!selected);
  });
}

void CustomActionElevator::SwitchSelectedIndicator(PageNumber page, bool playAnimation) {
  engine::Transform* pointer = _pointerTrans.Get();
  engine::Transform* mark = nullptr;
  ForEachChild(_indicatorsNode.Get(), [&](engine::Transform* child) {
    // The walk cannot stop early; the null test keeps the first match.
    if (mark == nullptr && child->gameObject()->Name() == PageNumberName(page)) mark = child;
  });
  if (pointer == nullptr || mark == nullptr) {
    engine::Log::Warning(kTag, "no pointer or no floor mark for " + PageNumberName(page) + " on " + gameObject()->Name());
    return;
  }
  const float angle = PointerAngle(pointer->Position(), mark->Position());
  engine::Ref<CustomActionElevator> self = this;
  // The marks change only when the turn completes, so during an animated turn the old mark stays
  // shown for 0.2 seconds. Marks that name no page are hidden then as well.
  engine::DORotate(pointer, engine::Vector3(0, 0, angle), playAnimation ? kPointerTurnTime : 0.0f)
      .OnComplete([self, page] {
        CustomActionElevator* elevator = self.Get();
        if (elevator == nullptr) return;
        ForEachChild(elevator->_indicatorsNode.Get(), [&](engine::Transform* child) {
          const std::optional<PageNumber> named = elevator->PageOf(child);
          child->gameObject()->SetActive(named && *named == page);
        });
      });
}

void CustomActionElevator::PlayCloseDoorAnimation() {
  // Closing and opening both use track 0, so either one replaces the other if it is still playing.
  if (engine::SkeletonAnimation* doors = _skeleton.Get()) doors->SetAnimation(0, "aniClose", false);
  SoundManager::PlaySound(kCloseSound, engine::Ref<engine::Transform>(transform()));
}

void CustomActionElevator::PlayOpenDoorAnimation() {
  if (engine::SkeletonAnimation* doors = _skeleton.Get()) doors->SetAnimation(0, "aniOpen", false);
  SoundManager::PlaySound(kOpenSound, engine::Ref<engine::Transform>(transform()));
}

void CustomActionElevator::Ride(PageNumber page) {
  SwitchSelectedButton(page);
  PlayCloseDoorAnimation();
  // The callback below shares ownership of the lock, which keeps it alive through the wait.
  std::shared_ptr<Framework::ControlObject> lock = Framework::ControlObject::Create();
  lock->isLocked(true);
  engine::Ref<CustomActionElevator> self = this;
  engine::Sequence wait = engine::Tweens::Sequence();
  wait.AppendInterval(_waitTime).AppendCallback([self, lock, page] {
    // Unlocking comes before the early returns, so a destroyed elevator or a missing page system
    // cannot leave the controls locked.
    lock->isLocked(false);
    CustomActionElevator* elevator = self.Get();
    if (elevator == nullptr) return;
    LoadSceneSystem* pages = elevator->GetSystem<LoadSceneSystem>();
    ENGINE_FAIL_COND_MSG(pages == nullptr, kTag, "no page change system");
    pages->GotoScene(
        page, kEntryMode, true,
        [self, page] {
          if (CustomActionElevator* live = self.Get()) live->HandOver(page);
        },
        [self] {
          // The page's content must be downloaded first: the elevator stays.
          if (CustomActionElevator* live = self.Get()) {
            // Takes back what Ride showed: the current floor's button is selected again and the
            // doors open.
            live->SwitchSelectedButton(live->_currentPageNumber);
            live->PlayOpenDoorAnimation();
          }
        });
  });
}

void CustomActionElevator::HandOver(PageNumber page) {
  SandboxObjectSystem* objects = GetSystem<SandboxObjectSystem>();
  Sandbox::SandboxObject* own = _sandboxObj.Get();
  Sandbox::SandboxSlot* car = _container.Get();
  ENGINE_FAIL_COND_MSG(objects == nullptr || own == nullptr || car == nullptr, kTag,
                       "no object system, elevator object or car on " + gameObject()->Name());
  SandboxObjectSystem::RecordPtr twin;
  for (const SandboxObjectSystem::RecordPtr& record : objects->LoadSceneObjectSerializeDatas(PageNumberName(page), false)) {
    // Missing fields are compared as empty text. The first record that matches in both fields
    // wins, so of several like elevators in the page the first one listed is the twin.
    if (record && record->Variety.value_or("") == own->variety() && record->Subvariety.value_or("") == own->subvariety()) {
      twin = record;
      break;
    }
  }
  // Returning here leaves willFocusingObjectID untouched, so this ride announces no arrival to the
  // next page.
  if (!twin || !twin->ObjectId) {
    engine::Log::Message(kTag, "no twin elevator in " + PageNumberName(page) + "; nothing rides along");
    return;
  }
  // The twin's car is addressed by the name of this car's slot, so both slots must be named alike.
  const std::string& carName = car->gameObject()->Name();
  for (const engine::Ref<Sandbox::SandboxObject>& rider : car->objects()) {
    if (!rider) continue;
    const std::string id = rider->objectSerializeInfo().ObjectId.value_or("");
    SandboxObjectSystem::RecordPtr record = objects->DownloadData(id, false);
    if (!record) {
      engine::Log::Warning(kTag, "no saved record of " + id + " in the car; it stays");
      continue;
    }
    if (!record->BelongSlotInfo) record->BelongSlotInfo = std::make_shared<Sandbox::SandboxSlotDataT>();
    // The old holder has to be read before the next line overwrites it, as the belonging update
    // needs both the old and the new one.
    const Sandbox::Text oldHolder = record->BelongSlotInfo->ObjId;
    record->BelongSlotInfo->ObjId = twin->ObjectId;
    record->BelongSlotInfo->SlotId = carName;
    record->CurrentPlace = twin->CurrentPlace;
    objects->RootDataModel()->CheckAndUpdateBelongObjectData(record, oldHolder, twin->ObjectId);
    objects->SetDirty(record);
  }
  // This is set even when the car is empty, so a ride without passengers still has its arrival.
  Sandbox::SandboxCameraController::willFocusingObjectID = *twin->ObjectId;
}

void CustomActionElevator::CheckIfTakeElevator() {
  const std::string& riding = Sandbox::SandboxCameraController::willFocusingObjectID;
  if (riding.empty()) {
    SwitchSelectedIndicator(_currentPageNumber, false);
    return;
  }
  Sandbox::SandboxObject* own = _sandboxObj.Get();
  // The id stays set until Arrival ends, and record updates can call this again meanwhile;
  // `_arriving` keeps them from starting a second arrival. An elevator with another id does
  // nothing.
  if (own != nullptr && !_arriving && own->objectSerializeInfo().ObjectId.value_or("") == riding) {
    _arriving = true;
    StartCoroutine(Arrival());
  }
}

engine::Routine CustomActionElevator::Arrival() {
  PlayCloseDoorAnimation();
  // The dial is put on the floor of departure at once, so that the animated turn after loading
  // starts from there.
  SwitchSelectedIndicator(_lastPageNumber, false);
  co_await engine::WaitWhile{[] { return PBase::isLoading(); }};
  SoundManager::PlaySound(kRideSound, engine::Ref<engine::Transform>(transform()));
  SwitchSelectedIndicator(_currentPageNumber, true);
  // The dial turns for 0.2 of these 0.5 seconds, so it rests for about 0.3 before the doors open.
  co_await engine::WaitForSeconds{kOpenAfterArrival};
  PlayOpenDoorAnimation();
  // Cleared only now: an empty id during the arrival would let a record update snap the dial to
  // the current floor.
  Sandbox::SandboxCameraController::willFocusingObjectID.clear();
  _arriving = false;
}

/*
 * A tap starts a coroutine that checks the door's open look a frame later, then waits out the
 * delay and changes the page.
 */
#include "scenes/p006_pet_room/door_action_after_click_slot.h"

#include "flow/pages/page_buttons.h"
#include "sandbox/sandbox_slot.h"

void DoorActionAfterClickSlot::Start() {
  if (auto* slot = GetComponent<Sandbox::SandboxSlot>()) slot->onClick().AddListener([this] { OnClick(); });
}

void DoorActionAfterClickSlot::OnClick() {
  if (pageNumber == PageNumber::None) return;
  StartCoroutine(ChangeScene());
}

engine::Routine DoorActionAfterClickSlot::ChangeScene() {
  // The check waits a frame so that other handlers of the same tap can switch openGo first.
  co_await engine::NextFrame{};
  engine::GameObject* open = openGo.Get();
  if (open == nullptr || !open->ActiveInHierarchy()) co_return;
  co_await engine::WaitForSeconds{kDelay};
  // Once started, the change goes through even if the door closes meanwhile.
  PageButtons::GotoScene(pageNumber, kEntryMode);
}

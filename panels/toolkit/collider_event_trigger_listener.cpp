/*
 * Turns presses of the primary button into events on scene objects that carry a listener. Get()
 * makes sure the shared checker exists and adds the listener; the checker's Update then looks for
 * a press, casts a ray and remembers in `mListener` who took it, so the release can go to the same
 * one.
 */
#include "panels/toolkit/collider_event_trigger_listener.h"

#include "engine/core/game_object.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/ui/input.h"
#include "panels/toolkit/input_tool.h"

ColliderEventTriggerListener* ColliderEventTriggerListener::Get(engine::GameObject* go) {
  InitChecker();
  if (!go) return nullptr;
  return go->GetOrAddComponent<ColliderEventTriggerListener>();
}

void ColliderEventTriggerListener::InitChecker() {
  // The Ref turns false when its checker is destroyed, and the next call then finds or makes
  // another.
  if (mChecker) return;
  if (auto* found = engine::Object::FindObjectOfType<ColliderEventChecker>()) {
    mChecker = found;
    return;
  }
  mChecker = engine::GameObject::Create("Checker")->AddComponent<ColliderEventChecker>();
}

void ColliderEventTriggerListener::FixedOnMouseUpAsButton() {
  if (!OnClick.Empty()) OnClick.Invoke(gameObject());
}
void ColliderEventTriggerListener::FixedOnMouseDown() {
  if (!OnDown.Empty()) OnDown.Invoke(gameObject());
}
void ColliderEventTriggerListener::FixedOnMouseUp() {
  if (!OnUp.Empty()) OnUp.Invoke(gameObject());
}

void ColliderEventChecker::Update() {
  if (engine::Input::GetMouseButtonDown(0) && !InputTool::CheckMouseOnUI()) {
    // A frame that handled a press makes no release test.
    Press();
    return;
  }
  if (engine::Input::GetMouseButtonUp(0)) {
    // A listener destroyed since its press gets no release.
    if (ColliderEventTriggerListener* listener = mListener.Get()) {
      // Cleared before the handlers run, so one press gives at most one release, whatever they do.
      mListener.Reset();
      listener->FixedOnMouseUp();
    }
  }
}

void ColliderEventChecker::Press() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  // Every layer, no distance limit; RaycastAll answers the hits nearest first.
  std::vector<engine::RaycastHit> hits = engine::Physics::RaycastAll(camera->ScreenPointToRay(engine::Input::MousePosition()));
  for (const engine::RaycastHit& hit : hits) {
    engine::GameObject* go = hit.gameObject();
    ColliderEventTriggerListener* listener = go ? go->GetComponent<ColliderEventTriggerListener>() : nullptr;
    // Written for each hit examined, so when none of the hits has a listener it ends up empty and
    // an earlier taker does not get this release.
    mListener = listener;
    if (!listener) continue;
    listener->FixedOnMouseUpAsButton();
    listener->FixedOnMouseDown();
    break;
  }
}

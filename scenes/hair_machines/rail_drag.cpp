/*
 * Moves an object along a horizontal rail after a finger or the mouse, with sounds for rolling,
 * stopping and reaching a limit. A touch records the grab distance and adds DragStep to onDrag;
 * from then on Feed passes it a screen point each time it is called, until the release removes it.
 * DragStep places the object and starts the rolling sound together with the WaitStop routine. That
 * routine and the end of the drag can both finish the sound, and isPlayingSound makes sure that
 * only the first of them does.
 */
#include "scenes/hair_machines/rail_drag.h"

#include "engine/render/camera.h"
#include "engine/ui/input.h"
#include "engine/ui/pointer_event_data.h"
#include "sandbox/sandbox_object.h"
#include "scene/sandbox_camera.h"
#include "sound/game_sound_manager.h"
#include "state/mossfold_dhe.h"
#include "state/sandbox_analytics.h"
#include "state/sandbox_object_system.h"

namespace {

void SetWorldX(engine::Transform* node, float x) {
  engine::Vector3 at = node->Position();
  at.x = x;
  node->SetPosition(at);
}

}  // namespace

RailDrag::~RailDrag() {
  // WaitStop reads this object's fields each frame, so it must not outlive it on the host.
  if (rail.host) rail.host->StopCoroutine(waitStopCor);
}

float RailDrag::WorldX(engine::Vector2 screen) {
  engine::Camera* camera = engine::Camera::main();
  return camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}).x : screen.x;
}

void RailDrag::PlaySound(const std::string& eventName) const { SoundManager::PlaySound(eventName, rail.soundsTF); }

void RailDrag::OnPointerDown(engine::PointerEventData& eventData) {
  if (!canBeOnDrag || !rail.dragObj) return;
  fingerID = fingerIDOnPointerDown = eventData.pointerId;
  // Keeps the object from jumping to the finger: grabbed at 2.3 while standing at 2.0 the distance
  // is 0.3, and a finger at 3.0 later puts it at 2.7.
  disFromPointer2DragObj = WorldX(eventData.position) - rail.dragObj->Position().x;
  Sandbox::SandboxAnalytics::Track("interact", {Sandbox::SandboxAnalytics::CurrentPage(MossfoldDHE::Interface()), "2",
                                                rail.tracked ? rail.tracked->path() : std::string()});
  firstCheckAfterPointerDown = true;
  // A non-zero id means the step is already attached; a second touch must not add another, or each
  // feed would move the object twice.
  if (stepId_ == 0) stepId_ = onDrag.Add([this](engine::Vector2 p) { DragStep(p); });
}

void RailDrag::Feed() {
  // No listener means no touch is being followed, so calling this every frame costs little.
  if (onDrag.Empty()) return;
  const int touches = engine::Input::TouchCount();
  if (touches == 0) {
    const engine::Vector3 mouse = engine::Input::MousePosition();
    onDrag.Invoke({mouse.x, mouse.y});
    return;
  }
  // The finger followed moves to the last one when fewer are down, and back to the first one
  // touched once it is down again.
  if (touches - 1 < fingerID)
    fingerID = touches - 1;
  else if (touches - 1 >= fingerIDOnPointerDown)
    fingerID = fingerIDOnPointerDown;
  // Say the second finger, id 1, started the drag: when one finger lifts, one touch is left and id
  // 0 is followed; with two down again it returns to 1.
  onDrag.Invoke(engine::Input::GetTouch(fingerID).position);
}

bool RailDrag::AtLimit() const {
  const float x = rail.dragObj ? rail.dragObj->Position().x : rail.initPosX;
  return x >= rail.initPosX + rail.maxOffsetX || x <= rail.initPosX + rail.minOffsetX;
}

void RailDrag::DragStep(engine::Vector2 p) {
  if (!canBeOnDrag || !rail.dragObj) return;
  // On the first step oldPos still belongs to an earlier drag, so a delta taken from it would look
  // like a sudden movement.
  if (firstCheckAfterPointerDown)
    firstCheckAfterPointerDown = false;
  else
    delta = p - oldPos;
  const float x = WorldX(p) - disFromPointer2DragObj;
  const float offset = x - rail.initPosX;
  // The raw offset is kept, even where the object itself is held at a limit.
  posXOffset = offset;
  if (rail.minOffsetX < offset && offset < rail.maxOffsetX) {
    isAtLimittedPos = false;
    SetWorldX(rail.dragObj.Get(), x);
    if (rail.onInside) rail.onInside(offset);
  } else {
    // The flag lets the sound play once per arrival and is cleared on coming back inside. It
    // starts out true, so an object that has not yet been inside makes no limit sound.
    if (!isAtLimittedPos && !rail.limitSound.empty()) {
      PlaySound(rail.limitSound);
      isAtLimittedPos = true;
    }
    // With the start at 10 and offsets from -2 to 3, a finger asking for 14.5 leaves the object at
    // 13.
    SetWorldX(rail.dragObj.Get(), rail.initPosX + (offset >= rail.maxOffsetX ? rail.maxOffsetX : rail.minOffsetX));
  }
  // Checked after the move, so that a step ending on a limit does not start the rolling sound.
  if (!isPlayingSound && !AtLimit() && delta.SqrMagnitude() >= 1e-10f) {
    PlaySound(rail.stopSound);
    PlaySound(rail.rollSound);
    isPlayingSound = true;
    if (rail.host) {
      // After the end of a drag the old watcher may not have resumed yet; left running, it would
      // count the same still frames alongside the new one.
      rail.host->StopCoroutine(waitStopCor);
      waitStopCor = rail.host->StartCoroutine(WaitStop());
    }
  }
  oldPos = p;
  if (Sandbox::SandboxCamera* camera = Sandbox::SandboxCamera::instance(); camera && rail.sandboxObject) camera->Focus(rail.sandboxObject->gameObject());
}

engine::Routine RailDrag::WaitStop() {
  while (isPlayingSound && stopFrameCount < kStillFrames) {
    // Ten still frames in a row are needed: any movement sets the count back to zero.
    stopFrameCount = delta.SqrMagnitude() < 1e-10f ? stopFrameCount + 1 : 0;
    if (AtLimit()) break;
    co_await engine::NextFrame{};
  }
  stopFrameCount = 0;
  // The end of the drag may have stopped the sound already; it stops once.
  if (!isPlayingSound) co_return;
  PlaySound(rail.stopSound);
  isPlayingSound = false;
}

void RailDrag::OnEndDrag() {
  if (!canBeOnDrag) return;
  SandboxObjectSystem* objects = MossfoldDHE::Interface()->GetSystem<SandboxObjectSystem>();
  if (objects != nullptr && rail.sandboxObject) objects->SerializeObjectAndBehaviour(*rail.sandboxObject, false, false, true);
  if (isPlayingSound) {
    PlaySound(rail.stopSound);
    // Tells a waiting WaitStop that the stop sound has already been played.
    isPlayingSound = false;
  }
}

void RailDrag::OnPointerUp() {
  if (!canBeOnDrag) return;
  if (stepId_ != 0) onDrag.Remove(stepId_);
  stepId_ = 0;
  if (Sandbox::SandboxCamera* camera = Sandbox::SandboxCamera::instance()) camera->LoseFocus();
  // The next touch's first step does not compute a delta, so a leftover one would start the
  // rolling sound without movement.
  delta = engine::Vector2::Zero();
  fingerIDOnPointerDown = 0;
}

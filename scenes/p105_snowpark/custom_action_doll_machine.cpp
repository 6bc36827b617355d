/*
 * Moves a claw sideways with two buttons and runs a whole grab as one coroutine from a third.
 * StartClaw lowers the head, creates a figure, lifts and shakes it, then either lets it fall and
 * destroys it or carries it to MaxX and drops it into the chute. BeginClaw is set for the whole
 * grab and blocks the buttons until EndGrab, which both outcomes reach. Steps are timed by waits
 * as long as their tweens, so a tween's duration and the wait after it must change together.
 */
#include "scenes/p105_snowpark/custom_action_doll_machine.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "sandbox/sandbox_world.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_object_system.h"

namespace {

constexpr const char* kMoveSound = "P105SnowPark_GrabMachine_Move";
constexpr const char* kMoveStopSound = "P105SnowPark_GrabMachine_Move_Stop";
constexpr const char* kRunSound = "P105SnowPark_GrabMachine_Run";
constexpr const char* kOpenSound = "P105SnowPark_GrabMachine_Open";
constexpr const char* kGetSound = "P105SnowPark_GrabMachine_Get";
constexpr float kShakeAngle = 5.0f;
constexpr float kFingerAngle = 15.0f;
constexpr float kCatchSeconds = 1.0f;
constexpr float kDropDepth = 1.0f;

void SetCanDrag(Sandbox::SandboxObject* obj, bool on) {
  // Accepts null, because the figure may be gone when dragging is to be switched back on.
  if (obj) obj->configs().drag.canDrag = on;
}

}  // namespace

// The number is padded to three digits, so 7 ends the path in 007.prefab.
std::string CustomActionDollMachine::DollPath(int n) { return fmt::format("{}{:03d}.prefab", kDollPrefix, n); }

void CustomActionDollMachine::Play(const std::string& eventName) { SoundManager::PlaySound(eventName, transform()); }

void CustomActionDollMachine::Awake() {
  engine::Ref<CustomActionDollMachine> self = this;
  if (Sandbox::SandboxSlot* left = LeftButton.Get()) left->onClick().AddListener([self] {
      if (self) self->MoveClaw(-self->MoveDis);
    });
  if (Sandbox::SandboxSlot* right = RightButton.Get()) right->onClick().AddListener([self] {
      if (self) self->MoveClaw(self->MoveDis);
    });
  if (Sandbox::SandboxSlot* start = StartButton.Get()) start->onClick().AddListener([self] {
      if (self) self->StartCoroutine(self->StartClaw());
    });
}

void CustomActionDollMachine::OnDestroy() {
  engine::Tweens::Kill(kMoveId);
  engine::Tweens::Kill(kMoveToEndId);
}

void CustomActionDollMachine::MoveClaw(float dis) {
  if (BeginClaw) return;
  engine::Transform* claw = Claw.Get();
  if (claw == nullptr) return;
  // The previous move is killed first, so two tweens never pull at x together. The new target
  // counts from where the claw is now, not from the old target.
  engine::Tweens::Kill(kMoveId);
  // With limits of -2 and 2, a claw at 1.5 told to move by 1 stops at 2.
  const float target = std::clamp(claw->LocalPosition().x + dis, MinX, MaxX);
  engine::Ref<CustomActionDollMachine> self = this;
  // The time is that of a full step, also when the limit shortens the way.
  engine::Tween move = engine::DOLocalMoveX(claw, target, MoveDis / MoveSpeedX);
  ToyKit::EasedBy(move, Curve1).SetId(kMoveId).OnComplete([self] {
    if (self) self->Play(kMoveStopSound);
  });
  Play(kMoveSound);
}

engine::Routine CustomActionDollMachine::StartClaw() {
  engine::Transform* claw = Claw.Get();
  engine::Transform* head = ClawPart02.Get();
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  // Nothing has been changed yet at this point, so leaving needs no EndGrab. The BeginClaw test
  // keeps a second press from starting a grab beside the first.
  if (BeginClaw || claw == nullptr || head == nullptr || system == nullptr) co_return;
  engine::Ref<engine::SpriteRenderer> cable = ClawPart01;
  // The cable's size and the head's height at rest are kept, as the way up returns to exactly
  // these values.
  const engine::Vector2 cableSize = cable ? cable->Size() : engine::Vector2{};
  const float headY = head->LocalPosition().y;
  if (GreenLight) GreenLight->SetActive(true);
  BeginClaw = true;
  // A sideways move still under way would otherwise carry the claw along while it goes down.
  engine::Tweens::Kill(kMoveId);

  // Down on the stretching cable.
  auto stretch = [cable, cableSize](float to, float seconds) {
    if (!cable) return;
    engine::Tweens::To<float>([cable] { return cable ? cable->Size().y : 0.0f; },
                              [cable, cableSize](const float& h) {
                                if (cable) cable->SetSize({cableSize.x, h});
                              },
                              to, seconds)
        .SetEase(engine::Ease::Linear)
        .SetTarget(engine::TweenTarget::Of(cable.Get()));
  };
  // The cable grows by as much as the head sinks, in the same time. With MaxY 3, a cable of height
  // 1 grows to 4 while the head goes from 0 to -3.
  stretch(cableSize.y + MaxY, MoveTimeY);
  engine::Tween down = engine::DOLocalMoveY(head, headY - MaxY, MoveTimeY);
  ToyKit::EasedBy(down, Curve2);
  Play(kRunSound);
  co_await engine::WaitForSeconds{MoveTimeY};

  // A figure is always caught.
  const int n = engine::Random::Range(1, kDollCount + 1);
  _doll = system->CreateObject(DollPath(n), DollPos.Get());
  if (Sandbox::SandboxObject* doll = _doll.Get()) {
    system->MarkObjectCreatedType(*doll, Sandbox::CreatedType::New);
    // The figure cannot be dragged during the grab. Dragging comes back once it lies in the chute;
    // a dropped figure is destroyed without it.
    SetCanDrag(doll, false);
  }
  co_await engine::WaitForSeconds{kCatchSeconds};

  stretch(cableSize.y, MoveTimeY);
  engine::Tween up = engine::DOLocalMoveY(head, headY, MoveTimeY);
  ToyKit::EasedBy(up, Curve2);
  Play(kRunSound);
  co_await engine::WaitForSeconds{MoveTimeY};

  engine::Tween shake = engine::DORotate(head, {0, 0, kShakeAngle}, ShakeTime);
  ToyKit::EasedBy(shake, _curve);
  co_await engine::WaitForSeconds{ShakeTime};

  // The drop chance: a draw in 0..99 below DropRate drops the figure.
  if (engine::Random::Range(0, 100) < DropRate) {
    if (Sandbox::SandboxObject* doll = _doll.Get()) {
      engine::Tween fall = engine::DOMoveY(doll->transform(), doll->transform()->Position().y - kDropDepth, DropTime);
      ToyKit::EasedBy(fall, Curve3);
    }
    co_await engine::WaitForSeconds{DropTime};
    // Looked up again after the wait, since the figure may have gone in the meantime.
    if (Sandbox::SandboxObject* doll = _doll.Get()) {
      if (SandboxObjectSystem* s = GetSystem<SandboxObjectSystem>()) ToyKit::ResetToDesign(*s, *doll);
      engine::Object::Destroy(doll->gameObject());
    }
    _doll = nullptr;
    // The grab ends here without the trip to MaxX, so the claw stays above the place where it
    // grabbed.
    EndGrab();
    co_return;
  }

  // The time follows from the distance left, unlike a button's step: from 0.5 to a MaxX of 2 at
  // speed 0.5 it is 3 seconds, and at MaxX it is 0.
  const float seconds = std::abs(claw->LocalPosition().x - MaxX) / MoveSpeedX;
  engine::Tween toEnd = engine::DOLocalMoveX(claw, MaxX, seconds);
  ToyKit::EasedBy(toEnd, Curve1).SetId(kMoveToEndId);
  Play(kMoveSound);
  co_await engine::WaitForSeconds{seconds};

  Play(kMoveStopSound);
  // The two fingers turn by opposite angles, which opens the claw; the turns back to 0 below close
  // it while the figure falls.
  if (LeftClawPart) engine::DOLocalRotate(LeftClawPart.Get(), {0, 0, -kFingerAngle}, RotateTime).SetEase(engine::Ease::Linear);
  if (RightClawPart) engine::DOLocalRotate(RightClawPart.Get(), {0, 0, kFingerAngle}, RotateTime).SetEase(engine::Ease::Linear);
  Play(kOpenSound);
  co_await engine::WaitForSeconds{RotateTime};

  if (LeftClawPart) engine::DOLocalRotate(LeftClawPart.Get(), {0, 0, 0}, RotateTime).SetEase(engine::Ease::Linear);
  if (RightClawPart) engine::DOLocalRotate(RightClawPart.Get(), {0, 0, 0}, RotateTime).SetEase(engine::Ease::Linear);
  if (Sandbox::SandboxObject* doll = _doll.Get(); doll && DropPos) {
    // The figure keeps its world place when it changes parent, so the move to local zero shows as
    // a fall from the claw into the chute.
    doll->transform()->SetParent(DropPos.Get(), true);
    engine::Tween into = engine::DOLocalMove(doll->transform(), {0, 0, 0}, DropTime);
    ToyKit::EasedBy(into, Curve3);
  }
  co_await engine::WaitForSeconds{DropTime};

  // The prize is the child's: it goes to the world where it lies in the chute, and its record takes
  // that place, so that the next visit finds it there (its place under the chute would read as the
  // world's origin).
  if (Sandbox::SandboxObject* doll = _doll.Get()) {
    if (Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance()) doll->transform()->SetParent(world->transform(), true);
    if (SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>()) system->SerializeObjectAndBehaviour(*doll);
  }
  Play(kGetSound);
  SetCanDrag(_doll.Get(), true);
  // The machine lets go of the prize here, so the next grab starts without a figure.
  _doll = nullptr;
  EndGrab();
}

void CustomActionDollMachine::EndGrab() {
  // Lets MoveClaw and StartClaw react to their buttons again.
  BeginClaw = false;
  if (GreenLight) GreenLight->SetActive(false);
}

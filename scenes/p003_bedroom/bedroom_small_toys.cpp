/*
 * Gives the bedroom toys their reactions. The clock and the tap reporter subscribe to their slot's
 * onClick in Start, the horse, the sprite changer and the candle are called through placement and
 * drag hooks, and the quilt answers messages. The parts a toy refers to are checked for null when
 * used, so an unset one skips its own step and leaves the others working. A tapped clock only
 * resets its hands and flips an animator parameter; ClockHandsBehaviour turns the hands from
 * there.
 */
#include "scenes/p003_bedroom/bedroom_small_toys.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "foundation/transform_utility.h"
#include "sandbox/behaviours/objects/doll_deployers.h"
#include "sandbox/sandbox_object.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_analytics.h"

// ---- The clock -----------------------------------------------------------------------------------

void ClickClock::Start() {
  _animator = GetComponent<engine::Animator>();
  if (auto* slot = GetComponent<Sandbox::SandboxSlot>()) {
    // The listener holds a Ref instead of a bare this, so a click that arrives after the clock is
    // gone finds null and does nothing.
    engine::Ref<ClickClock> self(this);
    slot->onClick().AddListener([self] {
      if (ClickClock* me = self.Get()) me->OnClick();
    });
  }
}

void ClickClock::OnClick() { StartCoroutine(RestartHands()); }

// Drops the parameter, sets the hands to twelve and raises the parameter a frame later. The frame
// between lets the animator see the false value; lowered and raised within one frame, the
// parameter would look unchanged to it.
engine::Routine ClickClock::RestartHands() {
  if (engine::Animator* animator = _animator.Get()) animator->SetBool(kClockParameter, false);
  for (const engine::Ref<engine::Transform>& hand : {Hour, Minute})
    if (engine::Transform* t = hand.Get()) t->SetLocalRotation(engine::Quaternion::Identity());
  co_await engine::NextFrame{};
  // Fetched again after the wait, because the animator may have been destroyed during that frame.
  if (engine::Animator* animator = _animator.Get()) animator->SetBool(kClockParameter, true);
  SoundManager::PlaySound(kClockSound, engine::Ref<engine::Transform>(transform()->Parent()));
}

// ---- The tap reporter ----------------------------------------------------------------------------

void ClickToTrackYQ::Start() {
  if (auto* slot = GetComponent<Sandbox::SandboxSlot>()) {
    engine::Ref<ClickToTrackYQ> self(this);
    slot->onClick().AddListener([self] {
      if (ClickToTrackYQ* me = self.Get()) me->OnClick();
    });
  }
}

void ClickToTrackYQ::OnClick() {
  // A toy without an ID reports nothing, so no event goes out with an empty second value.
  if (TrackID.empty()) return;
  Sandbox::SandboxAnalytics::Track("interact", {Sandbox::SandboxAnalytics::CurrentPage(GetArchitecture()), TrackID});
}

// ---- The toy horse and the drag looks ------------------------------------------------------------

void CustomActionAfterPlaceToyHorse::StartCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject*,
                                                                 Sandbox::SandboxBehaviour*) {
  if (PlaySkeletonAnimationOnce* player = m_player.Get()) player->PlayAni(true);
}

void CustomActionDragAndChangeSprite::StartCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*,
                                                            Sandbox::SandboxBehaviour*) {
  // Start and end make the same Switch call and keep no state here, so the two hooks have to come
  // in pairs.
  if (Sandbox::SwitchActiveChild* s = swtich.Get()) s->Switch();
}

void CustomActionDragAndChangeSprite::EndCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*,
                                                          Sandbox::SandboxBehaviour*) {
  if (Sandbox::SwitchActiveChild* s = swtich.Get()) s->Switch();
}

// ---- The candle ----------------------------------------------------------------------------------

bool CustumActionCandle::IsBurning() const {
  engine::Transform* on = TransformUtility::GetChildByNameRecursively(transform(), "On");
  // Tests the child's own active flag; an inactive parent does not make the candle count as out.
  return on != nullptr && on->gameObject()->ActiveSelf();
}

void CustumActionCandle::StartCustomActionAfterPlaceFishtank(Sandbox::SandboxSlot*, Sandbox::SandboxObject*,
                                                             Sandbox::SandboxBehaviour*) {
  // Without this check a candle that is already out would have its light switched as well.
  if (!IsBurning()) return;
  engine::Transform* light = TransformUtility::GetChildByNameRecursively(transform(), "Light");
  if (auto* flame = light ? light->gameObject()->GetComponent<Sandbox::SwitchActiveChild>() : nullptr) flame->Switch();
}

// ---- The quilt -----------------------------------------------------------------------------------

template <class F>
void OpenedQuilt::ForEachDoll(F&& f) {
  for (const engine::Ref<Sandbox::SandboxSlot>& container : {humanContainer, humanContainer2, humanContainer3}) {
    Sandbox::SandboxSlot* slot = container.Get();
    if (slot == nullptr || slot->objects().empty()) continue;
    // Works on a copy of the list, so a doll that leaves or joins the slot while f runs does not
    // upset the loop.
    const std::vector<engine::Ref<Sandbox::SandboxObject>> held = slot->objects();
    for (const engine::Ref<Sandbox::SandboxObject>& doll : held) {
      // The way to a body goes from the doll to its main slot, the generator on it and that
      // generator's animator deployer; a doll lacking one of the last two is skipped.
      const Sandbox::IDeployersGenerator* generator = Sandbox::IDeployersGenerator::On(doll ? doll->mainSlot() : nullptr);
      if (Sandbox::IAnimatorDeployer* body = generator ? generator->AnimatorDeployer() : nullptr) f(*body);
    }
  }
}

void OpenedQuilt::OpenQuilt() {
  ForEachDoll([](Sandbox::IAnimatorDeployer& body) { body.OpenQuilt(); });
}

void OpenedQuilt::CloseQuilt() {
  ForEachDoll([](Sandbox::IAnimatorDeployer& body) { body.CloseQuilt(); });
}

// Names must match exactly, including case. The value passed along is ignored, and an unknown name
// returns false with nothing done.
bool OpenedQuilt::ReceiveMessage(std::string_view methodName, const std::any&) {
  if (methodName == "OpenQuilt") {
    OpenQuilt();
    return true;
  }
  if (methodName == "CloseQuilt") {
    CloseQuilt();
    return true;
  }
  return false;
}

/*
 * Drives the broom's bob and sparkle trail from taps, riders, drags and a hand that holds it. A
 * rider put on or taken off goes through PlaceCreatrueOnBroom, which starts the bob or, once
 * RiderCount finds nobody left, settles it; a grown-up also gets a coroutine that adjusts its seat
 * once it is dressed. The tween itself is the record of whether the broom bobs, while isHolded and
 * isDragging keep one source from undoing another's work. The stand's class at the end casts off
 * the riders and holds a lock on the broom until it is taken away.
 */
#include "scenes/p007_magic/broom.h"

#include <algorithm>

#include "effects/animator/animator_hash_ids.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/render/sorting_group.h"
#include "engine/tween/tweens.h"
#include "sandbox/behaviours/objects/doll_deployers.h"
#include "sandbox/sandbox_behaviour.h"
#include "scenes/p007_magic/tap_listener.h"
#include "scenes/shared/carried_objects.h"
#include "scenes/shared/hover_loop.h"

namespace {

bool IsRider(const std::string& kind) { return kind == "Adult" || kind == "Animal" || kind == "Pet"; }

// The animator is looked up on the main slot's object, not on the doll's own. A null doll, a
// missing slot or a missing animator gives null, so the lookups below can be chained.
engine::Animator* AnimatorOf(const Sandbox::SandboxObject* doll) {
  Sandbox::SandboxSlot* main = doll ? doll->mainSlot() : nullptr;
  return main ? main->gameObject()->GetComponent<engine::Animator>() : nullptr;
}

// The deployers generator on the doll's state machine's object.
const Sandbox::IDeployersGenerator* GeneratorOf(const Sandbox::SandboxObject* doll) {
  const engine::Animator* animator = AnimatorOf(doll);
  return animator ? animator->gameObject()->GetComponent<Sandbox::IDeployersGenerator>() : nullptr;
}

// Null when a link from doll to animator to generator is missing; SeatWhenDressed takes that as
// not dressed yet.
Sandbox::IClothDeployer* ClothOf(const Sandbox::SandboxObject* doll) {
  const Sandbox::IDeployersGenerator* generator = GeneratorOf(doll);
  return generator ? generator->ClothDeployer() : nullptr;
}

}  // namespace

// ---- The broom ------------------------------------------------------------------------------------

void BroomCustomAction::Awake() {
  // The part's local height at load is the height Settle brings it back to.
  if (engine::Transform* part = aniTrans.Get()) startPosY = part->LocalPosition().y;
  tween = HoverLoop::Make(aniTrans.Get(), endPosY, dur, easeCurve);
  P007Taps::Listen(slot.Get(), this, &BroomCustomAction::OnClick);
}

void BroomCustomAction::Start() {
  engine::GameObject* trail = dragParticleRoot.Get();
  // A trail that brings its own sorting group keeps its order.
  if (trail != nullptr && trail->GetComponent<engine::SortingGroup>() == nullptr)
    trail->AddComponent<engine::SortingGroup>()->SetSortingOrder(kTrailSortingOrder);
}

void BroomCustomAction::OnDestroy() {
  tween.Kill();
  _seq.Kill();
}

void BroomCustomAction::ShowTrail(bool shown) {
  if (engine::GameObject* trail = dragParticleRoot.Get()) trail->SetActive(shown);
}

// The return gets half of dur: 0.5 with the default dur of 1.
void BroomCustomAction::Settle() { HoverLoop::Settle(tween, aniTrans.Get(), startPosY, dur * 0.5f); }

void BroomCustomAction::OnClick() {
  // A held broom ignores taps, so a tap can't restart the bob that the hand has stopped.
  if (isHolded) return;
  // Riders are not counted here: a tap also stops a broom that carries some, and the next rider
  // put on starts it again.
  if (IsBobbing()) {
    stopAni();
    return;
  }
  ShowTrail(true);
  tween.Restart();
}

void BroomCustomAction::stopAni() {
  // At rest nothing is touched, so a trail shown by a drag stays as it is.
  if (!IsBobbing()) return;
  ShowTrail(false);
  Settle();
}

// Sums what the containers hold, without asking IsRider. With two places taken and one of the two
// leaving, the result is 1 even while the slot still lists both.
int BroomCustomAction::RiderCount(const Sandbox::SandboxObject* leaving) const {
  int riders = 0;
  for (const auto& container : containers)
    if (const Sandbox::SandboxSlot* c = container.Get()) riders += c->ObjectCountExcept(leaving);
  return riders;
}

void BroomCustomAction::PlaceCreatrueOnBroom(bool isIn, const Sandbox::SandboxObject* leaving) {
  if (isIn && !IsBobbing()) {
    ShowTrail(true);
    tween.Restart();
    return;
  }
  // A rider joining a broom that already bobs also comes here, and leaves with nothing changed
  // once its slot lists it.
  if (RiderCount(leaving) > 0) return;
  // During a drag the trail belongs to the drag; EndCustomActionDrag hides it at the drop if the
  // broom no longer bobs.
  if (!isDragging) ShowTrail(false);
  Settle();
}

engine::Routine BroomCustomAction::SeatWhenDressed(engine::Ref<Sandbox::SandboxObject> doll, engine::Ref<Sandbox::SandboxSlot> seat) {
  // A doll without a suit rides unseated until it gets one; the rider's place ending stops this.
  co_await engine::WaitUntil{[doll] {
    // The deployer is fetched anew at each check, so one that appears late is still found. A doll
    // that is gone ends the wait too, and the null check after it then leaves.
    const Sandbox::IClothDeployer* cloth = ClothOf(doll.Get());
    return !doll || (cloth != nullptr && cloth->SuitIndex() != 0);
  }};
  Sandbox::SandboxObject* rider = doll.Get();
  Sandbox::SandboxSlot* place = seat.Get();
  if (rider == nullptr || place == nullptr) co_return;
  const Sandbox::IDeployersGenerator* generator = GeneratorOf(rider);
  engine::Vector3 at = place->transform()->LocalPosition();
  // Only the height changes, to -1 for a grown-up and -0.5 otherwise, which includes a doll
  // without a generator.
  at.y = generator != nullptr && generator->IsAdult() ? kAdultSeatY : kChildSeatY;
  place->transform()->SetLocalPosition(at);
  if (Sandbox::IClothDeployer* cloth = ClothOf(rider)) cloth->SitStandChange(true);
}

void BroomCustomAction::StopSeating(const Sandbox::SandboxObject* rider) {
  // Besides the given rider's entry this sweeps out those whose doll is gone or whose routine has
  // finished, so the list doesn't grow with old riders.
  std::erase_if(_seating, [this, rider](Seating& s) {
    const bool done = !s.rider || s.rider.Get() == rider || !s.routine.IsRunning();
    if (done && s.routine.IsRunning()) StopCoroutine(s.routine);
    return done;
  });
}

void BroomCustomAction::StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                                    Sandbox::SandboxBehaviour*) {
  if (isHolded || giver == nullptr) return;
  // This comes before the rider test because anything put on the broom, rider or not, keeps it
  // from being held. The end hook allows holding again when nothing but the leaving object is
  // left.
  if (Sandbox::SandboxObject* broom = GetComponentInParent<Sandbox::SandboxObject>()) broom->configs().hold.canHold = false;
  if (!IsRider(giver->variety())) return;
  if (giver->variety() == "Adult") {
    if (engine::Animator* animator = AnimatorOf(giver)) animator->SetBool(AnimatorHashIDs::instance()->sittingBool, true);
    // An earlier wait for the same doll is dropped first, so two routines can't both move its
    // seat.
    StopSeating(giver);
    _seating.push_back({giver, StartCoroutine(SeatWhenDressed(giver, receiver))});
  }
  PlaceCreatrueOnBroom(true);
}

void BroomCustomAction::EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                  Sandbox::SandboxBehaviour*) {
  if (isHolded || giver == nullptr) return;
  if (RiderCount(giver) == 0)
    if (Sandbox::SandboxObject* broom = GetComponentInParent<Sandbox::SandboxObject>()) broom->configs().hold.canHold = true;
  if (!IsRider(giver->variety())) return;
  if (giver->variety() == "Adult") {
    // The wait is stopped before the doll stands up, or it could still sit the doll down after it
    // has left.
    StopSeating(giver);
    if (engine::Animator* animator = AnimatorOf(giver)) animator->SetBool(AnimatorHashIDs::instance()->sittingBool, false);
    if (Sandbox::IClothDeployer* cloth = ClothOf(giver)) cloth->SitStandChange(false);
  }
  PlaceCreatrueOnBroom(false, giver);
}

void BroomCustomAction::StartCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) {
  isDragging = true;
  if (!dragParticleRoot) return;
  engine::Ref<engine::GameObject> trail = dragParticleRoot;
  _seq.Kill();
  // The trail is switched on from a sequence, so a drop that comes first can cancel it by killing
  // _seq. The callback tests its own ref, as the trail may be gone by then.
  _seq = engine::Tweens::Sequence();
  _seq.AppendCallback([trail] {
    engine::GameObject* root = trail.Get();
    if (root == nullptr) return;
    root->SetActive(true);
    for (engine::ParticleSystem* system : root->GetComponentsInChildren<engine::ParticleSystem>(true)) system->Play();
  });
}

void BroomCustomAction::EndCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) {
  isDragging = false;
  engine::GameObject* trail = dragParticleRoot.Get();
  if (trail == nullptr) return;
  _seq.Kill();
  // A broom that still bobs keeps its trail after the drop.
  if (IsBobbing()) return;
  trail->SetActive(false);
  for (engine::ParticleSystem* system : trail->GetComponentsInChildren<engine::ParticleSystem>(true)) system->Stop();
}

// ---- The stand ------------------------------------------------------------------------------------

void CustomActionAfterPlaceBroomContainer::StartCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                                       Sandbox::SandboxBehaviour*) {
  if (giver == nullptr) return;
  CarriedObjects::CastOff(*giver, [](Sandbox::SandboxObject& rider) { engine::Log::Error(rider.variety()); });
  // The stand itself is the locker, and the end hook removes this same one.
  giver->interactiveLockers().Add(this);
}

void CustomActionAfterPlaceBroomContainer::EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                                     Sandbox::SandboxBehaviour* behaviour) {
  // A mere hover over the stand ends without having started: the broom was never locked by it.
  if (giver == nullptr || behaviour == nullptr || behaviour->lastStatus() != Sandbox::BehaviourStatus::Started) return;
  giver->interactiveLockers().Remove(this);
}

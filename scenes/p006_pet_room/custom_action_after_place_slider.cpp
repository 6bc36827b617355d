/*
 * Carries each placed object along a cubic curve as one tween sequence: a short snap to its entry
 * point, then a glide to the end. StartCustomActionAfterPlace builds the sequence around a shared
 * Ride record, through which the callbacks reach the slide, the rider, the behaviour and the
 * effect. On completion Finish cleans up, ends the behaviour and drops the rider into the world.
 * EndCustomActionAfterPlace finds the same sequence by the rider's id and stops it.
 */
#include "scenes/p006_pet_room/custom_action_after_place_slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "foundation/utilities.h"
#include "pets/pet_base.h"
#include "pets/pet_state.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_object_tween.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "sound/game_sound_manager.h"

namespace {

constexpr const char* kTag = "CustomActionAfterPlaceSlider";

// Gone from its parent at once, destroyed at the end of the frame.
void DestroyParticle(engine::GameObject* particle) {
  if (particle == nullptr) return;
  // Detaching matters because destruction is delayed: until then a search by name among the
  // rider's children would still find the effect.
  particle->transform()->SetParent(nullptr);
  engine::Object::Destroy(particle);
}

}  // namespace

// What the tweens of one ride share.
struct CustomActionAfterPlaceSlider::Ride {
  engine::Ref<CustomActionAfterPlaceSlider> slide;
  engine::Ref<Sandbox::SandboxObject> rider;
  // Weak, so a ride still held by its tween callbacks does not keep the behaviour alive.
  std::weak_ptr<Sandbox::SandboxBehaviour> behaviour;
  engine::Ref<engine::GameObject> particle;
  // The curve parameter, from the entry point up to 1 at the end; the glide tween reads and writes
  // it here.
  float delta = 0.0f;
};

void CustomActionAfterPlaceSlider::Start() {
  // A place can start before this runs, so StartCustomActionAfterPlace makes the same check and
  // the points are computed by whichever comes first.
  if (!_pointsInited) InitPoint();
}

void CustomActionAfterPlaceSlider::InitPoint() {
  auto local = [this](const engine::Ref<engine::Transform>& point) {
    const engine::Transform* t = point.Get();
    // A missing marker counts as the slide's own origin. The ride writes these points into the
    // rider's local position, so the rider's parent space has to match the slide's.
    return t ? transform()->InverseTransformPoint(t->Position()) : engine::Vector3::Zero();
  };
  startPos = local(startPoint);
  endPos = local(endPoint);
  controlPos = local(controlPoint);
  controlPos2 = local(controlPoint2);
  _pointsInited = true;
}

engine::Vector3 CustomActionAfterPlaceSlider::Bezier3(float t) const {
  return Utilities::Bezier3(t, startPos, controlPos, controlPos2, endPos);
}

std::string CustomActionAfterPlaceSlider::RideId(const Sandbox::SandboxObject* rider) {
  // The instance id keeps riders apart: killing one rider's tween leaves the others sliding. A
  // null rider yields the id ending in 0.
  return std::string(kTag) + "_" + std::to_string(rider ? rider->GetInstanceID() : 0);
}

float CustomActionAfterPlaceSlider::EntryParameter(const Sandbox::SandboxObject* rider) {
  const engine::Transform* start = startPoint.Get();
  const engine::Transform* end = endPoint.Get();
  // Without a rider or either end marker the share cannot be measured, and 1 sends the ride
  // straight to the end.
  if (rider == nullptr || start == nullptr || end == nullptr) return 1.0f;
  const bool vertical = curMoveCheckDuration == MoveCheckDuration::Vertical;
  auto along = [vertical](const engine::Vector3& p) { return vertical ? p.y : p.x; };
  const float from = along(start->Position());
  const float chute = from - along(end->Position());
  // A chute without length along its axis gives no share: the rider goes straight to the end.
  if (std::fabs(chute) < 1e-6f) {
    if (!_flatLogged) engine::Log::Warning(kTag, "the slide's start and end share the measured coordinate");
    _flatLogged = true;
    return 1.0f;
  }
  // Start at y 10, end at y 2 and rider at y 6 give 4 / 8 = 0.5; the next line adds a tenth of the
  // remaining 0.5, making 0.55. A rider exactly at the start enters at 0.1.
  float delta = std::fabs((along(rider->transform()->Position()) - from) / chute);
  delta += (1.0f - delta) * 0.1f;
  // Dropped beyond the end, the rider would snap to a point past the curve and ride backwards
  // in time: it goes to the end.
  return std::min(delta, 1.0f);
}

void CustomActionAfterPlaceSlider::StartCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                               Sandbox::SandboxBehaviour* behaviour) {
  if (giver == nullptr) return;
  if (!_pointsInited) InitPoint();
  if (playSound) SoundManager::PlaySound(kSlideSound, transform());
  const std::string id = RideId(giver);
  // An earlier ride of the same rider must stop before a new one starts, or both would move it.
  engine::Tweens::Kill(id);
  if (giver->variety() == "Pet") {
    PetBase* pet = giver->GetComponent<PetBase>();
    // Two different names meet here: the global PetState is the object the pet returns, while
    // Sandbox::PetState supplies the Idle value.
    if (::PetState* state = pet ? pet->PetState() : nullptr) state->PetFsm().ChangeState(Sandbox::PetState::Idle, true);
  }

  auto ride = std::make_shared<Ride>();
  ride->slide = this;
  ride->rider = giver;
  // If no shared pointer owns the behaviour this stays empty, and Finish then skips ending it.
  if (behaviour != nullptr) ride->behaviour = behaviour->weak_from_this();
  ride->delta = EntryParameter(giver);
  const float entry = ride->delta;
  const bool vertical = curMoveCheckDuration == MoveCheckDuration::Vertical;
  const engine::Vector3 snap = Bezier3(entry);

  engine::Sequence sequence = engine::Tweens::Sequence();
  sequence.Append(Sandbox::SandboxObjectTween::DoLocalMove(giver, {snap.x, snap.y}, kSnapSeconds)
                      .SetEase(engine::Ease::Linear));
  // The glide covers only the rest of the curve, in proportion: with a totalDuration of 1.5 and an
  // entry of 0.55 it lasts 1.5 * 0.45 = 0.675 seconds. An entry of 1 leaves a glide of zero
  // length.
  engine::Tween glide = engine::Tweens::To<float>(
      [ride] { return ride->delta; },
      [ride, vertical](const float& value) {
        ride->delta = value;
        CustomActionAfterPlaceSlider* slide = ride->slide.Get();
        Sandbox::SandboxObject* rider = ride->rider.Get();
        if (slide == nullptr || rider == nullptr) return;
        const engine::Vector3 p = slide->Bezier3(value);
        // The comparison below accepts only a smaller coordinate, so the chute has to run towards
        // lower y, or towards lower x when it is horizontal.
        const engine::Vector3 now = rider->transform()->LocalPosition();
        // A point that would carry the rider back up the chute is skipped.
        if (vertical ? p.y < now.y : p.x < now.x) rider->SetLocalPosition({p.x, p.y});
      },
      1.0f, totalDuration * (1.0f - entry));
  glide.SetEase(vertical ? engine::Ease::Linear : engine::Ease::InSine);
  sequence.Append(glide);

  engine::GameObject* particle =
      Function::PlayParticleOnSandObject(kParticlePath, giver->transform(), 100, 0.0f, false);
  if (particle != nullptr) {
    // EndCustomActionAfterPlace looks the effect up among the rider's children by this name, so
    // the two must stay the same.
    particle->SetName(kParticleName);
    particle->transform()->SetLocalPosition(engine::Vector3::Zero());
    // With the setting off the effect is still created, only inactive, so the cleanup is the same
    // either way.
    if (!playParticle) particle->SetActive(false);
  }
  ride->particle = particle;

  sequence.OnComplete([ride] {
    if (CustomActionAfterPlaceSlider* slide = ride->slide.Get()) slide->Finish(ride);
  });
  sequence.SetId(id);
}

void CustomActionAfterPlaceSlider::Finish(const std::shared_ptr<Ride>& ride) {
  // The effect goes before the behaviour is ended, so an end hook run from there finds no child of
  // that name left.
  DestroyParticle(ride->particle.Get());
  ride->particle = nullptr;
  if (playSound) SoundManager::PlaySound(std::string(kSlideSound) + "_Stop", transform());
  if (std::shared_ptr<Sandbox::SandboxBehaviour> behaviour = ride->behaviour.lock()) behaviour->End();
  Sandbox::SandboxObject* rider = ride->rider.Get();
  // A rider that has vanished skips only the drop; the effect, the sound and the behaviour have
  // been dealt with by now.
  if (rider == nullptr) return;
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  engine::Transform* root = world ? world->transform() : nullptr;
  // The rider has to leave its slot before the cast below, which looks for a new place for it.
  // Without a slot it is moved directly under the world's root.
  if (Sandbox::SandboxSlot* slot = rider->belongSlot()) {
    slot->RemoveObject(rider, root);
  } else {
    rider->transform()->SetParent(root, true);
  }
  // Read after the change of parent, as a world position, so the cast starts from where the rider
  // is now.
  const engine::Vector3 at = rider->transform()->Position();
  Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(rider, {at.x, at.y});
}

void CustomActionAfterPlaceSlider::EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                             Sandbox::SandboxBehaviour* behaviour) {
  if (giver == nullptr) return;
  engine::Tweens::Kill(RideId(giver));
  // Stopping the tween comes before this check and so happens for any giver; the effect is removed
  // only when the behaviour's last status is Started.
  if (behaviour == nullptr || behaviour->lastStatus() != Sandbox::BehaviourStatus::Started) return;
  if (engine::Transform* particle = TransformUtility::GetChildByName(giver->transform(), kParticleName))
    DestroyParticle(particle->gameObject());
}

void CustomActionAfterPlaceSlider::GetRequiredAssets(std::vector<std::string>& assets) {
  // Listed whatever playParticle says, because the effect is created even when it is to stay
  // inactive.
  assets.push_back(kParticlePath);
}

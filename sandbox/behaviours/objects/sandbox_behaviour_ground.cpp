/*
 * Two paths bring an object onto the ground. OnStart works out a resting height, lists the giver
 * in the slot, fixes its drawing order and starts a fall whose completion calls OnLanded, where
 * hooks, saving, bounce and sounds run. Deserialize does just the listing, position and order. The
 * tween member holds first the fall and then the bounce, so OnEnd has a single handle for
 * whichever is running.
 */
#include "sandbox/behaviours/objects/sandbox_behaviour_ground.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics2d/collider2d.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "foundation/function.h"
#include "foundation/invariant.h"
#include "sandbox/behaviours/objects/object_behaviour_hooks.h"
#include "sandbox/behaviours/objects/object_behaviour_support.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_tween.h"
#include "sandbox/sandbox_slot.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_object_system.h"

namespace Sandbox {

namespace {

using engine::Vector2;
using ObjectBehaviourSupport::CallHooks;

constexpr float kFallSpeed = 15.0f;
constexpr float kSink = 0.001f;

bool IsSnowGround(const SandboxSlot* slot) {
  const SandboxObject* ground = slot->sandboxObject();
  return ground != nullptr && (ground->Name() == "Ground_P102_001" || ground->Name() == "Ground_P106_001");
}

}  // namespace

bool SandboxBehaviourGround::Filter() {
  return receiver() != nullptr && receiver()->slotTag() == SandboxSlot::SlotTag::Ground;
}

bool SandboxBehaviourGround::Overlap() {
  return ObjectBehaviourSupport::GiverInsideReceiver(receiver(), giver());
}

bool SandboxBehaviourGround::IsEnabled() { return receiver() != nullptr && !receiver()->isFull(); }

void SandboxBehaviourGround::OnStart(const BehaviourArgs* args) {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  if (slot == nullptr || obj == nullptr) return;
  tween.Kill();
  const engine::Vector3 at = obj->transform()->Position();
  Vector2 p = args ? args->targetWorldPosition : Vector2(at.x, at.y);
  // An obstacle at the drop point moves the target to the lower corner of its territory bounds, or
  // to its own origin when it has no territory collider. Just the height of the point is used
  // below, because the fall keeps the giver's local x.
  if (SandboxObject* obstacle = obj->GetObstacleAvoidanceObject(p, nullptr)) {
    const engine::Collider2D* territory = obstacle->territoryCollider();
    const engine::Vector3 corner =
        territory ? territory->bounds().Min() : obstacle->transform()->Position();
    p = {corner.x, corner.y};
  }
  // The height never goes below 0: a point at local height -3 rests at 0. A giver at height 5
  // dropped at height 2 gets an endY of 1.999 and a distance of 3.001.
  const float endY = std::max(obj->InverseTransformPoint(p).y - kSink, 0.0f);
  const Vector2 local = obj->localPosition();
  const Vector2 end{local.x, endY};

  engine::Sequence fall = engine::Tweens::Sequence();
  engine::Tween move = SandboxObjectTween::DoLocalConstantMove(obj, end, -1.0f, kFallSpeed);
  move.SetEase(engine::Ease::InSine);
  fall.Join(move);
  fall.Join(SandboxObjectTween::DoLocalRotate(obj, obj->initialLocalEulerAngles(), 0.2f));
  tween = fall;
  // Measured before the fall moves the giver, because OnLanded needs the whole drop for the bounce
  // and by then the giver is already at its end point.
  const float distance = (end - local).Magnitude();
  // The callback holds the behaviour weakly, so the tween does not keep it alive and a fall that
  // completes after it is gone does nothing.
  std::weak_ptr<SandboxBehaviour> self = weak_from_this();
  tween.OnComplete([self, distance] {
    if (auto me = std::static_pointer_cast<SandboxBehaviourGround>(self.lock())) me->OnLanded(distance);
  });
  Log(Invariant::FormatSingle(distance));
  slot->AddObject(obj, false);
  obj->SetOrder(ObjectBehaviourSupport::OrderOfHeight(endY));
}

// The giver's hooks run before the save, so what they change on it is in place when it is written.
// The bounce starts after the save and takes over the tween handle, which lets OnEnd stop it.
void SandboxBehaviourGround::OnLanded(float distance) {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  if (slot == nullptr || obj == nullptr) return;
  CallHooks<ICustomActionAfterGround>(obj, &ICustomActionAfterGround::StartCustomActionAfterGround, slot, obj, this);
  if (auto* system = GetArchitecture()->GetSystem<SandboxObjectSystem>())
    system->SerializeObjectAndBehaviour(*obj, true, false, true);
  tween = ObjectBehaviourSupport::LandingBounce(obj, distance);

  engine::Transform* soundParent = ObjectBehaviourSupport::SoundParent(obj);
  const engine::Ref<engine::Transform> parent(soundParent);
  const auto& sound = obj->configs().sound;
  const bool hasAnimalSound = sound.customAnimalSound && !sound.customAnimalSound->empty();
  const std::string& variety = obj->variety();
  // A pet plays its own sound, if it has one, together with the fall sound in place of the general
  // landing sound. An animal further down adds its own sound to the landing sound.
  if (variety == "Pet") {
    if (hasAnimalSound) SoundManager::PlaySound(*sound.customAnimalSound, parent);
    SoundManager::PlaySound(ObjectBehaviourSupport::FallSoundName(sound.fallSound), parent);
  } else {
    SoundManager::PlaySound(ObjectBehaviourSupport::LandingSoundName(obj->configs()), parent);
  }
  if (variety == "Adult") {
    if (SandboxObjectBehaviourHooks::setBodyInt) SandboxObjectBehaviourHooks::setBodyInt(*obj, 2);
    if (SandboxObjectBehaviourHooks::playVO) SandboxObjectBehaviourHooks::playVO(*obj, soundParent);
  }
  if (variety == "Animal" && hasAnimalSound) SoundManager::PlaySound(*sound.customAnimalSound, parent);
  if (IsSnowGround(slot)) Function::PlayParticleOnSandObject(kSnowParticle, obj->transform(), 100, 0.0f, true);
}

// The motion stops first, then the giver leaves the slot, and its end hooks run last. They run
// whether or not the landing was reached.
void SandboxBehaviourGround::OnEnd() {
  tween.Kill();
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  if (slot == nullptr || obj == nullptr) return;
  slot->RemoveObject(obj, nullptr);
  CallHooks<ICustomActionAfterGround>(obj, &ICustomActionAfterGround::EndCustomActionAfterGround, slot, obj, this);
}

void SandboxBehaviourGround::Deserialize() {
  SandboxSlot* slot = receiver();
  SandboxObject* obj = giver();
  if (slot == nullptr || obj == nullptr) return;
  slot->AddObject(obj, false);
  // Without a saved position the giver stays where it is, and the order below is taken from that
  // height.
  const auto& saved = obj->objectSerializeInfo().LocalPosition;
  if (saved) obj->SetLocalPosition({saved->X, saved->Y});
  obj->SetOrder(ObjectBehaviourSupport::OrderOfHeight(obj->localPosition().y));
}

}  // namespace Sandbox

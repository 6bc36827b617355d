/*
 * Takes an object dropped into the water and either throws it back out or swaps it for a floating
 * ice cube that holds it. StartCustomActionAfterPlace silences the object where needed, blocks
 * touches and picks SpitOut or Sink; both run as tween sequences whose callbacks look their
 * objects up again, since any of them may be gone by then. Sink ends in Freeze, which takes the
 * wave that PlaySwimmingAnimation left in _waterWaveGo, puts the cube into the slot and starts
 * UpDownAnimation once the cube has risen. The touch, drag and fall sound settings changed at the
 * drop are given back at the end of whichever path was taken.
 */
#include "scenes/p102_snow/ice_hole_custom_action.h"

#include <functional>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "foundation/function.h"
#include "foundation/utilities.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_object_maskable.h"
#include "sandbox/sandbox_object_tween.h"
#include "sandbox/sandbox_world.h"
#include "scene/water_wave.h"
#include "scenes/p102_snow/ice_cube_custom_action.h"
#include "scenes/p102_snow/snowball_custom_action.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_object_system.h"

using Sandbox::SandboxBehaviour;
using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;
using engine::SpriteMaskInteraction;

namespace {

constexpr const char* kTag = "IceHoleCustomAction";
constexpr int kParticleOrder = 100;

// Gives null when there is no sandbox world, and the callers pass that null straight on to
// RemoveObject.
engine::Transform* WorldTransform() {
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  return world ? world->transform() : nullptr;
}

// While it is in the hole the object takes no touches and cannot be dragged.
void SetTouchable(SandboxObject* obj, bool on) {
  // Touch and drag are two separate switches: the main slot's collider and the drag setting. An
  // object without a main slot or collider still gets its drag setting changed.
  SandboxSlot* main = obj->mainSlot();
  if (engine::Collider2D* touch = main ? main->eventCollider() : nullptr) touch->SetEnabled(on);
  obj->configs().drag.canDrag = on;
}

void EndCurrentBehaviour(SandboxObject* obj) {
  // The local shared pointer keeps the behaviour alive through End even if the object lets go of
  // it meanwhile. A behaviour that has already ended is left alone, so End does not run twice on
  // it.
  if (const std::shared_ptr<SandboxBehaviour> current = obj->currentBehaviour();
      current && current->status() != Sandbox::BehaviourStatus::Ended)
    current->End();
}

// The splash's drops are drawn everywhere; the rest of it only outside the water's masks.
void MaskSplash(engine::GameObject* splash) {
  if (splash == nullptr) return;
  engine::Transform* t = splash->transform();
  // The walk covers direct children; a renderer sitting deeper in the splash keeps the masking it
  // came with.
  for (int i = 0; i < t->ChildCount(); ++i) {
    engine::Transform* child = t->GetChild(i);
    if (child->gameObject()->Name().find("shuihua") != std::string::npos) continue;
    if (auto* renderer = child->GetComponent<engine::ParticleSystemRenderer>())
      renderer->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
  }
}

void MaskOutside(SandboxObject* obj, bool force) {
  Sandbox::SandboxObjectMaskable::GetMaskable(obj)->SetMask(SpriteMaskInteraction::VisibleOutsideMask, force, true);
}

}  // namespace

// Both sides must be under a limit, so the longer one decides. A main slot 0.65 wide and 0.5 high
// gives 3; turned to 0.5 wide and 0.65 high it fails the first height limit and gives 2. The
// limits themselves are excluded: a width of exactly 1.1 already gives 1.
int IceHoleCustomAction::CubeNumber(float width, float height) {
  if (height < 0.6f && width < 0.7f) return 3;
  if (height < 1.1f && width < 1.1f) return 2;
  return 1;
}

// The prefix ends in the zeros of the file name, so number 2 gives IceCube_P102_002.prefab and the
// number has to stay a single digit.
std::string IceHoleCustomAction::CubePath(int number) { return kCubePathPrefix + std::to_string(number) + ".prefab"; }

// Searches depth first: the object's own variety, then whatever its slots hold, and so on down.
// One match anywhere sends the whole load back out, so a plain carrier with a listed variety
// inside is spat too.
bool IceHoleCustomAction::NeedsSpit(const SandboxObject* obj) const {
  if (obj == nullptr) return false;
  for (const std::string& variety : spitobj)
    if (variety == obj->variety()) return true;
  for (const engine::Ref<SandboxSlot>& slot : obj->slots()) {
    if (!slot) continue;
    // An object listed in one of its own slots is skipped, as the recursion would otherwise not
    // end. Empty references are passed on and come back as false.
    for (const engine::Ref<SandboxObject>& held : slot->objects())
      if (held.Get() != obj && NeedsSpit(held.Get())) return true;
  }
  return false;
}

void IceHoleCustomAction::Awake() { instance = this; }

void IceHoleCustomAction::GetRequiredAssets(std::vector<std::string>& assets) {
  assets.emplace_back(kWaterWavePath);
  assets.emplace_back(CubePath(1));
  assets.emplace_back(kDropIceParticle);
}

// ---- A drop ---------------------------------------------------------------------------------------

void IceHoleCustomAction::StartCustomActionAfterPlace(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour*) {
  // Decides the path of the drop. The flag fallSoundWasNull travels through every step that
  // follows, because the sound silenced here has to be restored at the far end, by which time the
  // object's settings no longer tell whether it had one.
  if (receiver == nullptr || giver == nullptr) return;
  const std::optional<std::string>& own = giver->configs().sound.customFallSound;
  // A missing sound and an empty name count as the same thing.
  const bool fallSoundWasNull = !own || own->empty();
  if (fallSoundWasNull) {
    ToyKit::SilenceFallSound(giver);
  } else if (giver->variety() == SnowballCustomAction::kVariety) {
    // Kept as the hole has it: only a ball with a landing sound of its own loses its snowman parts.
    KnockOffSnowman(giver);
  }
  // Done before either animation starts, so the child cannot grab the object while a tween is
  // moving it.
  SetTouchable(giver, false);
  if (NeedsSpit(giver)) {
    SpitOut(receiver, giver, fallSoundWasNull);
  } else {
    Sink(receiver, giver, fallSoundWasNull);
  }
}

void IceHoleCustomAction::KnockOffSnowman(SandboxObject* ball) {
  // The list is a member and outlives the call; without clearing it, the slots of an earlier ball
  // would be emptied again.
  containers.clear();
  auto* snowball = ball->GetComponent<SnowballCustomAction>();
  engine::Transform* active = snowball ? snowball->ActiveSnowTf() : nullptr;
  for (int i = 0; active && i < active->ChildCount(); ++i) {
    engine::Transform* child = active->GetChild(i);
    const std::string& name = child->gameObject()->Name();
    // A child counts as a place for a part when its name contains Head or Hand and it carries a
    // slot. Other children are left as they are.
    if (name.find("Head") == std::string::npos && name.find("Hand") == std::string::npos) continue;
    if (auto* place = child->GetComponent<SandboxSlot>()) containers.emplace_back(place);
  }
  for (const engine::Ref<SandboxSlot>& ref : containers) {
    SandboxSlot* place = ref.Get();
    if (place == nullptr) continue;
    // Works on a copy of the list, since RemoveObject takes parts out of the slot during the walk.
    const std::vector<engine::Ref<SandboxObject>> held = place->objects();
    // Goes from the last part held to the first.
    for (auto it = held.rbegin(); it != held.rend(); ++it) {
      SandboxObject* part = it->Get();
      if (part == nullptr) continue;
      // The part's running behaviour is ended before it leaves the slot, so it does not go on
      // acting for a place the part has left.
      EndCurrentBehaviour(part);
      place->RemoveObject(part, WorldTransform());
      const engine::Vector3 at = part->transform()->Position();
      // The part starts its next behaviour from a point one unit under where it was held, so a
      // part at height 3 is cast at height 2.
      Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(part, {at.x, at.y - 1.0f});
    }
  }
}

void IceHoleCustomAction::PlayDropIce(engine::Transform* parent, engine::Vector3 at) {
  // The splash is created under the parent but then set to a world position, so the parent's own
  // place does not matter for where it shows.
  engine::GameObject* splash = Function::PlayParticleOnSandObject(kDropIceParticle, parent, kParticleOrder);
  if (splash == nullptr) return;
  splash->transform()->SetPosition(at);
  MaskSplash(splash);
}

// ---- Spitting out ---------------------------------------------------------------------------------

void IceHoleCustomAction::SpitOut(SandboxSlot* receiver, SandboxObject* giver, bool fallSoundWasNull) {
  SandboxObject* hole = receiver->sandboxObject();
  SandboxSlot* holeMain = hole ? hole->mainSlot() : nullptr;
  // The jump aims at the hole's main slot and falls back to the receiver when the hole has none.
  // The template's offset is added in both cases.
  engine::Vector3 end = (holeMain ? holeMain->transform() : receiver->transform())->Position() + offset;
  // Shifts the landing point against the main slot's own sideways offset by a third of it: a main
  // slot at local x 0.6 moves the end by -0.2.
  if (giver->variety() == "Handheld" && giver->mainSlot())
    end.x += giver->mainSlot()->transform()->LocalPosition().x / -3.0f;

  engine::Ref<IceHoleCustomAction> self = this;
  engine::Ref<SandboxSlot> slotRef = receiver;
  engine::Ref<SandboxObject> giverRef = giver;
  engine::Sequence jump = engine::Tweens::Sequence();
  jump.Append(engine::DOJump(giver->transform(), end, 1.0f, 1, 0.5f));
  // Inserted at time 0 rather than appended, so the scaling runs alongside the half-second jump
  // instead of after it.
  jump.Insert(0.0f, Sandbox::SandboxObjectTween::DoLocalScale(giver, spitObjScale, 0.5f));
  jump.AppendCallback([self, slotRef, giverRef, fallSoundWasNull] {
    IceHoleCustomAction* me = self.Get();
    SandboxSlot* slot = slotRef.Get();
    SandboxObject* obj = giverRef.Get();
    if (me == nullptr || slot == nullptr || obj == nullptr) return;
    me->PlayDropIce(slot->transform(), slot->transform()->Position() + engine::Vector3(0, 0.3f, 0));
    SoundManager::PlaySound(me->fallSound, me->transform());
    const float rx = engine::Random::Range(me->RandmX.x, me->RandmX.y);
    const float ry = engine::Random::Range(me->RandmY.x, me->RandmY.y);
    // Undoes the scaling of the jump before the object leaves the hole, otherwise it would stay at
    // spitObjScale outside.
    obj->SetLocalScale(obj->initialLocalScale());
    EndCurrentBehaviour(obj);
    slot->RemoveObject(obj, WorldTransform());
    const engine::Vector3 h = slot->sandboxObject() ? slot->sandboxObject()->transform()->Position() : me->transform()->Position();
    // Puts the object below the hole with a random shift and casts it one unit lower still. With
    // the hole at (2, 1) and random values 0.5 and 0.1 it is placed at (2.5, 0.1) and cast at
    // (2.5, -0.9).
    obj->transform()->SetPosition({h.x + rx, h.y - 1.0f + ry, h.z});
    Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(obj, {h.x + rx, h.y - 2.0f + ry});
    // Touch comes back last, once the object is out of the slot and its new behaviour has been
    // started.
    SetTouchable(obj, true);
    if (fallSoundWasNull) ToyKit::RestoreFallSound(obj);
  });
}

// ---- Sinking and freezing -------------------------------------------------------------------------

void IceHoleCustomAction::Sink(SandboxSlot* receiver, SandboxObject* giver, bool fallSoundWasNull) {
  // Builds one timeline in local heights of the slot: up to 0.8 by 0.4 s, down to the surface at 0
  // by 0.7 s, then under to -1.6 by 0.9 s. The mask goes on at the top of the arc, the wave and
  // splash at the surface, and Freeze at the bottom, where the object is already out of sight.
  engine::Ref<IceHoleCustomAction> self = this;
  engine::Ref<SandboxSlot> slotRef = receiver;
  engine::Ref<SandboxObject> giverRef = giver;
  engine::Transform* t = giver->transform();
  engine::Sequence sink = engine::Tweens::Sequence();
  sink.Append(engine::DOLocalMoveY(t, 0.8f, 0.4f).SetEase(engine::Ease::OutCirc));
  // From here the water's masks hide what goes under its surface.
  sink.AppendCallback([giverRef] {
    if (SandboxObject* obj = giverRef.Get()) MaskOutside(obj, true);
  });
  sink.Append(engine::DOLocalMoveY(t, 0.0f, 0.3f).SetEase(engine::Ease::InQuart));
  sink.AppendCallback([self, giverRef] {
    IceHoleCustomAction* me = self.Get();
    if (SandboxObject* obj = giverRef.Get(); me && obj) me->PlaySwimmingAnimation({0, 0.2f, 0}, obj, true);
  });
  sink.Append(engine::DOLocalMoveY(t, -1.6f, 0.2f).SetEase(engine::Ease::Linear));
  sink.AppendCallback([self, slotRef, giverRef, fallSoundWasNull] {
    IceHoleCustomAction* me = self.Get();
    SandboxSlot* slot = slotRef.Get();
    SandboxObject* obj = giverRef.Get();
    if (me && slot && obj) me->Freeze(slot, obj, fallSoundWasNull);
  });
}

// Builds the ring at the surface, sizes it to the object and masks both. It returns null without
// an object or when the wave prefab cannot be loaded. Only the splash and its sound depend on the
// particle flag; the ring is made either way.
engine::GameObject* IceHoleCustomAction::PlaySwimmingAnimation(engine::Vector3 localPoint, SandboxObject* o, bool particle) {
  if (o == nullptr) return nullptr;
  const auto* original = Utilities::LoadByRelativePath<engine::GameObject>(kWaterWavePath, "");
  if (original == nullptr) {
    engine::Log::Error(kTag, std::string("no water wave at ") + kWaterWavePath);
    return nullptr;
  }
  // The wave becomes a sibling of the object, not its child, so it stays at the surface while the
  // object goes on sinking.
  engine::GameObject* wave = engine::Object::Instantiate(original, o->transform()->Parent());
  const auto& swimming = o->configs().swimming;
  wave->transform()->SetLocalPosition(
      {localPoint.x + swimming.swimmingOffset.x, localPoint.y + swimming.swimmingOffset.y, localPoint.z});
  // Freeze reads this 0.2 s later to hand the same wave over to the cube.
  _waterWaveGo = wave;
  const engine::Rect& rect = o->initialMainSlotExtraRect();
  // The extra rectangle is corrected by the swimming scale: a width of 2 with a scale of 0.5 gives
  // 1. The same width stretches the splash below, so ring and splash match.
  const float width = rect.width * swimming.correctScale.x;
  if (auto* ring = wave->GetComponent<Sandbox::WaterWave>()) {
    ring->SetTargetObj(o);
    ring->SetSize({width, rect.height * swimming.correctScale.y});
  }
  wave->GetOrAddComponent<Sandbox::SandboxObjectMaskable>()->SetMask(SpriteMaskInteraction::VisibleOutsideMask, false, true);
  Sandbox::SandboxObjectMaskable::GetMaskable(o)->SetMask(SpriteMaskInteraction::VisibleOutsideMask, false, true);
  if (particle) {
    if (engine::GameObject* splash = Function::PlayParticleOnSandObject(kDropIceParticle, wave->transform(), kParticleOrder)) {
      splash->transform()->SetLocalScale({width, 1, 0});
      splash->transform()->SetPosition(wave->transform()->Position());
      MaskSplash(splash);
    }
    SoundManager::PlaySound(fallSound, transform());
  }
  return wave;
}

// Swaps the sunken object for a cube and puts the object inside it. The cube is created before the
// object is taken out of the hole, so that a failure leaves the object where it was and it can
// simply be released. Everything up to the rise happens in one call, under the water's mask.
void IceHoleCustomAction::Freeze(SandboxSlot* receiver, SandboxObject* giver, bool fallSoundWasNull) {
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  const engine::Rect& rect = giver->initialMainSlotRect();
  const std::string path = CubePath(CubeNumber(rect.width, rect.height));
  SandboxObject* cube = system ? system->CreateObject(path, receiver->transform()).Get() : nullptr;
  if (cube == nullptr) {
    // Without its cube the object comes back out of the water as it went in.
    engine::Log::Error(kTag, "no ice cube " + path + " for " + giver->gameObject()->Name() + "; it is let go");
    // This early way out has to undo by itself what the drop changed: touch, drag and fall sound.
    EndCurrentBehaviour(giver);
    receiver->RemoveObject(giver, WorldTransform());
    SetTouchable(giver, true);
    if (fallSoundWasNull) ToyKit::RestoreFallSound(giver);
    ToyKit::DropWhereItIs(giver, nullptr);
    return;
  }
  _iceCubeObj = cube;
  // The same depth at which Sink left the object, so the exchange is hidden below the surface.
  cube->SetLocalPosition({0, -1.6f});
  MaskOutside(cube, true);
  SandboxSlot* cubeMain = cube->mainSlot();
  // The cube takes no touches until its rise is complete; the callback at the end turns the
  // collider on again.
  if (engine::Collider2D* touch = cubeMain ? cubeMain->eventCollider() : nullptr) touch->SetEnabled(false);
  auto* ice = cube->GetComponent<IceCubeCustomAction>();
  // The ring made for the object is kept and resized to the cube, so the water shows one wave
  // through the whole exchange. The cube gets its own reference to it because the hole's one is
  // overwritten by the next drop.
  if (engine::GameObject* wave = _waterWaveGo.Get()) {
    const engine::Rect& size = cube->initialMainSlotExtraRect();
    if (auto* ring = wave->GetComponent<Sandbox::WaterWave>()) ring->SetSize({size.width, size.height});
    if (ice) ice->waterWaveGo = wave;
  }
  system->MarkObjectCreatedType(*cube, Sandbox::CreatedType::New);
  SandboxSlot* inside = ice ? ice->ContainerSlot() : nullptr;

  // The object's behaviour ends and it leaves the hole before the cube goes in, so the two do not
  // share the slot.
  EndCurrentBehaviour(giver);
  receiver->RemoveObject(giver, WorldTransform());
  receiver->AddObject(cube, true);
  // Brings the object to the cube's position first, so that its Place behaviour starts from inside
  // the ice.
  giver->transform()->SetPosition(cube->transform()->Position());
  SandboxBehaviour* held = inside ? Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Place, inside, giver)
                                  : nullptr;
  engine::Ref<SandboxObject> giverRef = giver;
  if (held != nullptr) {
    // Dragging is allowed again when this callback runs, not at once. The collider and the fall
    // sound are restored further down without waiting for it.
    held->Start(nullptr, [giverRef] {
      if (SandboxObject* freed = giverRef.Get()) freed->configs().drag.canDrag = true;
    });
  } else {
    // A cube that cannot hold the object leaves it in the water's place, free to be taken again.
    engine::Log::Warning(kTag, "the ice cube does not take " + giver->gameObject()->Name() + "; it is dropped");
    giver->configs().drag.canDrag = true;
    ToyKit::DropWhereItIs(giver, nullptr);
  }
  if (SandboxSlot* main = giver->mainSlot())
    if (engine::Collider2D* touch = main->eventCollider()) touch->SetEnabled(true);
  if (fallSoundWasNull) ToyKit::RestoreFallSound(giver);

  engine::Ref<SandboxObject> cubeRef = cube;
  // Bobbing starts after the rise has finished, because the tween and the routine both write the
  // cube's local height and would fight over it. The handle is kept on the cube in upNdown, where
  // other code can reach the running routine.
  engine::DOLocalMoveY(cube->transform(), 0.0f, 0.4f).SetEase(engine::Ease::OutCirc).OnComplete([cubeRef] {
    SandboxObject* risen = cubeRef.Get();
    if (risen == nullptr) return;
    if (SandboxSlot* main = risen->mainSlot())
      if (engine::Collider2D* touch = main->eventCollider()) touch->SetEnabled(true);
    engine::RoutineHandle bobbing = risen->StartCoroutine(UpDownAnimation(cubeRef));
    if (auto* floating = risen->GetComponent<IceCubeCustomAction>()) floating->upNdown = bobbing;
  });
}

// ---- Bobbing --------------------------------------------------------------------------------------

engine::Routine IceHoleCustomAction::UpDownAnimation(engine::Ref<SandboxObject> o) {
  // Runs until the object is gone: the reference is looked up again on each pass, and an empty one
  // ends the loop. The first frame is skipped before anything is moved.
  co_await engine::NextFrame{};
  while (SandboxObject* obj = o.Get()) {
    if (ToyKit::BobsThisFrame(engine::Time::FrameCount(), obj->clipValid())) {
      // The record is read anew each time, so a newly saved position becomes the centre of the
      // bobbing at once.
      const Sandbox::SandboxObjectDataT& record = obj->objectSerializeInfo();
      const int64_t stamp = record.BelongSlotInfo ? record.BelongSlotInfo->Timestamp : 0;
      // The offset is added to the saved position and not to the current one, so it cannot build
      // up from frame to frame. With a saved height of 0 and a sine of 0.5 the object is set to
      // 0.05. The axis that does not bob keeps its current value.
      const float s = kBobAmplitude * ToyKit::BobbingSine(ToyKit::SandboxClockMilliseconds(), stamp);
      const engine::Vector2 saved = record.LocalPosition ? engine::Vector2(record.LocalPosition->X, record.LocalPosition->Y)
                                                         : engine::Vector2();
      const engine::Vector2 now = obj->localPosition();
      if (obj->configs().swimming.animationType == Sandbox::SandboxObjectConfigs::BehaviourConfigSwimming::AnimationType::LeftAndRight)
        obj->SetLocalPosition({saved.x + s, now.y});
      else
        obj->SetLocalPosition({now.x, saved.y + s});
    }
    co_await engine::NextFrame{};
  }
}

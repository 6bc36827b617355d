/*
 * Grows a ball while it is rubbed over snow and arranges the things placed on it into a snowman.
 * The contact and drag hooks each set a flag and call CountingCheck, which starts the Counting
 * routine once both flags are set and nothing is held on the ball. Counting gathers time frame by
 * frame, turns the drawing and switches the spray, then steps the size and calls UpdateSize.
 * UpdateSize takes the collider and holding places from the child that draws the new size; Awake
 * and Deserialize use it too, but without writing the save entry.
 */
#include "scenes/p102_snow/snowball_custom_action.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics2d/collider2d.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_object_tween.h"
#include "sandbox/sandbox_world.h"
#include "scenes/shared/snowball_counters.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_analytics.h"
#include "state/sandbox_extensions.h"

using Sandbox::SandboxBehaviour;
using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

namespace {

constexpr const char* kTag = "SnowballCustomAction";
constexpr int kParticleOrder = 999;

// A missing slot or a slot without an owner counts as no snow, so the contact hooks ignore it.
bool IsSnowGround(const SandboxSlot* receiver) {
  const SandboxObject* owner = receiver ? receiver->sandboxObject() : nullptr;
  return owner != nullptr && owner->variety() == SnowballCustomAction::kGroundVariety;
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

engine::Vector3 WorldOf(const SandboxObject* o) { return o->transform()->Position(); }

}  // namespace

std::string SnowballCustomAction::SaveKey() const { return ToyKit::MainSlotKey(obj.Get(), kTypeName, kSizeSuffix); }

// ---- Life -----------------------------------------------------------------------------------------

void SnowballCustomAction::Awake() {
  obj = GetComponent<SandboxObject>();
  engine::Transform* main = transform()->Find("Main");
  slot = main ? main->GetComponent<SandboxSlot>() : nullptr;
  mainCol = main ? main->GetComponent<engine::CircleCollider2D>() : nullptr;
  // The first active child decides the starting size and overrides the template's setting: if
  // child 2 is active, the ball starts as L. With no active child the setting stands.
  for (int i = 0; main && i < main->ChildCount(); ++i) {
    engine::Transform* child = main->GetChild(i);
    if (!child->gameObject()->ActiveSelf()) continue;
    activeSnowTf = child;
    size = static_cast<SnowballSize>(i);
    break;
  }
  UpdateSize(false);
  // Paired with the Lower in OnDestroy, so that a destroyed ball gives back what it added.
  SnowballCounters::Raise(SnowballCounters::CurrentSnowBallCount);
}

void SnowballCustomAction::Start() { psArray.Collect(dragParticleGO.Get()); }

void SnowballCustomAction::OnDestroy() { SnowballCounters::Lower(SnowballCounters::CurrentSnowBallCount); }

// ---- Sizes ----------------------------------------------------------------------------------------

void SnowballCustomAction::UpdateSize(bool afterStep) {
  engine::Transform* main = mainCol ? mainCol->transform() : transform()->Find("Main");
  // None is -1 and fails the check below, which leaves drawing, collider and places as they were.
  const int index = static_cast<int>(size);
  // A size without its child keeps the drawing of the size shown until now.
  ENGINE_FAIL_COND_MSG(main == nullptr || index < 0 || index >= main->ChildCount(), kTag,
                       gameObject()->Name() + " has no drawing for size " + std::to_string(index) +
                           "; it keeps the one it shows");
  // The old drawing is hidden before the new one is shown. At XL both can be the same child, and
  // the reverse order would leave it switched off.
  if (engine::Transform* shown = activeSnowTf.Get()) shown->gameObject()->SetActive(false);
  engine::Transform* active = main->GetChild(index);
  active->gameObject()->SetActive(true);
  activeSnowTf = active;
  activeSnowSpriteTf = active->Find("Sprite");
  // The holding places belong to the drawing of one size, so the list has to be rebuilt with it.
  containers.clear();
  for (SandboxSlot* held : active->GetComponentsInChildren<SandboxSlot>(true)) containers.emplace_back(held);

  circleCol = active->GetComponent<engine::CircleCollider2D>();
  if (engine::CircleCollider2D* touch = mainCol.Get(); touch && circleCol) {
    // The collider on "Main" takes over the radius of the shown child and uses that child's local
    // position as its offset, so the touch area follows the drawing.
    touch->SetRadius(circleCol->radius());
    const engine::Vector3 at = active->LocalPosition();
    touch->SetOffset({at.x, at.y});
  }
  const float radius = mainCol ? mainCol->radius() : 0.0f;
  // The circumference divided by 360: a radius of 1.8 gives about 0.0314 units of travel for one
  // degree. Without a main collider this is 0, and Counting then leaves out the turning.
  _oneDegreeDis = 2.0f * radius * engine::Mathf::PI / 360.0f;
  if (SandboxObject* o = obj.Get(); o && o->mainSlot()) o->RefreshMainSlotInitialData();
  if (afterStep) Serialize();
}

void SnowballCustomAction::Serialize() {
  if (SandboxObject* o = obj.Get())
    Sandbox::Extensions::UpdateExtraData(o->objectSerializeInfo(), SaveKey(), static_cast<int32_t>(size));
}

void SnowballCustomAction::Deserialize() {
  SandboxObject* o = obj.Get();
  int32_t saved = 0;
  // Without a saved entry the present size stays.
  if (o == nullptr || !Sandbox::Extensions::GetExtraData(o->objectSerializeInfo(), SaveKey(), saved)) return;
  // A size from a damaged record would read past the drawings.
  ENGINE_FAIL_COND_MSG(saved < static_cast<int32_t>(SnowballSize::None) || saved > static_cast<int32_t>(SnowballSize::XL),
                       kTag, "saved size " + std::to_string(saved) + " of " + gameObject()->Name() + " ignored");
  size = static_cast<SnowballSize>(saved);
  UpdateSize(false);
}

// ---- Rolling --------------------------------------------------------------------------------------

void SnowballCustomAction::EnterCustomActionContact(SandboxSlot* receiver, SandboxObject*, SandboxBehaviour*) {
  if (!IsSnowGround(receiver)) return;
  isContacting = true;
  CountingCheck();
}

void SnowballCustomAction::StartCustomActionContact(SandboxSlot*, SandboxObject* giver, SandboxBehaviour* behaviour) {
  // The ball never rests in a contact: let go, it falls onto what lies below.
  if (behaviour == nullptr || behaviour->status() == Sandbox::BehaviourStatus::Ended) return;
  ToyKit::DropWhereItIs(giver, behaviour);
}

void SnowballCustomAction::EndCustomActionContact(SandboxSlot* receiver, SandboxObject*, SandboxBehaviour*) {
  if (!IsSnowGround(receiver)) return;
  // At XL the count runs on: it only turns the drawing and sprays.
  if (isContacting && size != SnowballSize::XL) StopCounting();
  isContacting = false;
  psArray.Switch(false);
}

void SnowballCustomAction::StartCustomActionDrag(SandboxSlot*, SandboxObject*, SandboxBehaviour*) {
  isDragging = true;
  CountingCheck();
}

void SnowballCustomAction::EndCustomActionDrag(SandboxSlot*, SandboxObject*, SandboxBehaviour*) {
  isDragging = false;
  if (isContacting) StopCounting();
  // A turn-back still running is ended first, so that two tweens do not pull at the same rotation.
  KillSpriteTweens();
  if (engine::Transform* sprite = activeSnowSpriteTf.Get())
    engine::DOLocalRotate(sprite, {0, 0, 0}, kTurnBackSeconds);
  psArray.Switch(false);
}

void SnowballCustomAction::Drag(SandboxSlot*, SandboxObject*, SandboxBehaviour*) {
  if (psArray.playing()) SoundManager::PlaySound(snowballDragSound, transform());
}

void SnowballCustomAction::CountingCheck() {
  // The count goes back to 0 on every call, even when one of the conditions below keeps the
  // routine from starting.
  _dragTimeCount = 0.0f;
  if (isContaining_ || !isContacting || !isDragging) return;
  // A routine still running is stopped first; two of them would add to the same count and grow the
  // ball too fast.
  StopCounting();
  // The routine runs on the sandbox object and not on this component, so StopCounting has to stop
  // it there as well.
  if (SandboxObject* o = obj.Get()) countRoutine = o->StartCoroutine(Counting());
}

void SnowballCustomAction::StopCounting() {
  if (!countRoutine.IsRunning()) return;
  if (SandboxObject* o = obj.Get()) o->StopCoroutine(countRoutine);
  countRoutine = {};
  // Zero stands for "no earlier frame". A kept position would make the next roll start with a jump
  // across the whole distance moved in between.
  lastFramePosX = 0.0f;
}

void SnowballCustomAction::KillSpriteTweens() {
  if (engine::Transform* sprite = activeSnowSpriteTf.Get()) engine::Tweens::KillTarget(sprite);
}

engine::Routine SnowballCustomAction::Counting() {
  // The turn back to upright from the last drag would otherwise work against the rolling.
  KillSpriteTweens();
  while (_dragTimeCount < maxDragTime) {
    const float x = transform()->Position().x;
    if (SnowRubbing::SnowUnder(obj.Get()) != nullptr) {
      _dragTimeCount += engine::Time::DeltaTime();
      // Moving right turns the drawing clockwise, one degree for every oneDegreeDis.
      engine::Transform* sprite = activeSnowSpriteTf.Get();
      if (lastFramePosX != 0.0f && sprite && _oneDegreeDis > 0.0f) {
        float angle = std::fmod(sprite->LocalEulerAngles().z, 360.0f);
        if (angle < 0.0f) angle += 360.0f;
        // With 0.03 units to a degree, a move of 0.3 to the right takes the angle from 90 to 80.
        sprite->SetLocalEulerAngles({0, 0, angle - (x - lastFramePosX) / _oneDegreeDis});
      }
      psArray.Switch(true);
    } else {
      // Only unbroken rubbing grows the ball: with 1.4 of 1.5 seconds gathered, one frame off the
      // snow or without a held pointer starts the count again from 0.
      _dragTimeCount = 0.0f;
      psArray.Switch(false);
    }
    // Kept up to date off the snow too, so that coming back turns the drawing by one frame's move
    // only.
    lastFramePosX = x;
    co_await engine::NextFrame{};
  }
  lastFramePosX = 0.0f;
  if (size != SnowballSize::XL) {
    SandboxObject* o = obj.Get();
    std::shared_ptr<SandboxBehaviour> rolling = o ? o->currentBehaviour() : nullptr;
    // The object that the current behaviour moves is the one reported; the ball itself stands in
    // when there is no behaviour or no giver.
    SandboxObject* roller = rolling && rolling->giver() ? rolling->giver() : o;
    Sandbox::SandboxAnalytics::Track("specialInteract", {Sandbox::SandboxAnalytics::CurrentPage(GetArchitecture()), "2",
                                                         roller ? roller->path() : ""});
    // S (0) becomes M (1), and so on. XL is shut out above, so the value cannot pass the last
    // size.
    size = static_cast<SnowballSize>(static_cast<int32_t>(size) + 1);
    SoundManager::PlaySound(snowballDragSound, transform());
  }
  UpdateSize(true);
  // This routine ends here: a ball still rolled on snow counts towards the next size from 0.
  countRoutine = {};
  // The handle has to be empty by now: CountingCheck calls StopCounting, which would otherwise
  // find this routine, still executing, behind it.
  CountingCheck();
}

// ---- Snowman --------------------------------------------------------------------------------------

void SnowballCustomAction::CountContained() {
  // Counted afresh from the places instead of stepped up and down, so an object removed again at
  // once cannot leave the total wrong.
  containCount = 0;
  for (const engine::Ref<SandboxSlot>& held : containers)
    if (SandboxSlot* s = held.Get()) containCount += static_cast<int>(s->objects().size());
  // The flag is only cleared here; setting it is left to StartCustomActionAfterPlace.
  if (containCount < 1) isContaining_ = false;
}

void SnowballCustomAction::StartCustomActionAfterPlace(SandboxSlot* receiver, SandboxObject* giver,
                                                       SandboxBehaviour* behaviour) {
  if (receiver == nullptr || giver == nullptr) return;
  CountContained();
  // Set after the count, which clears the flag when the places are empty. While it is set,
  // CountingCheck starts no rolling.
  isContaining_ = true;
  ToyKit::PlayAtSounds(transform(), kDressUpSound);
  ToyKit::SilenceFallSound(giver);
  const std::string& variety = giver->variety();
  const engine::Vector3 giverAt = WorldOf(giver);

  if (variety == kVariety) {
    if (engine::GameObject* puff = Function::PlayParticleOnSandObject(kMakeSnowmanParticle, transform(), kParticleOrder))
      puff->transform()->SetPosition(giverAt);
    // A ball stays on a holding place of another ball only when it is the smaller one.
    auto* other = giver->GetComponent<SnowballCustomAction>();
    // A giver without this component ranks as None (-1), below S, and so is not pushed off by a
    // ball of a real size.
    const int32_t giverSize = other ? static_cast<int32_t>(other->size) : static_cast<int32_t>(SnowballSize::None);
    // For a ball of size M (1), a giver of size L (2) or M (1) falls off a "Hand" place, while one
    // of size S (0) stays. Places with other names keep a ball of whatever size.
    if (static_cast<int32_t>(size) <= giverSize && Contains(receiver->gameObject()->Name(), "Hand")) {
      Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
      receiver->RemoveObject(giver, world ? world->transform() : nullptr);
      if (behaviour && behaviour->status() != Sandbox::BehaviourStatus::Ended) behaviour->End();
      Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(giver, {giverAt.x, giverAt.y});
      // The giver is off again, so this recount can clear the flag set above; otherwise the ball
      // would not grow any more.
      CountContained();
    }
    return;
  }

  if (Contains(variety, "Twig")) {
    engine::Transform* placePoint = TransformUtility::GetChildByNameRecursively(giver->transform(), "PlacePoint");
    SandboxSlot* main = giver->mainSlot();
    engine::Transform* sprite = main ? main->transform()->Find("Sprite1") : nullptr;
    // Moving the drawing by the negated point brings that point onto the slot's origin: a
    // PlacePoint at (0.3, -0.2) puts the sprite at (-0.3, 0.2). Without a PlacePoint the sprite
    // goes to the origin itself.
    const engine::Vector3 point = placePoint ? placePoint->LocalPosition() : engine::Vector3();
    if (sprite) {
      engine::Tweens::KillTarget(sprite);
      engine::DOLocalMove(sprite, {-point.x, -point.y, sprite->LocalPosition().z}, 0.2f);
    }
    // The touch area moves along with the drawing, or the twig would have to be grabbed beside
    // where it is seen.
    if (engine::Collider2D* touch = main ? main->eventCollider() : nullptr) touch->SetOffset({-point.x, -point.y});
    const std::string& place = receiver->gameObject()->Name();
    if ((variety == "Twig_R" && Contains(place, "Hand_L")) || (variety == "Twig_L" && Contains(place, "Hand_R"))) {
      // Taken from the initial scale and not the current one, so placing the twig on the other
      // side twice does not flip it back.
      const engine::Vector2 scale = giver->initialLocalScale();
      Sandbox::SandboxObjectTween::DoLocalScale(giver, {-scale.x, scale.y}, 0.1f);
    }
  } else if (variety == "Handheld") {
    engine::Tweens::KillTarget(giver->transform());
    Sandbox::SandboxObjectTween::DoLocalRotate(giver, -45.0f, 0.2f);
  }

  // Anything but a ball sparkles where it is set on the snowman.
  if (engine::Transform* spot = giver->transform()->Find("Particle")) {
    if (engine::GameObject* sparkle = Function::PlayParticleOnSandObject(kSetSnowmanParticle, spot, kParticleOrder))
      sparkle->transform()->SetPosition(spot->Position());
  } else if (engine::GameObject* sparkle = Function::PlayParticleOnSandObject(kSetSnowmanParticle, transform(), kParticleOrder)) {
    sparkle->transform()->SetPosition(giverAt);
  }
}

void SnowballCustomAction::EndCustomActionAfterPlace(SandboxSlot*, SandboxObject* giver, SandboxBehaviour*) {
  if (giver == nullptr) return;
  if (Contains(giver->variety(), "Twig")) {
    SandboxSlot* main = giver->mainSlot();
    // Undoes the shift made on placing, for the drawing and the touch area alike.
    if (engine::Transform* sprite = main ? main->transform()->Find("Sprite1") : nullptr)
      engine::DOLocalMove(sprite, {0, 0, sprite->LocalPosition().z}, 0.2f);
    if (engine::Collider2D* touch = main ? main->eventCollider() : nullptr) touch->SetOffset({0, 0});
  }
  ToyKit::RestoreFallSound(giver);
  // Once the last thing is gone this clears isContaining_, and the next contact or drag can start
  // the rolling again.
  CountContained();
}

/*
 * Turns steady rubbing over snow into snowballs. Entering contact with snow ground and starting a
 * drag each set a flag and call StateCheck, which starts the Rubbing coroutine once both flags
 * hold and the count is below the cap. Rubbing adds up frame time in _dragTimeCount, calls
 * CreateSnowball when enough has gathered, then hands back to StateCheck for the next round.
 * dragCountCor tells whether a rub is running, so it has to be cleared whenever one ends.
 */
#include "scenes/p106_horse/snow_tool_custom_action.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_analytics.h"
#include "state/sandbox_object_system.h"

using Sandbox::SandboxBehaviour;
using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

namespace {

bool IsSnowGround(const SandboxSlot* receiver) {
  const SandboxObject* owner = receiver ? receiver->sandboxObject() : nullptr;
  return owner != nullptr && owner->variety() == "SnowGround";
}

}  // namespace

void SnowToolCustomAction::Awake() { obj = GetComponent<SandboxObject>(); }

void SnowToolCustomAction::Start() {
  psArray.Collect(dragParticleGO.Get());
  if (PlaySkeletonAnimationOnEnable* tras = SpineTras.Get()) {
    engine::Ref<PlaySkeletonAnimationOnEnable> ref = tras;
    // The callback holds a Ref, not the raw pointer, so it does nothing once the component is
    // gone. Switching the object off lets SetActive(true) in Rubbing turn it on afresh for the
    // next ball.
    tras->OnPlayOnce.Add([ref] {
      if (PlaySkeletonAnimationOnEnable* shown = ref.Get()) shown->gameObject()->SetActive(false);
    });
  }
}

// Contact and drag may begin in either order: whichever comes second finds both flags set and
// starts the rub.
void SnowToolCustomAction::EnterCustomActionContact(SandboxSlot* receiver, SandboxObject*, SandboxBehaviour*) {
  if (!IsSnowGround(receiver)) return;
  isContacting = true;
  StateCheck();
}

void SnowToolCustomAction::StartCustomActionContact(SandboxSlot*, SandboxObject* giver, SandboxBehaviour* behaviour) {
  // The shovel never stays in contact: let go, it drops onto what lies below.
  ToyKit::DropWhereItIs(giver, behaviour);
}

void SnowToolCustomAction::EndCustomActionContact(SandboxSlot* receiver, SandboxObject*, SandboxBehaviour*) {
  if (!IsSnowGround(receiver)) return;
  isContacting = false;
  StopSnow();
}

void SnowToolCustomAction::StartCustomActionDrag(SandboxSlot*, SandboxObject*, SandboxBehaviour*) {
  isDragging = true;
  StateCheck();
}

// Both stops are needed, since a Rubbing left alive would switch the particles on again at its
// next frame over snow.
void SnowToolCustomAction::EndCustomActionDrag(SandboxSlot*, SandboxObject*, SandboxBehaviour*) {
  isDragging = false;
  StopRubbing();
  StopSnow();
}

void SnowToolCustomAction::GetRequiredAssets(std::vector<std::string>& assets) { assets.emplace_back(kSnowballPath); }

void SnowToolCustomAction::StopSnow() {
  psArray.Switch(false);
  if (engine::GameObject* snow = dragParticleGO.Get()) snow->SetActive(false);
}

// The coroutine was started on obj, so it is stopped through obj too.
void SnowToolCustomAction::StopRubbing() {
  if (!dragCountCor.IsRunning()) return;
  if (SandboxObject* o = obj.Get()) o->StopCoroutine(dragCountCor);
  dragCountCor = {};
}

void SnowToolCustomAction::StateCheck() {
  // Reset ahead of the early return, so time from an earlier drag or contact does not count
  // towards the next ball.
  _dragTimeCount = 0.0f;
  if (!isDragging || !isContacting) return;
  // Two coroutines at once would both add to _dragTimeCount and fill it twice as fast.
  StopRubbing();
  if (engine::GameObject* snow = dragParticleGO.Get()) snow->SetActive(true);
  SandboxObject* o = obj.Get();
  if (o == nullptr) return;
  // A P105 shovel checks the special count, although the balls it makes raise the ordinary one.
  int count = 0;
  int cap = 0;
  if (o->subvariety() == "P106") {
    count = CurrentSnowBallCount;
    cap = MaxSnowBallCount;
  } else if (o->subvariety() == "P105") {
    count = CurrentSnowBallCountSpecial1;
    cap = MaxSnowBallCountSpecial1;
  } else {
    return;
  }
  // With a cap of 20, a count of 19 still starts a rub and a count of 20 only turns the snow on.
  if (count >= cap) {
    psArray.Switch(true);
    return;
  }
  dragCountCor = o->StartCoroutine(Rubbing());
}

// The time is tested before it is added to: with maxDragTime 1.5 and frames of 0.5 seconds, three
// passes over snow reach 1.5 and the fourth makes the ball.
engine::Routine SnowToolCustomAction::Rubbing() {
  while (true) {
    if (_dragTimeCount >= maxDragTime) {
      const engine::Vector3 at = transform()->Position();
      CreateSnowball(at.x, at.y);
      // This routine ends here; the check starts the next rub while under the cap.
      dragCountCor = {};
      // The handle is already empty here, so StopRubbing inside StateCheck returns at once instead
      // of stopping the coroutine that is making this call.
      StateCheck();
      if (PlaySkeletonAnimationOnEnable* tras = SpineTras.Get()) tras->gameObject()->SetActive(true);
      co_return;
    }
    engine::Transform* snow = SnowRubbing::SnowUnder(obj.Get());
    if (snow != nullptr) {
      SnowGround = snow;
      _dragTimeCount += engine::Time::DeltaTime();
    } else {
      // A single frame off the snow loses all progress: 1.2 seconds gathered goes back to 0.
      _dragTimeCount = 0.0f;
    }
    psArray.Switch(snow != nullptr);
    co_await engine::NextFrame{};
  }
}

void SnowToolCustomAction::CreateSnowball(float x, float y) {
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  if (system == nullptr || world == nullptr) return;
  engine::Ref<SandboxObject> made = system->CreateObject(SnowBallPath, world->transform());
  SandboxObject* ball = made.Get();
  if (ball == nullptr) return;
  ball->transform()->SetPosition({x, y, 0});
  system->MarkObjectCreatedType(*ball, Sandbox::CreatedType::New);
  Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(ball, {x, y});
  SoundManager::PlaySound(createSnowballSound, transform());
  engine::Transform* snow = SnowGround.Get();
  SandboxObject* ground = snow ? snow->GetComponentInParent<SandboxObject>() : nullptr;
  SandboxObject* self = obj.Get();
  // A missing shovel or ground is sent as an empty path, so the list keeps its four values in
  // place.
  Sandbox::SandboxAnalytics::Track("specialInteract", {Sandbox::SandboxAnalytics::CurrentPage(GetArchitecture()), "6",
                                                       self ? self->path() : "", ground ? ground->path() : ""});
}

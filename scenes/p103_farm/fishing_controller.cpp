/*
 * Runs the fishing rod as a state machine: None, Throwing, Waiting, Hooked, Pulling, Take and back
 * to None. Taps cast the line and pull it up, the pole's animation callbacks end the throw and the
 * pull, Update times the bite, and the first drag of the catch closes the round. A pull with
 * nothing on the line goes from Pulling straight to None. The place in the catch list and the flag
 * for a finished first pass are kept in the rod's extra data, so fishing resumes where it stopped.
 */
#include "scenes/p103_farm/fishing_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_shortcuts.h"
#include "foundation/function.h"
#include "pets/actions/custom_action_after_drag_item.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_maskable.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_object_system.h"

namespace {

constexpr const char* kTag = "FishingController";
constexpr const char* kThrowSound = "P103Planting_FishingThrow";
constexpr const char* kHintSound = "P103Planting_Hint";
constexpr const char* kHintStopSound = "P103Planting_Hint_Stop";
constexpr const char* kUpBigSound = "P103Planting_FishingUp_Big";
constexpr const char* kUpHookedSound = "P103Planting_FishingUp_Hooked";
constexpr const char* kUpEmptySound = "P103Planting_FishingUp_Empty";

void SetMask(Sandbox::SandboxObject* obj, engine::SpriteMaskInteraction interaction) {
  if (obj == nullptr) return;
  if (Sandbox::SandboxObjectMaskable* maskable = Sandbox::SandboxObjectMaskable::GetMaskable(obj))
    maskable->SetMask(interaction, true, false);
}

}  // namespace

// Both ends count: 4001 and 4999 are gift boxes, 4000 and 5000 are not.
bool FishingController::IsGiftBox(FishingItem kind) {
  const int k = static_cast<int>(kind);
  return k >= 4001 && k <= 4999;
}

// Kind 5001 still counts as good; 5002 and above get the bad particle and sound.
bool FishingController::IsGoodCatch(FishingItem kind) { return static_cast<int>(kind) < 5002; }

void FishingController::Awake() {
  // A zero time scale holds the pole still until the first cast sets it to 1.
  if (engine::SkeletonAnimation* pole = fishingPole.Get()) pole->timeScale = 0.0f;
}

void FishingController::Start() {
  Sandbox::SandboxSlot* main = sandbox ? sandbox->mainSlot() : nullptr;
  if (main != nullptr) _clickHandler = main->onClick().AddListener([this] { OnClick(); });
}

void FishingController::OnDestroy() {
  Sandbox::SandboxSlot* main = sandbox ? sandbox->mainSlot() : nullptr;
  // The listener captures a bare this, so it must not outlive the controller.
  if (main != nullptr) main->onClick().RemoveListener(_clickHandler);
}

// Dragging is blocked from the cast until the catch is taken or the line comes up empty. Either
// call replaces whatever predicate the rod had.
void FishingController::SetRodDraggable(bool draggable) {
  if (Sandbox::SandboxObject* rod = sandbox.Get()) {
    if (draggable)
      rod->dragPredicate = nullptr;
    else
      rod->dragPredicate = [] { return false; };
  }
}

// ---- The tap ---------------------------------------------------------------------------------------

void FishingController::OnClick() {
  switch (_state) {
    case FishingState::None:
      Cast();
      break;
    case FishingState::Waiting:
    case FishingState::Hooked:
      // The state changes before the coroutine starts, so another tap falls to the default case
      // and cannot start a second pull. Taps while Throwing or in Take are ignored the same way.
      _state = FishingState::Pulling;
      StartCoroutine(PullPole());
      break;
    default:
      break;
  }
}

void FishingController::Cast() {
  const engine::Collider2D* end = col.Get();
  if (end == nullptr) return;
  const engine::Vector3 at = end->transform()->Position();
  bool overLake = false;
  // The direction is zero, so this tests the spot under the rod's end, not a path. All hits are
  // searched, since the lake need not be the first collider there.
  for (const engine::RaycastHit2D& hit : engine::Physics2D::RaycastAll({at.x, at.y}, {0, 0}, 100.0f))
    if (hit.collider != nullptr && hit.collider->gameObject()->Name() == kLakeCollider) overLake = true;
  // Nothing has been changed yet, so a tap away from the lake leaves the rod idle and draggable.
  if (!overLake) return;
  _state = FishingState::Throwing;
  SetRodDraggable(false);
  SoundManager::PlaySound(kThrowSound, transform());
  SetMask(baitSandBox.Get(), engine::SpriteMaskInteraction::VisibleInsideMask);
  // The wave starts after 0.8 s and takes 0.2 s to grow, so it is at full size one second after
  // the tap.
  if (engine::Transform* wave = waterWave.Get())
    engine::DOScale(wave, 1.0f, 0.2f).SetDelay(0.8f).SetEase(engine::Ease::OutCubic);
  engine::SkeletonAnimation* pole = fishingPole.Get();
  if (pole == nullptr) return;
  pole->timeScale = 1.0f;
  engine::Ref<FishingController> self(this);
  pole->SetAnimation(0, "aniStart", false)->Complete.Add([self] {
    FishingController* me = self.Get();
    // The callback may come after the rod is gone or has left Throwing; only a throw still under
    // way may start the wait.
    if (me == nullptr || me->_state != FishingState::Throwing) return;
    me->_state = FishingState::Waiting;
    me->_waitingTime = 0.0f;
  });
  PlayIdle();
}

void FishingController::PlayIdle() {
  engine::SkeletonAnimation* pole = fishingPole.Get();
  if (pole == nullptr) return;
  const char* idle = engine::Random::Range(0, 2) == 0 ? "aniIdle01" : "aniIdle02";
  // The idle is queued behind the track's current animation, so this must be called after
  // SetAnimation, which would otherwise replace it.
  pole->AddAnimation(0, idle, true, 0.0f);
}

// ---- Waiting and the bite --------------------------------------------------------------------------

void FishingController::Update() {
  const float dt = engine::Time::DeltaTime();
  if (_state == FishingState::Waiting) {
    _waitingTime += dt;
    if (_waitingTime >= kBiteSeconds) {
      _state = FishingState::Hooked;
      Hook();
    }
  }
  // This is a separate test, not an else, so the frame of the bite also runs the hooked step. An
  // empty line never plays the check.
  if (_state == FishingState::Hooked) {
    // The count goes on from the wait, so the first check plays on the first frame hooked.
    if (_waitingTime >= kCheckSeconds && _hasItem) {
      _waitingTime = 0.0f;
      if (engine::SkeletonAnimation* pole = fishingPole.Get()) {
        pole->SetAnimation(0, "aniCheck", false);
        PlayIdle();
      }
    }
    _waitingTime += dt;
  }
}

bool FishingController::Skipped(const FishingItemData& entry) const {
  // Gift boxes are handed out on the first pass only; once _loop is set they are passed over.
  return entry.assetPath.empty() || (_loop && IsGiftBox(entry.type));
}

int FishingController::NextCatchable() const {
  const int count = static_cast<int>(fishingItems.size());
  if (count == 0) return -1;
  int at = _index >= 0 && _index < count ? _index : 0;
  // At most one full turn is made. With three entries, _index 2 and entry 2 skipped, the search
  // wraps and tries 0, then 1, and gives -1 if those are skipped too.
  for (int tried = 0; tried < count; ++tried) {
    if (!Skipped(fishingItems[static_cast<size_t>(at)])) return at;
    at = at + 1 >= count ? 0 : at + 1;
  }
  return -1;
}

void FishingController::Hook() {
  const int at = NextCatchable();
  if (at < 0) {
    // A list with nothing to catch would have the rod look for ever; the line stays empty.
    if (!_loggedNothingToCatch) engine::Log::Error(kTag, "nothing in the catch list can be caught; the line comes up empty");
    _loggedNothingToCatch = true;
    // The state stays Hooked without an item, so the next tap pulls up an empty line and frees the
    // rod. A catch that fails to be created ends the same way.
    return;
  }
  SoundManager::PlaySound(kHintSound, sandbox ? sandbox->transform() : transform());
  _index = at;
  const FishingItemData& entry = fishingItems[static_cast<size_t>(at)];
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  engine::Ref<Sandbox::SandboxObject> caught =
      system ? system->CreateObject(entry.assetPath, world ? world->transform() : nullptr) : engine::Ref<Sandbox::SandboxObject>();
  ENGINE_FAIL_COND_MSG(!caught, kTag, "no catch " + entry.assetPath);
  _hasItem = true;
  _fishingItem = caught;
  _giftPath.clear();
  if (IsGiftBox(entry.type) && giftPrefabOf)
    if (std::string* gift = giftPrefabOf(*caught)) {
      // The gift is moved out of the box while it hangs on the line, and Take puts it back.
      _giftPath = *gift;
      gift->clear();
    }
  // The parent comes first because the entry's position and angles are relative to fishNode.
  caught->transform()->SetParent(fishNode.Get(), false);
  caught->transform()->SetLocalPosition(entry.pos);
  caught->transform()->SetLocalEulerAngles(entry.eulerAngles);
  SetMask(caught.Get(), engine::SpriteMaskInteraction::VisibleInsideMask);
  // The catch cannot be dragged until WhenPulledUp clears this, so Take cannot run in the middle
  // of a pull.
  caught->dragPredicate = [] { return false; };
  auto* firstDrag = caught->gameObject()->AddComponent<Sandbox::CustomActionAfterDragItem>();
  engine::Ref<FishingController> self(this);
  firstDrag->onFirstStartDrag.Add([self](Sandbox::SandboxObject* obj) {
    if (FishingController* me = self.Get()) me->Take(obj);
  });
}

// ---- The pull --------------------------------------------------------------------------------------

engine::Routine FishingController::PullPole() {
  if (_hasItem && _index >= 0 && _index < static_cast<int>(fishingItems.size())) {
    const int kind = static_cast<int>(fishingItems[static_cast<size_t>(_index)].type);
    // Kinds below 2000 and gift boxes sound big: 1999 and 4500 do, 2000 does not.
    const bool big = kind < 2000 || IsGiftBox(static_cast<FishingItem>(kind));
    SoundManager::PlaySound(big ? kUpBigSound : kUpHookedSound, transform());
    SoundManager::PlaySound(kHintStopSound, sandbox ? sandbox->transform() : transform());
  } else {
    SoundManager::PlaySound(kUpEmptySound, transform());
  }
  if (engine::SkeletonAnimation* pole = fishingPole.Get()) {
    engine::Ref<FishingController> self(this);
    pole->SetAnimation(0, "aniEnd", false)->Complete.Add([self] {
      if (FishingController* me = self.Get()) me->WhenPulledUp();
    });
  }
  if (engine::Transform* wave = waterWave.Get()) engine::DOScale(wave, 0.0f, 0.75f).SetEase(engine::Ease::InQuint);
  // The wait makes this function a coroutine; the pull itself is finished by the animation's
  // callback.
  co_await engine::NextFrame{};
}

void FishingController::WhenPulledUp() {
  if (_state != FishingState::Pulling) return;
  if (engine::SkeletonAnimation* pole = fishingPole.Get()) {
    pole->AddAnimation(0, "aniStart", false, 0.0f);
    // The opening pose is queued and the pole frozen again, to rest until the next cast.
    pole->timeScale = 0.0f;
  }
  Sandbox::SandboxObject* caught = _fishingItem.Get();
  // This covers both an empty line and a catch destroyed during the pull; either way the rod is
  // ready for a new cast.
  if (!_hasItem || caught == nullptr) {
    _hasItem = false;
    _state = FishingState::None;
    SetRodDraggable(true);
    return;
  }
  const FishingItem kind = fishingItems[static_cast<size_t>(_index)].type;
  const bool good = IsGoodCatch(kind);
  par = Function::PlayParticleOnSandObject(good ? kGoodParticle : kBadParticle, transform(), 100, 0.0f, false);
  if (engine::GameObject* p = par.Get(); p != nullptr && col) p->transform()->SetLocalPosition(col->transform()->LocalPosition());
  SoundManager::PlaySound(good ? niceSound : badSound, transform());
  // The rod stays blocked in this state and ignores taps until the catch is dragged off.
  _state = FishingState::Take;
  caught->dragPredicate = nullptr;
  SetMask(caught, engine::SpriteMaskInteraction::None);
}

// ---- Taking the catch ------------------------------------------------------------------------------

void FishingController::Take(Sandbox::SandboxObject* caught) {
  if (caught == nullptr) return;
  const int count = static_cast<int>(fishingItems.size());
  // This has to come before _index moves on, while it still names the entry that was caught.
  if (!_giftPath.empty() && _index < count && IsGiftBox(fishingItems[static_cast<size_t>(_index)].type) && giftPrefabOf)
    if (std::string* gift = giftPrefabOf(*caught)) *gift = _giftPath;
  _giftPath.clear();
  _fishingItem = {};
  _hasItem = false;
  _state = FishingState::None;
  SetRodDraggable(true);
  if (engine::GameObject* p = par.Get()) engine::Object::Destroy(p);
  par = {};
  // With five entries, taking number 4 makes the index 5, which wraps to 0 and marks the first
  // pass as done.
  if (++_index >= count) {
    _index = 0;
    _loop = true;
  }
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  if (system == nullptr) return;
  system->MarkObjectCreatedType(*caught, Sandbox::CreatedType::New);
  // The rod is saved after the index has advanced, so that a reload does not offer the same catch
  // again.
  if (Sandbox::SandboxObject* rod = sandbox.Get()) system->SerializeObjectAndBehaviour(*rod, false, false, true);
}

// ---- Saving ----------------------------------------------------------------------------------------

void FishingController::Serialize() {
  Sandbox::SandboxObject* rod = sandbox.Get();
  if (rod == nullptr) return;
  Sandbox::Extensions::UpdateExtraData(rod->objectSerializeInfo(), kLoopKey, _loop);
  Sandbox::Extensions::UpdateExtraData(rod->objectSerializeInfo(), kIndexKey, static_cast<int32_t>(_index));
}

void FishingController::Deserialize() {
  Sandbox::SandboxObject* rod = sandbox.Get();
  if (rod == nullptr) return;
  bool looped = false;
  // A missing key leaves the current value in place, so a rod without saved data starts from its
  // defaults.
  if (Sandbox::Extensions::GetExtraData(rod->objectSerializeInfo(), kLoopKey, looped)) _loop = looped;
  int32_t index = 0;
  if (Sandbox::Extensions::GetExtraData(rod->objectSerializeInfo(), kIndexKey, index)) {
    // The list may be shorter than when the index was saved: a saved 7 with five entries is logged
    // and becomes 0, while _loop keeps its saved value.
    if (index < 0 || index >= static_cast<int32_t>(fishingItems.size())) {
      engine::Log::Error(kTag, "saved catch index " + std::to_string(index) + " is outside the list; fishing starts over");
      index = 0;
    }
    _index = index;
  }
}

void FishingController::GetRequiredAssets(std::vector<std::string>& assets) {
  assets.emplace_back(kGoodParticle);
  assets.emplace_back(kBadParticle);
  // Which entry bites depends on the saved index and on play, so the whole list is named.
  for (const FishingItemData& entry : fishingItems) assets.push_back(entry.assetPath);
}

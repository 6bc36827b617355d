/*
 * Three independent toys, driven by a slot's clicks, a drag hook and place hooks. The camera's tap
 * starts a coroutine that waits, creates a photograph and casts it down from the camera or from
 * the doll that holds it. The cup changes its variety and its feed permission together when a lid
 * is placed, and changes both back when that placement ends.
 */
#include "scenes/p153_gift/gift_small_toys.h"

#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_types.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_world.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_object_system.h"

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

// ---- The toy camera ---------------------------------------------------------------------------

std::string CustomActionAfterClickToyCamera::PhotographPath(int n) {
  char path[100];
  // The number is padded to three digits: 3 gives Obj_P153_Photograph_003.prefab.
  std::snprintf(path, sizeof path, "Contents/P153Gift/Prefabs/Object/Obj_P153_Photograph_%03d.prefab", n);
  return path;
}

void CustomActionAfterClickToyCamera::Start() {
  SandboxSlot* tap = slot.Get();
  if (tap == nullptr) return;
  engine::Ref<CustomActionAfterClickToyCamera> self = this;
  // The listener looks the camera up again at each tap and starts nothing when the reference
  // yields null.
  _listener = tap->onClick().AddListener([self] {
    if (CustomActionAfterClickToyCamera* camera = self.Get()) camera->StartCoroutine(camera->ClickToCreatePhoto());
  });
}

void CustomActionAfterClickToyCamera::OnDestroy() {
  if (SandboxSlot* tap = slot.Get()) tap->onClick().RemoveListener(_listener);
}

engine::Routine CustomActionAfterClickToyCamera::ClickToCreatePhoto() {
  co_await engine::WaitForSeconds{DelayTime};
  SandboxObjectSystem* objects = GetSystem<SandboxObjectSystem>();
  if (objects == nullptr) co_return;
  const std::string path = PhotographPath(engine::Random::Range(1, kPhotographs + 1));
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  engine::Ref<SandboxObject> photo = objects->CreateObject(path, world ? world->transform() : nullptr);
  if (!photo) {
    engine::Log::Warning("CustomActionAfterClickToyCamera", "no photograph " + path);
    co_return;
  }
  // The position is read after the wait, so the photograph appears where the camera is when
  // DelayTime has passed, not where it was tapped.
  photo->transform()->SetPosition(transform()->Position() + offset);
  objects->MarkObjectCreatedType(*photo, Sandbox::CreatedType::New);
  // With the camera at (2, 1) and an offset of (0, 0.5) the drop starts at (2, 1.5); if a doll at
  // (3, 0) holds the camera, it starts at (3, 0) and the offset no longer counts.
  engine::Vector3 drop = photo->transform()->Position();
  // A doll holds the camera: the photograph falls from the doll.
  SandboxObject* camera = _sandboxObject.Get();
  const std::shared_ptr<Sandbox::SandboxBehaviour> current = camera ? camera->currentBehaviour() : nullptr;
  if (current && Sandbox::SandboxBehaviourTypes::Is(current.get(), Sandbox::BehaviourType::Hold))
    if (SandboxSlot* hand = current->receiver())
      if (SandboxObject* holder = hand->sandboxObject()) drop = holder->transform()->Position();
  Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(photo.Get(), {drop.x, drop.y});
}

void CustomActionAfterClickToyCamera::GetRequiredAssets(std::vector<std::string>& assets) {
  // The pick is made at random on each tap, so every photograph has to be listed beforehand.
  for (int n = 1; n <= kPhotographs; ++n) assets.push_back(PhotographPath(n));
}

// ---- The skeleton toy -------------------------------------------------------------------------

void CustomActionAfterDragSpineToy::StartCustomActionDrag(SandboxSlot*, SandboxObject*, Sandbox::SandboxBehaviour*) {
  if (ClickToPlaySkeletonAnimation* tapAnimation = scpt.Get()) tapAnimation->SetIsPlaying(false);
}

// ---- The cup and its lid ----------------------------------------------------------------------

void CustomActionAfterPlaceCupCover::StartCustomActionAfterPlace(SandboxSlot*, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  SandboxObject* cup = obj.Get();
  // The hook also runs for other givers; the lid is told apart by its variety, and the end hook
  // repeats the same test.
  if (cup == nullptr || giver == nullptr || giver->variety() != kLidVariety) return;
  ToyKit::SilenceFallSound(giver);
  SoundManager::PlaySound(cupCloseSound, engine::Ref<engine::Transform>(cup->transform()));
  cup->SetVariety(kCoveredVariety);
  cup->configs().feed.canEat = false;
}

void CustomActionAfterPlaceCupCover::EndCustomActionAfterPlace(SandboxSlot*, SandboxObject* giver, Sandbox::SandboxBehaviour* behaviour) {
  SandboxObject* cup = obj.Get();
  if (cup == nullptr || giver == nullptr || giver->variety() != kLidVariety) return;
  // The cup reopens only when the behaviour's last status was Started. With another status, or
  // without a behaviour, what the start hook set stays in force.
  if (behaviour == nullptr || behaviour->lastStatus() != Sandbox::BehaviourStatus::Started) return;
  ToyKit::RestoreFallSound(giver);
  cup->SetVariety(kOpenVariety);
  cup->configs().feed.canEat = true;
}

/*
 * Taps and deliveries are two separate flows that share the door state isOpen. A tap starts a
 * coroutine on the sandbox world, gated by canClick, which swaps skeleton animations; the bottom
 * one also shows or hides the inner slot. A delivery starts in StartCustomActionContact, which
 * asks Accepts and then chains two tweens through Jumped and Slid, with the object locked in
 * between. Callbacks that run later hold a Ref to the box and check it, since the box may be gone
 * by then.
 */
#include "scenes/p153_gift/post_box.h"

#include <algorithm>

#include "engine/tween/tween_shortcuts.h"
#include "foundation/function.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_object_tween.h"
#include "sandbox/sandbox_world.h"
#include "sound/game_sound_manager.h"

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

void CustomActionAfterPlacePostBox::Start() {
  if (SandboxSlot* inside = container.Get()) inside->gameObject()->SetActive(false);
  engine::Ref<CustomActionAfterPlacePostBox> self = this;
  // The routines run on the sandbox world, which outlives a tap.
  if (SandboxSlot* top = main.Get())
    _mainListener = top->onClick().AddListener([self] {
      CustomActionAfterPlacePostBox* box = self.Get();
      Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
      if (box != nullptr && box->canClick && world != nullptr) world->StartCoroutine(MainSlotClick(self));
    });
  if (SandboxSlot* low = bottom.Get())
    _bottomListener = low->onClick().AddListener([self] {
      CustomActionAfterPlacePostBox* box = self.Get();
      Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
      if (box != nullptr && box->canClick && world != nullptr) world->StartCoroutine(BottomSlotClick(self));
    });
}

void CustomActionAfterPlacePostBox::OnDestroy() {
  if (SandboxSlot* top = main.Get()) top->onClick().RemoveListener(_mainListener);
  if (SandboxSlot* low = bottom.Get()) low->onClick().RemoveListener(_bottomListener);
}

// Reads isOpen when an animation completes, not when it starts, so a door toggled meanwhile still
// ends in the right pose: the looping idle when open, an empty track when closed.
void CustomActionAfterPlacePostBox::RestPose(engine::SkeletonAnimation* layer) {
  if (layer == nullptr) return;
  if (isOpen) {
    layer->SetAnimation(0, "aniDoorIdle", true);
  } else {
    layer->SetEmptyAnimation(0, 0.0f);
  }
}

void CustomActionAfterPlacePostBox::PlayOnce(engine::SkeletonAnimation* layer, const char* animation) {
  if (layer == nullptr) return;
  std::shared_ptr<engine::TrackEntry> entry = layer->SetAnimation(0, animation, false);
  if (!entry) return;
  engine::Ref<CustomActionAfterPlacePostBox> self = this;
  engine::Ref<engine::SkeletonAnimation> which = layer;
  entry->Complete.Add([self, which] {
    if (CustomActionAfterPlacePostBox* box = self.Get()) box->RestPose(which.Get());
  });
}

// Static with a Ref parameter because the box can be destroyed during the wait: the raw pointer is
// used only before the co_await, and the Ref is asked again after it. canClick holds off taps on
// the bottom too, for 0.25 seconds.
engine::Routine CustomActionAfterPlacePostBox::MainSlotClick(engine::Ref<CustomActionAfterPlacePostBox> self) {
  CustomActionAfterPlacePostBox* box = self.Get();
  if (box == nullptr) co_return;
  box->canClick = false;
  if (engine::Transform* mouth = box->entrance.Get()) Function::PlayParticleOnSandObject(kTapParticle, mouth, engine::Vector3::Zero());
  if (engine::SkeletonAnimation* bird = box->pigeon.Get()) {
    const engine::TrackEntry* playing = bird->GetCurrent(0);
    // A flap still running is neither restarted nor given its sound again. On completion the track
    // is emptied, so a later tap flaps anew.
    if (playing == nullptr || playing->animationName() != "aniClick") {
      if (std::shared_ptr<engine::TrackEntry> flap = bird->SetAnimation(0, "aniClick", false)) {
        engine::Ref<engine::SkeletonAnimation> which = bird;
        flap->Complete.Add([which] {
          if (engine::SkeletonAnimation* b = which.Get()) b->SetEmptyAnimation(0, 0.0f);
        });
      }
      SoundManager::PlaySound(box->pigeonSound, engine::Ref<engine::Transform>(box->transform()));
    }
  }
  box->PlayOnce(box->back.Get(), "aniClick");
  box->PlayOnce(box->front.Get(), box->isOpen ? "aniClick2" : "aniClick");
  co_await engine::WaitForSeconds{kTopTapPause};
  if (CustomActionAfterPlacePostBox* after = self.Get()) after->canClick = true;
}

engine::Routine CustomActionAfterPlacePostBox::BottomSlotClick(engine::Ref<CustomActionAfterPlacePostBox> self) {
  CustomActionAfterPlacePostBox* box = self.Get();
  if (box == nullptr) co_return;
  box->canClick = false;
  // Flipped before any animation starts, because RestPose reads it on completion: aniDoor must end
  // in the open idle and aniClose in the empty track.
  box->isOpen = !box->isOpen;
  const bool open = box->isOpen;
  if (engine::GameObject* picture = box->door.Get()) picture->SetActive(open);
  if (open) {
    if (SandboxSlot* inside = box->container.Get()) inside->gameObject()->SetActive(true);
    SoundManager::PlaySound(box->openSound, engine::Ref<engine::Transform>(box->transform()));
  } else {
    SoundManager::PlaySound(box->closeSound, engine::Ref<engine::Transform>(box->transform()));
  }
  const char* animation = open ? "aniDoor" : "aniClose";
  box->PlayOnce(box->back.Get(), animation);
  box->PlayOnce(box->front.Get(), animation);
  // Hidden as the closing animation starts, not after the 0.7 second pause.
  if (!open)
    if (SandboxSlot* inside = box->container.Get()) inside->gameObject()->SetActive(false);
  co_await engine::WaitForSeconds{kDoorPause};
  if (CustomActionAfterPlacePostBox* after = self.Get()) after->canClick = true;
}

// The action must do its work before it returns: behind a closed door the slot is hidden again
// right after it. With the door open nothing is toggled. Without a slot the action does not run,
// so Accepts then returns false.
template <class F>
void CustomActionAfterPlacePostBox::WithContainerShown(F&& action) {
  SandboxSlot* inside = container.Get();
  if (inside == nullptr) return;
  const bool hidden = !isOpen;
  if (hidden) inside->gameObject()->SetActive(true);
  action(*inside);
  // The Ref is checked again in case the action destroyed the slot.
  if (hidden && container) inside->gameObject()->SetActive(false);
}

bool CustomActionAfterPlacePostBox::Accepts(SandboxObject* giver) {
  bool accepted = false;
  WithContainerShown([&](SandboxSlot& inside) {
    const std::vector<std::string>& refused = inside.configs().list.blackList;
    // The variety in the object's record counts as well as its current one: either being listed is
    // enough to refuse it. An empty recorded one is skipped.
    const std::string saved = giver->objectSerializeInfo().Variety.value_or(std::string());
    const bool listed = std::find(refused.begin(), refused.end(), giver->variety()) != refused.end() ||
                        (!saved.empty() && std::find(refused.begin(), refused.end(), saved) != refused.end());
    accepted = inside.configs().place.IsMatched(inside, *giver) && !listed;
  });
  return accepted;
}

void CustomActionAfterPlacePostBox::StartCustomActionContact(SandboxSlot*, SandboxObject* giver, Sandbox::SandboxBehaviour* behaviour) {
  if (giver == nullptr) return;
  // Ended on both paths, before a refused object is cast again or an accepted one is moved by
  // tweens.
  if (behaviour != nullptr) behaviour->End();
  // A refused object is cast from a point 0.5 below the box: with the box at y = 2 that is y =
  // 1.5.
  if (!Accepts(giver)) {
    const engine::Vector3 at = transform()->Position();
    Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(giver, {at.x, at.y - kRefusedBelow});
    return;
  }
  // Held over both tweens until Slid removes it, about 1 second at the default time of 0.5.
  giver->interactiveLockers().Add(this);
  engine::Ref<CustomActionAfterPlacePostBox> self = this;
  engine::Ref<SandboxObject> posted = giver;
  Sandbox::SandboxObjectTween::DoLocalScale(giver, {0.5f, 0.5f}, time).SetEase(engine::Ease::Linear);
  const engine::Vector3 mouth = entrance ? entrance->Position() : transform()->Position();
  engine::DOJump(giver->transform(), mouth, 1.0f, 1, time).SetEase(engine::Ease::Linear).OnComplete([self, posted] {
    if (CustomActionAfterPlacePostBox* box = self.Get()) box->Jumped(posted);
  });
}

void CustomActionAfterPlacePostBox::Jumped(engine::Ref<SandboxObject> giver) {
  if (engine::Transform* mouth = entrance.Get()) Function::PlayParticleOnSandObject(kPostParticle, mouth, engine::Vector3::Zero());
  SoundManager::PlaySound(postSound, engine::Ref<engine::Transform>(transform()));
  SoundManager::PlaySound(openSound, engine::Ref<engine::Transform>(transform()));
  PlayOnce(back.Get(), "aniTrigger");
  PlayOnce(front.Get(), isOpen ? "aniTrigger2" : "aniTrigger");
  // The sounds and animations above play even if the object vanished during the jump; only the
  // slide needs it.
  if (!giver) return;
  SandboxObject* own = sandboxObject.Get();
  giver->transform()->SetParent(own ? own->transform() : transform(), true);
  if (engine::SortingGroup* group = giver->sortingGroup()) group->SetSortingOrder(kPostedOrder);
  Sandbox::SandboxObjectTween::DoLocalScale(giver.Get(), {1, 1}, time).SetEase(engine::Ease::Linear);
  const engine::Vector3 slot = container ? container->transform()->Position() : transform()->Position();
  engine::Ref<CustomActionAfterPlacePostBox> self = this;
  engine::DOMove(giver->transform(), slot, time).SetEase(engine::Ease::Linear).OnComplete([self, giver] {
    if (CustomActionAfterPlacePostBox* box = self.Get()) box->Slid(giver);
  });
}

void CustomActionAfterPlacePostBox::Slid(engine::Ref<SandboxObject> giver) {
  if (!giver) return;
  // The lock goes first, so this box no longer blocks the object when the cast starts. The slot is
  // shown for the cast even behind a closed door.
  giver->interactiveLockers().Remove(this);
  WithContainerShown([&](SandboxSlot&) {
    const engine::Vector3 at = giver->transform()->Position();
    Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(giver.Get(), {at.x, at.y});
  });
}

void CustomActionAfterPlacePostBox::GetRequiredAssets(std::vector<std::string>& assets) {
  assets.push_back(kTapParticle);
  assets.push_back(kPostParticle);
}

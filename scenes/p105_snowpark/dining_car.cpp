/*
 * Steps the icon carousel by moving icons between fixed places, and serves food according to which
 * indicator point is hidden. Update and TapIcons both end in ClickIcon, which hides one point;
 * Dispense reads that choice back through foodIndex. The two sides therefore share no index, only
 * the active state of the points. isMoving blocks a new step until the current one is over.
 */
#include "scenes/p105_snowpark/dining_car.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "sandbox/behaviours/objects/object_behaviour_support.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_world.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_object_system.h"

namespace {

constexpr const char* kTag = "CustomActionDinningCar";
constexpr float kGetSoundDelay = 0.2f;

}  // namespace

// The number is padded to three digits, so 3 gives a path ending in "003.prefab".
std::string CustomActionDinningCar::FoodPath(int n) { return fmt::format("{}{:03d}.prefab", kFoodPrefix, n); }

// This matches ClickIcon only if the indicator points are the panel's children in the same order
// as in iconPointTfArray.
int CustomActionDinningCar::foodIndex() const {
  engine::Transform* panel = iconSlot ? iconSlot->transform() : nullptr;
  if (panel == nullptr) return -1;
  for (int i = 0; i < panel->ChildCount(); ++i)
    if (!panel->GetChild(i)->gameObject()->ActiveSelf()) return i;
  return -1;
}

void CustomActionDinningCar::Start() {
  engine::Ref<CustomActionDinningCar> self = this;
  if (iconSlot) iconSlot->onClick().AddListener([self] {
      if (self) self->TapIcons();
    });
  if (startSlot) startSlot->onClick().AddListener([self] {
      if (self) self->Dispense();
    });
}

void CustomActionDinningCar::Update() {
  timeCount += engine::Time::DeltaTime();
  if (timeCount < timeInterval) return;
  ClickIcon();
  timeCount = 0.0f;
}

void CustomActionDinningCar::TapIcons() {
  // Restarting the interval gives the child a full timeInterval before the next automatic step.
  timeCount = 0.0f;
  ClickIcon();
  SoundManager::PlaySound(iconSound, transform());
}

void CustomActionDinningCar::ClickIcon() {
  // Every place index computed below must exist in iconPosArray, hence the size check before
  // anything moves.
  if (isMoving || iconPosArray.size() < static_cast<size_t>(kPlaces)) return;
  isMoving = true;
  int arrived = 0;
  for (size_t i = 0; i < iconArray.size(); ++i) {
    engine::Transform* icon = iconArray[i].Get();
    engine::Transform* place = icon ? icon->Parent() : nullptr;
    if (place == nullptr) continue;
    const int s = place->GetSiblingIndex();
    // Icons move one place down and wrap at the front: place 2 goes to 1, and place 0 goes to 0 +
    // 4 - 1 = 3. The places' sibling indexes must follow the order of iconPosArray.
    const int next = s - 1 < 0 ? s + kPlaces - 1 : s - 1;
    engine::Transform* to = iconPosArray[static_cast<size_t>(next)].Get();
    if (to == nullptr) continue;
    // Keeping the world position leaves the icon where it was, so the slide to local x 0 starts
    // from its old place. The wrapping icon jumps instead, as it would otherwise cross the whole
    // row.
    icon->SetParent(to, true);
    if (s - 1 < 0) {
      icon->SetLocalPosition({0, 0, 0});
    } else {
      engine::DOLocalMoveX(icon, 0.0f, kSlideSeconds).SetEase(engine::Ease::Linear);
    }
    if (next == 1) arrived = static_cast<int>(i);
  }
  // The icon that reached place 1 decides the point: icon 2 hides point 1, and icon 0 wraps round
  // to point 3.
  const int hidden = arrived == 0 ? 3 : arrived - 1;
  for (size_t i = 0; i < iconPointTfArray.size(); ++i)
    if (engine::Transform* point = iconPointTfArray[i].Get()) point->gameObject()->SetActive(static_cast<int>(i) != hidden);
  engine::Ref<CustomActionDinningCar> self = this;
  engine::Sequence done = engine::Tweens::Sequence();
  // The lock lasts 0.5 seconds against a slide of 0.4, so the icons are at rest before the next
  // step reparents them.
  done.AppendInterval(kStepSeconds);
  done.AppendCallback([self] {
    if (self) self->isMoving = false;
  });
}

Sandbox::SandboxObject* CustomActionDinningCar::Dispense() {
  const int index = foodIndex();
  if (index == -1) return nullptr;
  if (pressGO) {
    engine::Ref<engine::GameObject> press = pressGO;
    press->SetActive(true);
    // The hide of an earlier press would otherwise end this press look too soon.
    upTween.Kill();
    engine::Sequence up = engine::Tweens::Sequence();
    up.AppendInterval(0.1f);
    up.AppendCallback([press] {
      if (press) press->SetActive(false);
    });
    upTween = up;
  }
  // Children count from 0 and food files from 1, so hidden child 2 serves food 003.
  const std::string path = FoodPath(index + 1);
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  Sandbox::SandboxSlot* slot = createContainer.Get();
  if (system == nullptr || world == nullptr || slot == nullptr) return nullptr;
  engine::Ref<Sandbox::SandboxObject> food = system->CreateObject(path, world->transform());
  if (!food) {
    engine::Log::Error(kTag, "the food " + path + " cannot be made");
    return nullptr;
  }
  food->transform()->SetParent(slot->transform(), false);
  system->MarkObjectCreatedType(*food, Sandbox::CreatedType::New);
  if (Sandbox::SandboxBehaviour* place = Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Place, slot, food.Get()))
    place->DeserializeStart();
  // Serialized before the food is lifted for its fall, so the temporary height is not part of what
  // this call sees.
  system->SerializeObjectAndBehaviour(*food, true, false, true);

  // The drop from above into the slot.
  engine::Transform* t = food->transform();
  t->SetLocalPosition({0, 0, t->LocalPosition().z});
  const engine::Vector3 at = t->Position();
  // The lift is in world space, so the food starts straight above the slot however the slot is
  // turned; the tween then brings it back to the slot's local origin.
  t->SetPosition({at.x, at.y + kDropHeight, at.z});
  engine::Tween drop = engine::DOLocalMove(t, {0, 0, t->LocalPosition().z}, kDropSeconds);
  if (const AnimationCurveAsset* curve = foodFallCurve.Get()) {
    // The ease works on its own copy of the curve and does not reach back into the asset during
    // the fall.
    const AnimationCurve shape = curve->curve;
    drop.SetEase([shape](float x) { return shape.Evaluate(x); });
  }
  engine::Ref<CustomActionDinningCar> self = this;
  engine::Sequence landed = engine::Tweens::Sequence();
  // The sound comes 0.2 seconds into a fall of 0.3, shortly before the food lands.
  landed.AppendInterval(kGetSoundDelay);
  landed.AppendCallback([self] {
    if (self) SoundManager::PlaySound(self->getSound, self->transform());
  });
  SoundManager::PlaySound(Sandbox::ObjectBehaviourSupport::FallSoundName(food->configs().sound.fallSound), food->transform());
  SoundManager::PlaySound(buttonSound, transform());
  return food.Get();
}

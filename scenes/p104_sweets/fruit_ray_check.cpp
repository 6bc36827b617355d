/*
 * Lets a falling fruit land on a cream it passes: on each update with BeginCheck set, the
 * colliders at the fruit's own position are queried, and the first cream with a free container
 * takes the fruit and ends the check.
 */
#include "scenes/p104_sweets/fruit_ray_check.h"

#include <array>

#include "engine/core/transform.h"
#include "engine/physics2d/physics2d.h"
#include "engine/tween/tweens.h"
#include "sandbox/sandbox_object.h"
#include "scenes/p104_sweets/custom_action_after_click_fruit_adder.h"
#include "scenes/p104_sweets/factory_foods.h"

void FruitRayCheck::Update() {
  if (!BeginCheck) return;
  Sandbox::SandboxObject* fruit = thisobj.Get();
  if (fruit == nullptr) return;
  const engine::Vector3 at = fruit->transform()->Position();
  std::array<engine::RaycastHit2D, 10> hits;
  // The zero direction turns the ray into a point query; hits holds ten results at most.
  const int count =
      engine::Physics2D::RaycastNonAlloc({at.x, at.y}, {0.0f, 0.0f}, hits, 100.0f, kLayerMask, -50.0f, 50.0f);
  for (int i = 0; i < count; ++i) {
    Sandbox::SandboxObject* food = FactoryFoods::ObjectOfHit(hits[static_cast<size_t>(i)]);
    if (food == nullptr || food->variety() != FactoryFoods::kCream) continue;
    Sandbox::SandboxSlot* container = FactoryFoods::FreeContainer(food);
    if (container == nullptr) continue;
    // The fall tween ends before the placement starts, or both would move the fruit.
    engine::Tweens::Kill(CustomActionAfterClickFruitAdder::FallId(fruit));
    BeginCheck = false;
    FactoryFoods::StartPlace(fruit, container);
    return;
  }
}

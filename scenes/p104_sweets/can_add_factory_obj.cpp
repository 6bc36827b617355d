/*
 * Keeps two facts about factory foods: how many cakes exist, in the dispenser's static count, and
 * whether a food has been dragged. Awake and OnDestroy adjust the count as a pair, while the drag
 * hook sets CanAddCream, which CreatCream reads before it tops a food.
 */
#include "scenes/p104_sweets/can_add_factory_obj.h"

#include "engine/core/game_object.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/p104_sweets/creat_cake.h"
#include "scenes/p104_sweets/factory_foods.h"

namespace {

Sandbox::SandboxObject* FoodOf(const engine::Component& c) {
  auto* obj = c.GetComponent<Sandbox::SandboxObject>();
  return obj ? obj : c.GetComponentInParent<Sandbox::SandboxObject>();
}

}  // namespace

// The variety must already be set and the dispenser awake at this point; a cake that misses either
// is never counted later.
void CanAddFactoryObj::Awake() {
  const Sandbox::SandboxObject* food = FoodOf(*this);
  if (food == nullptr || food->variety() != FactoryFoods::kCake || CreatCake::instance.Get() == nullptr) return;
  CreatCake::SetCakeCount(CreatCake::CakeCount() + 1);
  _counted = true;
}

void CanAddFactoryObj::OnDestroy() {
  if (!_counted || CreatCake::instance.Get() == nullptr) return;
  CreatCake::SetCakeCount(CreatCake::CakeCount() - 1);
  _counted = false;
}

void CanAddFactoryObj::StartCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                             Sandbox::SandboxBehaviour*) {
  MarkHandled(giver);
}

// A cake holding a cream that holds a fruit gets all three marked. An object without this
// component ends its branch, so nothing it holds is reached.
void CanAddFactoryObj::MarkHandled(Sandbox::SandboxObject* food) {
  if (food == nullptr) return;
  auto* mark = food->GetComponent<CanAddFactoryObj>();
  if (mark == nullptr) return;
  mark->CanAddCream = true;
  for (const engine::Ref<Sandbox::SandboxSlot>& slot : food->slots()) {
    if (slot.Get() == nullptr) continue;
    for (const engine::Ref<Sandbox::SandboxObject>& held : slot->objects()) MarkHandled(held.Get());
  }
}

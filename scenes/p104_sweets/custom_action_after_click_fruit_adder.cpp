/*
 * Turns a tap on a fruit button into new fruit objects. Start hooks up the buttons, and an
 * accepted tap runs a coroutine that switches the colliders off, waits CreateTime and then casts a
 * ray down from BornPoint. Each free container the ray finds gets its own fruit; when it finds
 * none, a single fruit falls by tween and is placed on the belt at the end. The colliders are the
 * shared lock, and they come back on from the skeleton animation under a button's "On" child, not
 * from the coroutine.
 */
#include "scenes/p104_sweets/custom_action_after_click_fruit_adder.h"

#include <array>

#include "effects/triggers/play_skeleton_animation_on_enable.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics2d/physics2d.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_shortcuts.h"
#include "foundation/transform_utility.h"
#include "pets/actions/switch_active_child.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "scenes/p104_sweets/factory_foods.h"
#include "scenes/p104_sweets/fruit_ray_check.h"
#include "state/sandbox_object_system.h"

namespace {

constexpr const char* kTag = "CustomActionAfterClickFruitAdder";

// Null for a null button as well as for a button without the component, so callers test the result
// once.
Sandbox::SwitchActiveChild* LooksOf(Sandbox::SandboxSlot* button) {
  return button ? button->gameObject()->GetComponent<Sandbox::SwitchActiveChild>() : nullptr;
}

}  // namespace

std::string CustomActionAfterClickFruitAdder::FruitPath(int n) {
  // The two zeros are fixed text, so n has to be a single digit to give a three-digit number: 2
  // ends in "P104_002.prefab".
  return "Contents/P104Sweets/Prefabs/FactoryFood/FactoryFruit_P104_00" + std::to_string(n) + ".prefab";
}

std::string CustomActionAfterClickFruitAdder::FallId(const Sandbox::SandboxObject* fruit) {
  return FactoryFoods::TweenId(kFallPrefix, fruit);
}

void CustomActionAfterClickFruitAdder::GetRequiredAssets(std::vector<std::string>& assets) {
  // Fruit numbers start at 1 while button indexes start at 0; CreateOneFruit adds the 1.
  for (int n = 1; n <= kFruits; ++n) assets.push_back(FruitPath(n));
}

void CustomActionAfterClickFruitAdder::Start() {
  // The callbacks below hold Refs and ask them again when they fire, because this component or the
  // button may be gone by then.
  engine::Ref<CustomActionAfterClickFruitAdder> self = this;
  for (size_t i = 0; i < Buttons.size(); ++i) {
    Sandbox::SandboxSlot* button = Buttons[i].Get();
    if (button == nullptr) continue;
    engine::Ref<Sandbox::SandboxSlot> buttonRef = button;
    if (engine::Transform* on = TransformUtility::GetChildByName(button->transform(), "On")) {
      if (auto* play = on->gameObject()->GetComponent<PlaySkeletonAnimationOnEnable>()) {
        // This Switch pairs with the one in ClickToCreateFruit, and ChangeButtonState(true) here
        // is what lets taps through again.
        play->OnPlayOnce.Add([self, buttonRef] {
          if (Sandbox::SwitchActiveChild* looks = LooksOf(buttonRef.Get())) looks->Switch();
          if (CustomActionAfterClickFruitAdder* me = self.Get()) me->ChangeButtonState(true);
        });
      }
    }
    // A null button is skipped without closing the gap, so the index still matches ButtonsCollider
    // and the fruit number.
    const int index = static_cast<int>(i);
    button->onClick().AddListener([self, index] {
      if (CustomActionAfterClickFruitAdder* me = self.Get()) me->OnButtonClicked(index);
    });
  }
}

void CustomActionAfterClickFruitAdder::OnButtonClicked(int index) {
  // The colliders are off while a fruit is on its way: a tap that still arrives is not one.
  if (index < static_cast<int>(ButtonsCollider.size()))
    if (const engine::BoxCollider2D* collider = ButtonsCollider[static_cast<size_t>(index)].Get();
        collider != nullptr && !collider->Enabled())
      return;
  StartCoroutine(ClickToCreateFruit(index));
}

void CustomActionAfterClickFruitAdder::ChangeButtonState(bool on) {
  for (const engine::Ref<engine::BoxCollider2D>& collider : ButtonsCollider)
    if (engine::BoxCollider2D* c = collider.Get()) c->SetEnabled(on);
}

engine::Routine CustomActionAfterClickFruitAdder::ClickToCreateFruit(int index) {
  // The lock comes before the wait, so a second tap during CreateTime finds its collider off.
  ChangeButtonState(false);
  if (index < static_cast<int>(Buttons.size()))
    if (Sandbox::SwitchActiveChild* looks = LooksOf(Buttons[static_cast<size_t>(index)].Get())) looks->Switch();
  co_await engine::WaitForSeconds{CreateTime};
  AddFruits(index);
}

void CustomActionAfterClickFruitAdder::AddFruits(int index) {
  engine::Transform* born = BornPoint.Get();
  ENGINE_FAIL_COND_MSG(born == nullptr, kTag, "no fruit born point on " + gameObject()->Name());
  const engine::Vector3 from = born->Position();
  // At most ten hits are looked at. The ray is as long as the fall, so it covers the path a
  // falling fruit would take.
  std::array<engine::RaycastHit2D, 10> hits;
  const int count = engine::Physics2D::RaycastNonAlloc({from.x, from.y}, {0.0f, -1.0f}, hits, kDropLength,
                                                       engine::Physics2D::DefaultRaycastLayers);
  bool made = false;
  for (int i = 0; i < count; ++i) {
    // The loop goes on after a success: one tap gives two fruits when two hits yield a free
    // container.
    Sandbox::SandboxSlot* container = FactoryFoods::FreeContainer(FactoryFoods::ObjectOfHit(hits[static_cast<size_t>(i)]));
    if (container == nullptr) continue;
    CreateOneFruit(container, index);
    made = true;
  }
  if (!made) CreateOneFruit(nullptr, index);
}

void CustomActionAfterClickFruitAdder::CreateOneFruit(Sandbox::SandboxSlot* slot, int index) {
  SandboxObjectSystem* system = FactoryFoods::System();
  engine::Transform* parent = slot ? slot->transform() : BornPoint.Get();
  ENGINE_FAIL_COND_MSG(system == nullptr || parent == nullptr, kTag, "no object system or fruit parent");
  const std::string path = FruitPath(index + 1);
  Sandbox::SandboxObject* fruit = system->CreateObject(path, parent).Get();
  ENGINE_FAIL_COND_MSG(fruit == nullptr, kTag, "no fruit " + path);
  fruit->transform()->SetLocalPosition(engine::Vector3::Zero());
  FactoryFoods::MarkNew(*fruit);
  if (slot != nullptr) {
    FactoryFoods::StartPlace(fruit, slot);
    return;
  }
  FruitRayCheck* check = fruit->GetComponent<FruitRayCheck>();
  if (check) check->BeginCheck = true;
  engine::Ref<Sandbox::SandboxObject> ref = fruit;
  engine::Ref<CustomActionAfterClickFruitAdder> self = this;
  // The target is a world height: a fruit starting at y = 3 ends at 3 - 2.5 = 0.5 after FallTime
  // seconds.
  engine::DOMoveY(fruit->transform(), fruit->transform()->Position().y - kDropLength, FallTime)
      .SetEase(engine::Ease::InCubic)
      .SetId(FallId(fruit))
      .OnComplete([ref, self] {
        Sandbox::SandboxObject* f = ref.Get();
        CustomActionAfterClickFruitAdder* me = self.Get();
        if (f == nullptr || me == nullptr) return;
        // Checking stops before the fruit is handed to the belt, and it leaves BornPoint for the
        // world's transform before the placing starts.
        if (auto* c = f->GetComponent<FruitRayCheck>()) c->BeginCheck = false;
        if (Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance()) f->transform()->SetParent(world->transform());
        FactoryFoods::StartPlace(f, me->BeltContainer.Get());
      });
}

/*
 * Keeps `_castObjs` equal to the set of cups the latest search found under RayPoint. A cup with
 * the drink component is told to fill when it enters the set and to stop when it leaves it.
 * Searches run only while Light was active at its last reading, which happens in Awake and on each
 * switch.
 */
#include "scenes/p151_market/custom_action_pick_up_coffee.h"

#include <algorithm>
#include <array>

#include "engine/core/time.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "sandbox/sandbox_layer.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/p005_party/drink.h"
#include "scenes/shared/toy_kit.h"

using Sandbox::SandboxObject;

void CustomActionPickUpCoffee::Awake() {
  ReadLight();
  _castObjs.clear();
  engine::Ref<CustomActionPickUpCoffee> self = this;
  if (Sandbox::SwitchActiveChild* switcher = sw.Get())
    _listener = switcher->onSwitch.Add([self](int32_t) {
      if (CustomActionPickUpCoffee* spout = self.Get()) spout->OnSwitch();
    });
}

void CustomActionPickUpCoffee::OnDestroy() {
  // Listener ids from 0 up count as registered and -1 stands for none.
  if (Sandbox::SwitchActiveChild* switcher = sw.Get(); switcher != nullptr && _listener >= 0) switcher->onSwitch.Remove(_listener);
  _listener = -1;
}

void CustomActionPickUpCoffee::ReadLight() {
  engine::GameObject* light = Light.Get();
  // A light under an inactive parent counts as off, and without a Light no search is run from
  // Update.
  _canCast = light != nullptr && light->ActiveInHierarchy();
  for (const engine::Ref<engine::GameObject>& ske : skes)
    if (engine::GameObject* s = ske.Get()) s->SetActive(_canCast);
}

void CustomActionPickUpCoffee::OnSwitch() {
  ReadLight();
  // Any switch stops all fills, even one that leaves the light on; cups still in place then count
  // as new in the next search and start again.
  for (const engine::Ref<SandboxObject>& cup : _castObjs) EndPick(cup.Get());
  _castObjs.clear();
}

void CustomActionPickUpCoffee::EndPick(SandboxObject* cup) {
  if (cup == nullptr) return;
  if (auto* drink = cup->GetComponent<CustomActionAfterContactDrinkMachine>()) drink->EndPick(nullptr);
}

void CustomActionPickUpCoffee::Update() {
  if (_canCast && engine::Time::FrameCount() % kEveryFrames == 0) Search();
}

void CustomActionPickUpCoffee::Search() {
  engine::Transform* mouth = RayPoint.Get();
  if (mouth == nullptr) return;
  const engine::Vector3 at = mouth->Position();
  // At most ten hits are looked at, and every collider on the way uses one up, not just cups.
  std::array<engine::RaycastHit2D, kMaxHits> hits{};
  const int count = engine::Physics2D::RaycastNonAlloc({at.x, at.y}, {0, -1}, hits, kRayLength,
                                                        Sandbox::SandboxLayer::IgnoreRaycastOrDefault());
  std::vector<engine::Ref<SandboxObject>> under;
  for (int i = 0; i < count; ++i) {
    engine::Collider2D* collider = hits[i].collider;
    auto* slot = collider ? collider->gameObject()->GetComponent<Sandbox::SandboxSlot>() : nullptr;
    SandboxObject* cup = slot ? slot->sandboxObject() : nullptr;
    if (cup == nullptr || cup->variety() != kCupVariety) continue;
    // A cup hit through several of its slots is taken once.
    if (std::find(under.begin(), under.end(), engine::Ref<SandboxObject>(cup)) != under.end()) continue;
    under.emplace_back(cup);
    // A cup known from the last search stays in `under` but is not started or tracked again.
    if (std::find(_castObjs.begin(), _castObjs.end(), engine::Ref<SandboxObject>(cup)) != _castObjs.end()) continue;
    if (auto* drink = cup->GetComponent<CustomActionAfterContactDrinkMachine>())
      if (DrinkData* drinkData = data.Get()) drink->PickUp(*drinkData);
    const SandboxObject* machine = Switch ? Switch->sandboxObject() : nullptr;
    ToyKit::TrackInteract(*this, cup, machine ? machine->path() : "");
  }
  // This has to wait until `under` is complete. If A and B were filling and B and C are found now,
  // C has just started, B runs on and A is stopped here.
  for (const engine::Ref<SandboxObject>& cup : _castObjs)
    if (std::find(under.begin(), under.end(), cup) == under.end()) EndPick(cup.Get());
  _castObjs = std::move(under);
}

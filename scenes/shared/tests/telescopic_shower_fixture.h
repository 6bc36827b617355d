#pragma once
// A telescopic shower on a scene's toy bench: a stand with a holder and an outlet, the head in the
// holder with its main slot, its water's box and its spray, and the hose drawn by a line. A scene's
// shower test derives from it over its own bench, which makes the stand.

#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/game_object.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/pointer_event_data.h"
#include "sandbox/sandbox_object.h"
#include "scenes/shared/telescopic_shower.h"

namespace shared_test {

template <class Base>
class TelescopicShowerFixture : public Base {
 protected:
  // A shower of kind `Shower` on the head `headName` (of the variety, a tool for the scene's
  // animals) in the holder of `standObject`, whose main slot switches the water. `settings` may
  // change the shower's template settings before it wakes.
  template <class Shower>
  Shower* BuildShower(Sandbox::SandboxObject* standObject, const std::string& headName, const std::string& variety,
                      const std::function<void(Shower&)>& settings = {}) {
    static_assert(std::is_base_of_v<TelescopicShower, Shower>);
    stand = standObject;
    engine::GameObject* holder = engine::GameObject::Create("Holder", stand->transform());
    engine::GameObject* start = engine::GameObject::Create("Outlet", stand->transform());
    hose = engine::GameObject::Create("Hose")->AddComponent<engine::LineRenderer>();
    head = this->NewObject(headName, {0, 0, 0}, holder->transform(),
                           {{"_variety", variety}, {"_subvariety", "TelescopicShower"}, {"_path", "Objects/ShowerHead.prefab"}});
    this->NewSlot(head, "Main", {0, 0, 0}, {0.4f, 0.4f}, {{"_isMain", true}});
    engine::GameObject* water = engine::GameObject::Create("Water", head->transform());
    water->AddComponent<engine::BoxCollider2D>()->SetSize({0.6f, 0.6f});
    spray = engine::GameObject::Create("Spray", head->transform());
    auto* shower = head->gameObject()->AddComponent<Shower>();
    shower->lineRenderer = hose;
    shower->containerTra = holder->transform();
    shower->startPos = start->transform();
    shower->particle = spray;
    shower->mainSlot = stand->mainSlot();
    shower->collider2D = water->GetComponent<engine::BoxCollider2D>();
    if (settings) settings(*shower);
    this->Activate(head);
    this->host.Step();
    return shower;
  }

  static engine::PointerEventData& Pointer() {
    static engine::PointerEventData data(nullptr);
    return data;
  }

  Sandbox::SandboxObject* stand = nullptr;
  Sandbox::SandboxObject* head = nullptr;
  engine::LineRenderer* hose = nullptr;
  engine::GameObject* spray = nullptr;
};

}  // namespace shared_test

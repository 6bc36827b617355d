/*
 * Lays out a small sweets line in code so that tests can run belt, machine and boxes together.
 * Templates go into the shared content map under their paths, and live foods are then created from
 * those paths. BuildLine registers the box templates, builds the packer and then the belt, hands
 * the packer to the belt and runs one step, so it must come before any helper that uses packer or
 * beltSlot. Tests look into the machine by going from a place's id to its box and from the box's
 * container to the cake.
 */
#pragma once
// The sweets factory's test bench, on the shared page fixture: the foods' and boxes' templates built
// in code, and a line of three belt points ending at a packing machine with three box places.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/object_template.h"
#include "engine/core/time.h"
#include "engine/physics2d/edge_collider2d.h"
#include "scenes/p104_sweets/can_add_factory_obj.h"
#include "scenes/p104_sweets/creat_cake.h"
#include "scenes/p104_sweets/custom_action_after_place_belt.h"
#include "scenes/p104_sweets/custom_action_click_factorybox.h"
#include "scenes/p104_sweets/factory_foods.h"
#include "scenes/p104_sweets/fruit_ray_check.h"
#include "scenes/p104_sweets/p104_sweets_start_up.h"
#include "scenes/p104_sweets/pack_cake.h"
#include "scenes/shared/tests/page_toy_fixture.h"
#include "state/sandbox_extensions.h"

namespace sweets_test {

using namespace objects_test;

// The line lays its own floor, lower than the shared fixture's.
class SweetsFixture : public page_toy_test::PageToyTest {
 protected:
  SweetsFixture() : PageToyTest(PageNumber::P104, std::nullopt) {
    P104SweetsStartUp::Run();
    // The cake count is static and would carry over from one test to the next, so it is set to 0
    // before and after each.
    CreatCake::SetCakeCount(0);
  }
  ~SweetsFixture() override { CreatCake::SetCakeCount(0); }

  // A food template of `variety`, `size` high and wide around its origin, with its "Container" on top.
  GameObject* FoodTemplate(const std::string& path, const std::string& variety, Vector2 size) {
    GameObject* food = engine::ObjectTemplate::Create(variety);
    Configure(food->AddComponent<SandboxObject>(), food,
              {{"_path", path}, {"_variety", variety}, {"_configs", {{"drag", {{"isGiver", true}}}}}});
    TemplateSlot(food, "Body", {0, 0}, size, true);
    // The container is centred on the food's upper edge: a 1 x 1 cake gets one 0.8 wide and 0.2
    // high at y = 0.5, half inside and half above.
    TemplateSlot(food, FactoryFoods::kContainer, {0, size.y / 2}, {size.x * 0.8f, 0.2f}, false, Tag::Floor, 1);
    food->AddComponent<CanAddFactoryObj>();
    if (variety == FactoryFoods::kFruit) Configure(food->AddComponent<FruitRayCheck>(), food, {{"thisobj", ""}});
    content[path] = food;
    return food;
  }
  void BuildBoxTemplates() {
    for (int n = 1; n <= 3; ++n) {
      GameObject* box = engine::ObjectTemplate::Create("FactoryBox_P104_00" + std::to_string(n));
      Configure(box->AddComponent<SandboxObject>(), box, {{"_path", PackCake::BoxPath(n)}, {"_variety", "FactoryBox"}});
      TemplateSlot(box, "Main", {0, 0}, {1, 1}, true);
      // The container reaches from -0.5 to -0.3, so it lies along the lower edge inside the 1 x 1
      // box.
      TemplateSlot(box, FactoryFoods::kContainer, {0, -0.4f}, {0.8f, 0.2f}, false, Tag::Floor, 1);
      Configure(box->AddComponent<CustomActionClickFactorybox>(), box, {{"Box", ""}, {"eventcollider", "Main"}});
      content[PackCake::BoxPath(n)] = box;
    }
  }

  // ---- the line: three points (-4, 1), (0, 0.5), (4, 0.5) and, clear of it, a packer with three places
  void BuildLine(float speed = 2.0f, float maxHigh = 1.5f, float maxWidth = 1.5f) {
    BuildBoxTemplates();
    packerObj = MakeObject("Packer", {9, 0}, {3, 1});
    Json onlyBoxes = FreePlace();
    // The white list names the variety given to the box templates, so the places are meant for
    // boxes and not for loose cakes.
    onlyBoxes["list"] = {{"whiteList", {"FactoryBox"}}};
    SandboxSlot* places = MakeSlot(packerObj, "Places", Tag::Platform, {0, 0}, {3, 1},
                                   {{"_slotType", 2}, {"_configs", onlyBoxes}});
    for (int i = 0; i < 3; ++i) {
      GameObject* spot = GameObject::Create("Spot" + std::to_string(i), places->transform());
      // With the packer at x = 9, the spots stand at x = 8, 9 and 10.
      spot->transform()->SetLocalPosition({-1.0f + static_cast<float>(i), 0, 0});
    }
    packer = packerObj->gameObject()->AddComponent<PackCake>();
    Configure(packer, packerObj->gameObject(),
              {{"Containers", {"Places/Spot0", "Places/Spot1", "Places/Spot2"}},
               {"PlaceContainer", "Places"},
               {"CurrentBoxs", {"null", "null", "null"}}});

    beltObj = MakeObject("Belt", {0, 0}, {10, 1});
    beltSlot = MakeSlot(beltObj, "Container", Tag::Platform, {0, 0.5f}, {10, 1.5f},
                        {{"_slotType", 2}, {"_configs", FreePlace()}});
    GameObject* line = GameObject::Create("Line", beltObj->transform());
    // The belt stands at the origin, so these local points are world positions too.
    line->AddComponent<engine::EdgeCollider2D>()->SetPoints({{-4, 1}, {0, 0.5f}, {4, 0.5f}});
    belt = beltObj->gameObject()->AddComponent<CustomActionAfterPlaceBelt>();
    Configure(belt, beltObj->gameObject(),
              {{"speed", speed},
               {"PlaceCollider", "Line"},
               {"Container", "Container"},
               {"maxhigh", maxHigh},
               {"maxweight", maxWidth},
               {"thisobj", ""}});
    belt->PackingMachine = packer;
    floor = MakeFloor(-6);
    host.Step();
  }

  // A live food made from its template, at `at` under the world.
  SandboxObject* Food(const std::string& path, Vector2 at) {
    SandboxObject* food = System()->CreateObject(path, world->transform()).Get();
    food->transform()->SetPosition({at.x, at.y, 0});
    FactoryFoods::MarkNew(*food);
    return food;
  }
  // size counts only on the first call: the template is kept under one path, so a later call with
  // another size gets the first one back.
  std::string CakeTemplate(Vector2 size = {1, 1}) {
    const std::string path = CreatCake::CakePath(1);
    if (!content.contains(path)) FoodTemplate(path, FactoryFoods::kCake, size);
    return path;
  }
  // Places the object on the belt's slot as a drop would.
  void PutOnBelt(SandboxObject* obj) {
    Sandbox::SandboxBehaviour* place = SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, beltSlot, obj);
    // A failed ASSERT_NE leaves only this helper; the calling test goes on.
    ASSERT_NE(place, nullptr);
    place->Enter(nullptr);
    place->Start(nullptr, nullptr);
  }
  static std::string IdOf(SandboxObject* obj) {
    return Sandbox::Extensions::UpdateObjectId(&obj->objectSerializeInfo()).value_or("");
  }
  SandboxObject* BoxOn(int place) {
    // An index past the list or a free place gives null, which CakeIn accepts, so CakeIn(BoxOn(i))
    // needs no check in between.
    if (place >= static_cast<int>(packer->CurrentBoxs.size()) || packer->CurrentBoxs[place] == PackCake::kNull)
      return nullptr;
    return System()->FindObject(packer->CurrentBoxs[place]).Get();
  }
  static SandboxObject* CakeIn(SandboxObject* box) {
    SandboxSlot* inside = box ? box->FindSlot(FactoryFoods::kContainer) : nullptr;
    return inside && !inside->objects().empty() ? inside->objects().front().Get() : nullptr;
  }

  SandboxObject* packerObj = nullptr;
  PackCake* packer = nullptr;
  SandboxObject* beltObj = nullptr;
  SandboxSlot* beltSlot = nullptr;
  CustomActionAfterPlaceBelt* belt = nullptr;
};

}  // namespace sweets_test

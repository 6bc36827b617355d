// The first-use star: the first lipstick, hair dye or face painting of a run shows a star at the
// doll that drops to her feet; a tap flies it to the page's collection point, found again on each
// tap, and it vanishes.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/pointer_event_data.h"
#include "flow/pointer_click_trigger.h"
#include "foundation/transform_utility.h"
#include "foundation/utilities.h"
#include "sandbox/first_use_hook.h"
#include "scenes/p003_bedroom/star_manager.h"
#include "scenes/p003_bedroom/tests/bedroom_fixture.h"

namespace bedroom_test {
namespace {

// Fixture that stands in for the page: a star template, an asset lookup that knows that one
// prefab, and a collection point. The tests raise the first-use hook by hand, advance the host's
// clock and read the star's transform.
class StarTest : public BedroomFixture {
 protected:
  StarTest() {
    templates = GameObject::Create("Templates");
    // The template hangs under an inactive parent and outside the world object, so Stars() counts
    // only the stars that were put into the world.
    templates->SetActive(false);
    GameObject* star = GameObject::Create("Star", templates->transform());
    GameObject::Create("sprite", star->transform())->AddComponent<engine::SpriteRenderer>();
    // The lambda keeps a raw pointer to the template, which is why the destructor replaces this
    // access with an empty one.
    Utilities::SetAssetAccess({[star](std::string_view name, std::string_view, std::type_index) -> engine::Object* {
                                 return name == StarManager::kStarPrefab ? star : nullptr;
                               },
                               [](std::string_view name) { return name == StarManager::kStarPrefab; }});
    EndPoint({-5, 3});
    manager = StarManager::instance();
  }
  ~StarTest() override {
    if (manager) engine::Object::DestroyImmediate(manager->gameObject());
    Utilities::SetAssetAccess({});
  }
  // A page's popup layer with its collection point.
  void EndPoint(Vector2 at) {
    // The old layer has to go at once: a delayed destroy would leave two objects named PopupUI,
    // and a lookup by name could still find the first.
    if (GameObject* old = GameObject::Find("PopupUI")) engine::Object::DestroyImmediate(old);
    GameObject* popup = GameObject::Create("PopupUI");
    GameObject::Create("StarFlyEndPoint", popup->transform())->transform()->SetPosition({at.x, at.y, 0});
  }
  // Collects the world's direct children whose name begins with "Star", in child order. The prefix
  // test also accepts a name with something added after it.
  std::vector<engine::Transform*> Stars() const {
    std::vector<engine::Transform*> found;
    for (int i = 0; i < world->transform()->ChildCount(); ++i)
      if (world->transform()->GetChild(i)->gameObject()->Name().rfind("Star", 0) == 0) found.push_back(world->transform()->GetChild(i));
    return found;
  }
  SandboxObject* Tool(const std::string& variety) { return Thing("Obj_" + variety, variety, {4, 0}); }
  // Calls the click trigger on the star's "sprite" child directly, so no pointer position or hit
  // test is involved.
  static void Tap(engine::Transform* star) {
    engine::PointerEventData data(nullptr);
    TransformUtility::GetChildByNameRecursively(star, "sprite")->gameObject()->GetComponent<PointerClickTrigger>()->OnPointerClick(data);
  }
  static int Order(engine::Transform* star) {
    return TransformUtility::GetChildByNameRecursively(star, "sprite")->gameObject()->GetComponent<engine::SpriteRenderer>()->SortingOrder();
  }

  GameObject* templates = nullptr;
  StarManager* manager = nullptr;
};

TEST_F(StarTest, TheFirstLipstickShowsAStarThatGrowsAndDropsToTheDollsFeet) {
  Doll doll = MakeDoll("Npc_Adult001", {1, -0.25f});
  Sandbox::FirstUseHook::Raise(Tool("Lipstick"), doll.hair);
  std::vector<engine::Transform*> stars = Stars();
  ASSERT_EQ(stars.size(), 1u);
  engine::Transform* star = stars[0];
  EXPECT_EQ(star->LocalScale().x, 0.0f);
  EXPECT_NEAR(star->Position().y, 0.75f, 1e-4f) << "at the hair slot";
  // The two waits follow the two phases: at 0.22 s the star has its full size, and at 0.77 s in
  // total it has come down from y 0.75 to the doll's own y of -0.25.
  host.StepSeconds(0.22f);
  EXPECT_NEAR(star->LocalScale().x, 1.0f, 1e-3f);
  host.StepSeconds(0.55f);
  EXPECT_NEAR(star->Position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(star->Position().y, -0.25f, 1e-3f) << "at her feet";
  EXPECT_EQ(Order(star), 250);
}

TEST_F(StarTest, OneStarPerKindAndRunAndALowerDollsStarDrawsInFront) {
  Doll high = MakeDoll("Npc_Adult001", {0, 1.5f});
  Doll low = MakeDoll("Npc_Adult002", {2, 0.2f});
  Sandbox::FirstUseHook::Raise(Tool("Lipstick"), high.hair);
  Sandbox::FirstUseHook::Raise(Tool("Lipstick"), low.hair);
  EXPECT_EQ(Stars().size(), 1u) << "the second lipstick shows none";
  Sandbox::FirstUseHook::Raise(Tool("Comb"), low.hair);
  EXPECT_EQ(Stars().size(), 1u) << "no notice for other tools";
  Sandbox::FirstUseHook::Raise(Tool("Hairdye"), low.hair);
  Sandbox::FirstUseHook::Raise(Tool("FacePainting"), low.hair);
  ASSERT_EQ(Stars().size(), 3u) << "the first hair dye and face painting still do";
  // Index 0 is the lipstick star of the doll at y 1.5 and index 1 the hair dye star of the doll at
  // y 0.2, so the lower doll must give the greater sorting order.
  EXPECT_GT(Order(Stars()[1]), Order(Stars()[0]));
}

TEST_F(StarTest, ATapFliesTheStarToTheEndPointShrinksItAndDestroysItAlsoWhileItDrops) {
  Doll doll = MakeDoll();
  Sandbox::FirstUseHook::Raise(Tool("Lipstick"), doll.hair);
  // A Ref, unlike a raw pointer, can still be asked after the object is destroyed, which the last
  // check needs.
  engine::Ref<engine::Transform> star(Stars()[0]);
  // At 0.3 s the star is full-grown but still dropping, so the flight has to take over from the
  // drop. Were both to move it, it would miss the end point.
  host.StepSeconds(0.3f);
  Tap(star.Get());
  host.StepSeconds(0.52f);
  ASSERT_TRUE(star);
  EXPECT_NEAR(star->Position().x, -5.0f, 1e-3f);
  EXPECT_NEAR(star->Position().y, 3.0f, 1e-3f);
  host.StepSeconds(0.25f);
  EXPECT_FALSE(star) << "gone";
}

TEST_F(StarTest, TheEndPointIsTheCurrentPagesOnEachTap) {
  Doll doll = MakeDoll();
  EndPoint({6, 2});  // a later page's popup layer: the first one's point is gone
  Sandbox::FirstUseHook::Raise(Tool("Hairdye"), doll.hair);
  engine::Ref<engine::Transform> star(Stars()[0]);
  // By 0.8 s the drop is over, so this tap meets a star at rest. The manager was made while the
  // point was at (-5, 3), so a point remembered from then would fail the checks below.
  host.StepSeconds(0.8f);
  Tap(star.Get());
  host.StepSeconds(0.52f);
  ASSERT_TRUE(star);
  EXPECT_NEAR(star->Position().x, 6.0f, 1e-3f);
  EXPECT_NEAR(star->Position().y, 2.0f, 1e-3f);
}

}  // namespace
}  // namespace bedroom_test

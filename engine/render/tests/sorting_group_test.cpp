/*
 * Checks the order in which renderers are drawn when sorting groups hold some of them together,
 * and which of them a sprite mask covers. The helpers build sprites and groups with a given order,
 * layer and parent, and SortForDrawing turns a list of renderers into a drawing order that is
 * compared by name. Masks use the same pair of layer and order as their range. One test loads
 * groups and masks from a JSON template and sorts a copy of it against a loose sprite.
 */
#include "engine/render/sorting_group.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/render_components.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tests/render_fixture.h"

namespace {

using engine::GameObject;
using engine::ParticleSystemRenderer;
using engine::Renderer;
using engine::SortingGroup;
using engine::SortingLayer;
using engine::SpriteMask;
using engine::SpriteMaskInteraction;
using engine::SpriteRenderer;
using engine::Transform;
using engine::Vector3;
using namespace render_test;

// Sets three layers around Default before each test and resets the shared list after it, so that a
// test can place things both behind and in front of Default.
class SortingGroupTest : public RenderTest {
 protected:
  SortingGroupTest() { SortingLayer::SetLayers({"Background", "Default", "Foreground"}); }
  ~SortingGroupTest() override { SortingLayer::Reset(); }

  static SpriteRenderer* Sprite(std::string_view name, int order, Transform* parent = nullptr,
                                std::string_view layer = "Default") {
    // Without a parent the object stands on its own. Groups are found through the parents, so the
    // parent passed here decides which group a sprite belongs to.
    GameObject* go = parent ? GameObject::Create(name, parent) : GameObject::Create(name);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->SetSortingOrder(order);
    r->SetSortingLayerName(layer);
    return r;
  }
  static SortingGroup* Group(std::string_view name, int order, Transform* parent = nullptr) {
    GameObject* go = parent ? GameObject::Create(name, parent) : GameObject::Create(name);
    auto* g = go->AddComponent<SortingGroup>();
    g->SetSortingOrder(order);
    return g;
  }
  // Reads the name through each pointer, so the list must hold no null. It is used on the result
  // of SortForDrawing, which leaves nulls out.
  static std::vector<std::string> Names(const std::vector<Renderer*>& renderers) {
    std::vector<std::string> names;
    for (Renderer* r : renderers) names.push_back(r->Name());
    return names;
  }
};

TEST_F(SortingGroupTest, GroupsDrawTheirMembersTogetherAtTheGroupsOrder) {
  // A doll at order 10 whose parts carry large orders of their own, beside loose sprites.
  SortingGroup* doll = Group("Doll", 10);
  // Layers come first: Sky is in Background and Hud in Foreground, so their orders of 50 and -50
  // do not matter against Default. In Default the doll counts as one item at 10, between Floor at
  // 5 and Table at 20, and the orders -5 and 100 only place Body before Hat inside it.
  std::vector<Renderer*> renderers = {
      Sprite("Hat", 100, doll->transform()),    Sprite("Floor", 5),
      Sprite("Body", -5, doll->transform()),    Sprite("Table", 20),
      Sprite("Sky", 50, nullptr, "Background"), Sprite("Hud", -50, nullptr, "Foreground"),
  };
  EXPECT_EQ(Names(SortingGroup::SortForDrawing(renderers)),
            (std::vector<std::string>{"Sky", "Floor", "Body", "Hat", "Table", "Hud"}));

  // The whole doll moves past Table, 30 against 20, and its parts keep their order among
  // themselves.
  doll->SetSortingOrder(30);
  EXPECT_EQ(Names(SortingGroup::SortForDrawing(renderers)),
            (std::vector<std::string>{"Sky", "Floor", "Table", "Body", "Hat", "Hud"}));

  // The group's layer replaces that of its members, which are still set to Default themselves. In
  // Background the doll at 30 comes before Sky at 50.
  doll->SetSortingLayerName("Background");
  EXPECT_EQ(doll->SortingLayerName(), "Background");
  EXPECT_EQ(Names(SortingGroup::SortForDrawing(renderers)),
            (std::vector<std::string>{"Body", "Hat", "Sky", "Floor", "Table", "Hud"}));
}

TEST_F(SortingGroupTest, NestedGroupsSortInsideTheirParentGroup) {
  SortingGroup* outer = Group("Shelf", 0);
  SortingGroup* inner = Group("Box", 1, outer->transform());
  // Shelf is one item at 0, between Wall at -1 and Lamp at 1. Inside it Board at 0, Box at 1 and
  // Label at 2 are sorted, so Lid is drawn at Box's place and its own 9 has no say outside Box.
  std::vector<Renderer*> renderers = {
      Sprite("Lid", 9, inner->transform()),
      Sprite("Board", 0, outer->transform()),
      Sprite("Label", 2, outer->transform()),
      Sprite("Wall", -1),
      Sprite("Lamp", 1),
  };
  EXPECT_EQ(Names(SortingGroup::SortForDrawing(renderers)),
            (std::vector<std::string>{"Wall", "Board", "Lid", "Label", "Lamp"}));

  // A disabled group groups nothing: its members sort as loose renderers, and a nested group
  // moves up a level.
  outer->SetEnabled(false);
  // Box now stands at the top level with order 1 and ties with Lamp. Lid comes earlier in the
  // list, so it goes first, and Label at 2 follows as a loose sprite.
  EXPECT_EQ(Names(SortingGroup::SortForDrawing(renderers)),
            (std::vector<std::string>{"Wall", "Board", "Lid", "Lamp", "Label"}));
  outer->SetEnabled(true);
  // With Box off, Lid belongs directly to Shelf and its own order of 9 counts there, which puts it
  // after Label at 2. It still comes before Lamp, since Shelf as a whole is at 0.
  inner->SetEnabled(false);
  EXPECT_EQ(Names(SortingGroup::SortForDrawing(renderers)),
            (std::vector<std::string>{"Wall", "Board", "Label", "Lid", "Lamp"}));
}

TEST_F(SortingGroupTest, EqualsKeepTheOrderTheyCameIn) {
  SortingGroup* group = Group("Group", 0);
  // Everything here has order 0, so the order of the list decides. The null at the end is dropped
  // and does not stop the sort.
  std::vector<Renderer*> renderers = {
      Sprite("A", 0), Sprite("B", 0, group->transform()), Sprite("C", 0), Sprite("D", 0, group->transform()),
      nullptr,
  };
  // The group sits where its first member came; its later member joins it there.
  EXPECT_EQ(Names(SortingGroup::SortForDrawing(renderers)), (std::vector<std::string>{"A", "B", "D", "C"}));
}

TEST_F(SortingGroupTest, UnknownLayerNamesSelectDefault) {
  SortingGroup* group = Group("Group", 0);
  // A known layer is chosen first, so that ending up at Default shows that the unknown name was
  // acted on and not ignored.
  group->SetSortingLayerName("Foreground");
  group->SetSortingLayerName("Nowhere");
  EXPECT_EQ(group->SortingLayerID(), 0);
  EXPECT_EQ(group->SortingLayerName(), "Default");
}

TEST_F(SortingGroupTest, MaskRangesCoverRenderersAfterTheBackUpToTheFront) {
  auto* mask = GameObject::Create("Pool")->AddComponent<SpriteMask>();
  SpriteRenderer* fish = Sprite("Fish", 0);
  EXPECT_TRUE(mask->CoversSortingOf(*fish)) << "without a custom range every renderer is covered";

  // Both ends of the range start out in the Default layer, so setting the two orders is enough to
  // give a range within that layer.
  mask->SetIsCustomRangeActive(true);
  mask->SetBackSortingOrder(0);
  mask->SetFrontSortingOrder(10);
  struct Case {
    const char* layer;
    int order;
    bool covered;
  };
  // The back end is left out and the front end is included: 0 is not covered, while 1 and 10 are.
  // The layer is compared before the order, so an order of 5 in Background or Foreground falls
  // outside although it lies between 0 and 10.
  const Case cases[] = {
      {"Default", 0, false},  {"Default", 1, true},     {"Default", 10, true},
      {"Default", 11, false}, {"Background", 5, false}, {"Foreground", 5, false},
  };
  for (const Case& c : cases) {
    fish->SetSortingLayerName(c.layer);
    fish->SetSortingOrder(c.order);
    EXPECT_EQ(mask->CoversSortingOf(*fish), c.covered) << c.layer << " " << c.order;
  }

  // The range may span layers.
  mask->SetFrontSortingLayerID(SortingLayer::NameToID("Foreground"));
  // An order of -100 in Foreground is still in front of every order in Default, so the range now
  // runs from just after Default 0 up to Foreground -100, with that last place included.
  mask->SetFrontSortingOrder(-100);
  fish->SetSortingLayerName("Foreground");
  fish->SetSortingOrder(-100);
  EXPECT_TRUE(mask->CoversSortingOf(*fish));
  fish->SetSortingOrder(-99);
  EXPECT_FALSE(mask->CoversSortingOf(*fish));
}

TEST_F(SortingGroupTest, MaskBoundsFollowTheSprite) {
  auto* mask = GameObject::Create("Pool")->AddComponent<SpriteMask>();
  mask->transform()->SetPosition(Vector3(3, 0, 0));
  // A mask without a sprite has a box of no size.
  ExpectNear(mask->bounds().Size(), Vector3::Zero());
  auto* texture = engine::AssetStore::Create<engine::Texture2D>(200, 100);
  // 200 x 100 pixels make 2 x 1 units, and the middle pivot puts half of that on each side of the
  // object at x 3: from 2 to 4 and from -0.5 to 0.5.
  mask->SetSprite(engine::Sprite::Create(texture, engine::Rect(0, 0, 200, 100), engine::Vector2(0.5f, 0.5f)));
  ExpectNear(mask->bounds().Min(), Vector3(2, -0.5f, 0));
  ExpectNear(mask->bounds().Max(), Vector3(4, 0.5f, 0));
}

TEST_F(SortingGroupTest, TemplatesCarryGroupsMasksAndMaskInteractions) {
  // The template names its components by type as text, so the render components are registered
  // before it is read.
  engine::RegisterRenderComponents();
  GameObject* prefab = engine::ObjectTemplate::FromJsonText(R"({
    "name": "Bubble",
    "components": [
      {"type": "SortingGroup", "fields": {"sortingLayerID": 0, "sortingOrder": 100}},
      {"type": "SpriteMask", "fields": {"isCustomRangeActive": true, "frontSortingOrder": 5, "backSortingOrder": -5, "alphaCutoff": 0.5}}
    ],
    "children": [
      {"name": "Foam", "components": [{"type": "ParticleSystemRenderer", "fields": {"maskInteraction": 2}}]},
      {"name": "Rim", "components": [{"type": "SpriteRenderer", "fields": {"maskInteraction": 1}}]}
    ]
  })");
  ASSERT_NE(prefab, nullptr);
  // The checks read an instance and not the template, so a field has to survive both the reading
  // of the JSON and the copying to pass.
  GameObject* copy = engine::Object::Instantiate(prefab);
  auto* group = copy->GetComponent<SortingGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->SortingOrder(), 100);
  auto* mask = copy->GetComponent<SpriteMask>();
  ASSERT_NE(mask, nullptr);
  EXPECT_TRUE(mask->IsCustomRangeActive());
  EXPECT_EQ(mask->FrontSortingOrder(), 5);
  EXPECT_EQ(mask->BackSortingOrder(), -5);
  EXPECT_FLOAT_EQ(mask->AlphaCutoff(), 0.5f);
  auto* foam = copy->GetComponentInChildren<ParticleSystemRenderer>();
  ASSERT_NE(foam, nullptr);
  // Enums are stored as numbers in the template: 2 is VisibleOutsideMask and 1 is
  // VisibleInsideMask.
  EXPECT_EQ(foam->MaskInteraction(), SpriteMaskInteraction::VisibleOutsideMask);
  EXPECT_EQ(copy->GetComponentInChildren<SpriteRenderer>()->MaskInteraction(),
            SpriteMaskInteraction::VisibleInsideMask);

  // Renderers of a group copy draw at the group's order against the scene.
  SpriteRenderer* ground = Sprite("Ground", 99);
  std::vector<Renderer*> renderers = {foam, ground};
  // The order of -1000 counts only inside the group. Against the scene Foam is drawn at the
  // group's 100, which is after Ground at 99.
  foam->SetSortingOrder(-1000);
  EXPECT_EQ(Names(SortingGroup::SortForDrawing(renderers)), (std::vector<std::string>{"Ground", "Foam"}));
}

TEST_F(SortingGroupTest, ParticleRenderersDefaultToNoMaskAndBoundAtTheirObject) {
  auto* r = GameObject::Create("Sparks")->AddComponent<ParticleSystemRenderer>();
  EXPECT_EQ(r->MaskInteraction(), SpriteMaskInteraction::None);
  r->transform()->SetPosition(Vector3(1, 2, 0));
  // The box is a point at the object: it follows the transform but has no size.
  ExpectNear(r->bounds().center, Vector3(1, 2, 0));
  ExpectNear(r->bounds().Size(), Vector3::Zero());
}

}  // namespace

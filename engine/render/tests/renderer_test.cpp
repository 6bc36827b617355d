/*
 * Checks how renderers report size, sorting layer and materials, and how those settings survive
 * copying an object. The tests build objects by hand, set one property at a time and read the
 * result back through the renderer, with no drawing. The expected boxes follow from a single
 * sprite shape made by the fixture, placed and scaled by the object's transform. Sorting layers
 * live in static state shared between tests, so the fixture resets them when each test ends.
 */
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tests/render_fixture.h"

namespace {

using engine::Bounds;
using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Mesh;
using engine::MeshFilter;
using engine::MeshRenderer;
using engine::Rect;
using engine::SortingLayer;
using engine::Sprite;
using engine::SpriteRenderer;
using engine::Texture2D;
using engine::Vector2;
using engine::Vector3;
using namespace render_test;

class RendererTest : public RenderTest {
 protected:
  // The layer list outlives the fixture, so without this reset a test that calls SetLayers would
  // leave its names to whichever test runs next.
  ~RendererTest() override { SortingLayer::Reset(); }

  // 200 x 100 pixels at 100 per unit: 2 x 1 units, pivot at the lower-left quarter.
  Sprite* MakeSprite() {
    // No pixels per unit is passed to Create below, so the sizes in these tests rest on its
    // default of 100.
    auto* t = engine::AssetStore::Create<Texture2D>(200, 100);
    return Sprite::Create(t, Rect(0, 0, 200, 100), Vector2(0.25f, 0.25f));
  }
};

TEST_F(RendererTest, SpriteRendererSizesToItsSpriteAndFlipsAboutThePivot) {
  auto* go = GameObject::Create("Toy");
  go->transform()->SetPosition(Vector3(10, 0, 0));
  auto* r = go->AddComponent<SpriteRenderer>();
  EXPECT_EQ(r->color(), Color::White());
  // Without a sprite the box still sits at the object, so its centre follows the transform.
  ExpectNear(r->bounds().center, Vector3(10, 0, 0));

  // The pivot lies 0.25 * 2 = 0.5 from the left and 0.25 * 1 = 0.25 from the bottom, so with the
  // object at x 10 the box runs from 9.5 to 11.5 and from -0.25 to 0.75.
  r->SetSprite(MakeSprite());
  EXPECT_EQ(r->Size(), Vector2(2, 1));
  Bounds b = r->bounds();
  ExpectNear(b.Min(), Vector3(9.5f, -0.25f, 0));
  ExpectNear(b.Max(), Vector3(11.5f, 0.75f, 0));
  // Flipping mirrors the box about the pivot, not about its middle: the 1.5 units that lay right
  // of x 10 now lie left of it, giving 8.5 to 10.5.
  r->SetFlipX(true);
  ExpectNear(r->bounds().Min(), Vector3(8.5f, -0.25f, 0));
  // In the same way the 0.75 above the pivot goes below it, which leaves 0.25 as the top.
  r->SetFlipY(true);
  ExpectNear(r->bounds().Max(), Vector3(10.5f, 0.25f, 0));

  r->SetFlipX(false);
  r->SetFlipY(false);
  // The flips are undone first so that only the scale is in play: 2 x 1 units doubled is 4 x 2,
  // and the flat sprite keeps a depth of 0.
  go->transform()->SetLocalScale(Vector3(2, 2, 1));
  ExpectNear(r->bounds().Size(), Vector3(4, 2, 0));
}

TEST_F(RendererTest, SlicedSpritesDrawAtTheirOwnSize) {
  auto* r = GameObject::Create("Panel")->AddComponent<SpriteRenderer>();
  r->SetSprite(MakeSprite());
  r->SetDrawMode(engine::SpriteDrawMode::Sliced);
  // The pivot keeps its fraction of the new size: 0.25 * 4 = 1 unit lies left of and below the
  // object, and 3 units lie on the other sides.
  r->SetSize(Vector2(4, 4));
  ExpectNear(r->bounds().Min(), Vector3(-1, -1, 0));
  ExpectNear(r->bounds().Max(), Vector3(3, 3, 0));
  // Keeping the drawn size across a sprite change is the caller's choice.
  Vector2 kept = r->Size();
  // Assigning a sprite puts the size back to the sprite's own 2 x 1, even in Sliced mode, so a
  // caller who wants the old size has to read it before and set it again after.
  r->SetSprite(MakeSprite());
  EXPECT_EQ(r->Size(), Vector2(2, 1));
  r->SetSize(kept);
  EXPECT_EQ(r->Size(), Vector2(4, 4));
}

TEST_F(RendererTest, SortingLayersByNameAndOrder) {
  // A layer's value is its position counted from Default, so here Background is -1, Default 0 and
  // Foreground 1. The value gives the drawing order, while the id only identifies the layer.
  SortingLayer::SetLayers({"Background", "Default", "Foreground"});
  auto* r = GameObject::Create("Toy")->AddComponent<SpriteRenderer>();
  EXPECT_EQ(r->SortingLayerName(), "Default");
  r->SetSortingLayerName("Foreground");
  EXPECT_EQ(r->SortingLayerName(), "Foreground");
  EXPECT_EQ(SortingLayer::GetLayerValueFromID(r->SortingLayerID()), 1);
  EXPECT_EQ(SortingLayer::GetLayerValueFromID(SortingLayer::NameToID("Background")), -1);
  // A name that is not in the list selects id 0, the Default layer, and does not leave the
  // renderer on Foreground.
  r->SetSortingLayerName("Nowhere");
  EXPECT_EQ(r->SortingLayerID(), 0);
  EXPECT_EQ(r->SortingLayerName(), "Default");
  // Ids stay with their names when the list changes.
  int foreground = SortingLayer::NameToID("Foreground");
  // This list has no Default, so it is put in front of the others. Background is gone and its name
  // now gives 0, the same id as Default, so a result of 0 does not prove that a name exists.
  SortingLayer::SetLayers({"Foreground", "UI"});
  EXPECT_EQ(SortingLayer::NameToID("Foreground"), foreground);
  EXPECT_EQ(SortingLayer::LayerNames(), (std::vector<std::string>{"Default", "Foreground", "UI"}));
  EXPECT_EQ(SortingLayer::NameToID("Background"), 0);
}

TEST_F(RendererTest, SharedMaterialsAreSharedAndOwnCopiesAreNot) {
  auto* shared = engine::AssetStore::Create<Material>(nullptr);
  shared->SetName("Cup");
  auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
  auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  // Both renderers hold the same material, so a value written through one is read through the
  // other.
  a->sharedMaterial()->SetFloat("_Progress", 0.5f);
  EXPECT_FLOAT_EQ(b->sharedMaterial()->GetFloat("_Progress"), 0.5f);

  // The first call to material() makes a copy for this renderer and puts it in the shared slot;
  // later calls return that same copy. Reading material() therefore changes the renderer, and
  // sharedMaterial() no longer gives the original.
  Material* own = a->material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->Name(), "Cup (Instance)");
  EXPECT_EQ(a->material(), own);
  EXPECT_EQ(a->sharedMaterial(), own);
  // The write reaches the copy alone, so b still reads 0.5 from the original.
  own->SetFloat("_Progress", 0.0f);
  EXPECT_FLOAT_EQ(b->sharedMaterial()->GetFloat("_Progress"), 0.5f);

  auto* c = GameObject::Create("C")->AddComponent<MeshRenderer>();
  EXPECT_EQ(c->material(), nullptr);
  // Each filled slot gets a copy of its own, even where two slots held the same material, and an
  // empty slot stays null so that the indexes keep their meaning.
  c->SetSharedMaterials({shared, nullptr, shared});
  std::vector<Material*> copies = c->Materials();
  ASSERT_EQ(copies.size(), 3u);
  EXPECT_EQ(copies[1], nullptr);
  EXPECT_NE(copies[0], copies[2]);
}

TEST_F(RendererTest, MeshRendererBoundsFollowTheFiltersMesh) {
  auto* go = GameObject::Create("Cloth");
  go->transform()->SetPosition(Vector3(1, 2, 0));
  auto* renderer = go->AddComponent<MeshRenderer>();
  // With no filter on the object there is no mesh to measure, and the box has no size.
  ExpectNear(renderer->bounds().Size(), Vector3::Zero());
  auto* filter = go->AddComponent<MeshFilter>();
  auto* quad = engine::AssetStore::Create<Mesh>();
  quad->SetVertices({{1, 1, 0}, {1, -1, 0}, {-1, -1, 0}, {-1, 1, 0}});
  quad->SetTriangles({0, 1, 2, 2, 3, 0});
  // The renderer was added before the filter and the mesh, yet it finds both when asked for its
  // bounds. The corners at -1 and 1 around (1, 2) give 0 to 2 across and 1 to 3 up.
  filter->SetSharedMesh(quad);
  ExpectNear(renderer->bounds().Min(), Vector3(0, 1, 0));
  ExpectNear(renderer->bounds().Max(), Vector3(2, 3, 0));
}

TEST_F(RendererTest, CopiesOfAnObjectKeepTheRendererSettings) {
  auto* go = GameObject::Create("Toy");
  auto* r = go->AddComponent<SpriteRenderer>();
  auto* mat = engine::AssetStore::Create<Material>(nullptr);
  r->SetSprite(MakeSprite());
  r->SetSharedMaterial(mat);
  r->SetColor(Color::Red());
  r->SetFlipX(true);
  r->SetSortingOrder(7);
  // The copy refers to the same sprite and the same material as the original, and asking for
  // sharedMaterial() rather than material() keeps the check from making an instance.
  auto* copy = engine::Object::Instantiate(go)->GetComponent<SpriteRenderer>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->sprite(), r->sprite());
  EXPECT_EQ(copy->sharedMaterial(), mat);
  EXPECT_EQ(copy->color(), Color::Red());
  EXPECT_TRUE(copy->FlipX());
  EXPECT_EQ(copy->SortingOrder(), 7);
}

}  // namespace

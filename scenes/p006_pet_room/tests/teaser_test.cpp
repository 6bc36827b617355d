// The cat teaser: the wand's motion, reversed, drives its string while dragged; the clipper
// freezes and wakes the string by the string's bounds.

#include <gtest/gtest.h>

#include "engine/core/asset_store.h"
#include "scenes/p006_pet_room/custum_action_after_drag_cat_teaser.h"
#include "scenes/p006_pet_room/tests/pet_room_fixture.h"

namespace pet_room_test {
namespace {

// Holds a wand with a three-point string hanging from it. The tests call Update by hand on the
// teaser and the string, so the drive the teaser writes can be read before the string reworks it.
class TeaserTest : public PetRoomFixture {
 protected:
  TeaserTest() {
    LandOnlyOnGround();
    wand = MakeObject("Obj_P006_CatTeaser", {1, 1}, {1, 3}, {{"_variety", "Toy"}}, world->transform());
    GameObject* go = GameObject::Create("String", wand->transform());
    go->transform()->SetLocalPosition({0.5f, 2, 0});
    auto* mesh = engine::AssetStore::Create<engine::Mesh>();
    mesh->SetVertices({{0, 0, 0}, {0, -1, 0}, {0.2f, -2, 0}});
    mesh->SetTriangles({0, 1, 2});
    // The string stays inactive until its mesh filter and renderer are assigned, so SoftStick
    // wakes with its mesh in place. The wand is switched off further down for the same reason,
    // before the teaser gets its string.
    go->SetActive(false);
    auto* filter = go->AddComponent<engine::MeshFilter>();
    filter->SetSharedMesh(mesh);
    string = go->AddComponent<SoftStick>();
    string->meshFilter = filter;
    string->meshRenderer = go->AddComponent<engine::MeshRenderer>();
    go->SetActive(true);
    wand->gameObject()->SetActive(false);
    teaser = wand->gameObject()->AddComponent<CustumActionAfterDragCatTeaser>();
    teaser->softStickObj = string;
    wand->gameObject()->SetActive(true);
    host.Step();
  }
  // One frame of the drag, the wand moved by d; the drive it writes.
  Vector3 MoveBy(const Vector3& d) {
    wand->transform()->SetLocalPosition(wand->transform()->LocalPosition() + d);
    teaser->Update();
    return string->velocityAtBottomPoint;
  }

  SandboxObject* wand = nullptr;
  SoftStick* string = nullptr;
  CustumActionAfterDragCatTeaser* teaser = nullptr;
};

TEST_F(TeaserTest, TheWandsDisplacementReversedDrivesTheStringWhileDragged) {
  EXPECT_EQ(MoveBy({0.1f, 0, 0}), Vector3::Zero()) << "not dragged";
  teaser->StartCustomActionDrag(nullptr, wand, nullptr);
  EXPECT_TRUE(teaser->curveEnable());
  // The wand already moved 0.1 before the drag began. A result of -0.1 rather than -0.2 shows that
  // the earlier move is not counted.
  const Vector3 right = MoveBy({0.1f, 0, 0});
  EXPECT_NEAR(right.x, -0.1f, 1e-6f);
  EXPECT_EQ(right.y, 0.0f);
  EXPECT_EQ(MoveBy({0, 0, 0}), Vector3::Zero()) << "held still";
  const Vector3 up = MoveBy({0, 0.5f, 0});
  EXPECT_NEAR(up.y, -0.5f, 1e-6f);
  teaser->EndCustomActionDrag(nullptr, wand, nullptr);
  EXPECT_EQ(string->velocityAtBottomPoint, Vector3::Zero());
  EXPECT_EQ(MoveBy({0, 0.5f, 0}), Vector3::Zero());
}

// The string's own Update raises a drive of -0.5 to -2 and writes it back to
// velocityAtBottomPoint. Vertex 2, the lowest point of the string, must then hang below its
// original place.
TEST_F(TeaserTest, ASidewaysDragLeavesTheStringStraightAndAnUpwardOneSwingsIt) {
  teaser->StartCustomActionDrag(nullptr, wand, nullptr);
  for (int i = 0; i < 5; ++i) {
    MoveBy({0.1f, 0, 0});
    string->Update();
  }
  EXPECT_EQ(string->curVertices(), string->oriVertices());
  MoveBy({0, 0.5f, 0});
  string->Update();
  EXPECT_NEAR(string->velocityAtBottomPoint.y, -2.0f, 1e-6f) << "the drive is at least 2";
  EXPECT_LT(string->curVertices()[2].y, string->oriVertices()[2].y);
}

// The wand at (1, 1) and the string's offset (0.5, 2) put its top at (1.5, 3). The mesh reaches 2
// down and 0.2 to the right, so the rectangle starts at (1.5, 1).
TEST_F(TeaserTest, TheClipRectangleIsTheStringsBoundsAndCullingFreezesIt) {
  const engine::Bounds b = string->meshRenderer->bounds();
  const engine::Rect r = teaser->GetRendererRect();
  EXPECT_FLOAT_EQ(r.x, b.Min().x);
  EXPECT_FLOAT_EQ(r.y, b.Min().y);
  EXPECT_FLOAT_EQ(r.width, b.Size().x);
  EXPECT_FLOAT_EQ(r.height, b.Size().y);
  EXPECT_FLOAT_EQ(r.x, 1.5f);
  EXPECT_FLOAT_EQ(r.y, 1.0f);
  teaser->StartCustomActionDrag(nullptr, wand, nullptr);
  MoveBy({0, 0.5f, 0});
  string->Update();
  // The rectangle passed is empty; the flag alone decides. Freezing also puts the bent vertices
  // back to their original places, and the later call with true lifts the stop.
  teaser->Cull({}, false);
  EXPECT_TRUE(string->isForceStopSpring);
  EXPECT_EQ(string->curVertices(), string->oriVertices());
  teaser->Cull({}, true);
  EXPECT_FALSE(string->isForceStopSpring);
}

}  // namespace
}  // namespace pet_room_test

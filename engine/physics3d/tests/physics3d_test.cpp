// Ray casts through static box, sphere and mesh colliders: the nearest hit, all hits by distance,
// the layer mask, the maximum distance, the object's transform and a collider that goes away.
#include "engine/physics3d/physics3d.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics3d/box_collider.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/physics3d/sphere_collider.h"
#include "engine/testing/test_host.h"

namespace {

using engine::Vector3;

// Each test has its own host, and the exact hit and collider counts rely on no collider being left
// from an earlier test.
class Physics3DTest : public ::testing::Test {
 protected:
  // Objects along the z axis in front of a ray from the origin toward +z.
  engine::BoxCollider* Box(const char* name, float z, int layer = 0) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition({0, 0, z});
    go->SetLayer(layer);
    return go->AddComponent<engine::BoxCollider>();
  }
  // The radius is set after the collider is added, so the cast must use the changed shape and not
  // the default one.
  engine::SphereCollider* Sphere(const char* name, float z, float radius) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition({0, 0, z});
    auto* sphere = go->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(radius);
    return sphere;
  }
  static engine::Ray Forward() { return engine::Ray({0, 0, 0}, {0, 0, 1}); }

  engine::testing::TestHost host;
};

// The objects are made far, middle, near, so hits left in the order of making would fail.
TEST_F(Physics3DTest, AllHitsComeSortedByDistanceWhateverTheOrderOfMaking) {
  Box("far", 10.0f);
  Sphere("middle", 6.0f, 1.0f);
  Box("near", 3.0f);
  std::vector<engine::RaycastHit> hits = engine::Physics::RaycastAll(Forward());
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].gameObject()->Name(), "near");
  // The box is 1 deep around z = 3, so its face is at 3 - 0.5 = 2.5.
  EXPECT_NEAR(hits[0].distance, 2.5f, 1e-4f) << "the box's near face";
  EXPECT_NEAR(hits[0].point.z, 2.5f, 1e-4f);
  // The normal points back against the ray.
  EXPECT_NEAR(hits[0].normal.z, -1.0f, 1e-4f);
  EXPECT_EQ(hits[1].gameObject()->Name(), "middle");
  // The sphere's front is at 6 - 1 = 5.
  EXPECT_NEAR(hits[1].distance, 5.0f, 1e-4f);
  EXPECT_EQ(hits[2].gameObject()->Name(), "far");
  std::optional<engine::RaycastHit> nearest = engine::Physics::Raycast(Forward());
  ASSERT_TRUE(nearest);
  EXPECT_EQ(nearest->gameObject()->Name(), "near");
}

TEST_F(Physics3DTest, TheLayerMaskAndTheMaximumDistanceLeaveCollidersOut) {
  Box("near", 3.0f, /*layer=*/5);
  Box("far", 10.0f, /*layer=*/0);
  // Mask 1 has only bit 0 set, so the near box on layer 5 drops out and the far one is left.
  std::vector<engine::RaycastHit> onZero = engine::Physics::RaycastAll(Forward(), engine::Physics::kInfinity, 1 << 0);
  ASSERT_EQ(onZero.size(), 1u);
  EXPECT_EQ(onZero[0].gameObject()->Name(), "far");
  // The near face at 2.5 is within reach, the far one at 9.5 is not.
  EXPECT_EQ(engine::Physics::RaycastAll(Forward(), 5.0f).size(), 1u) << "the far box lies beyond 5";
  EXPECT_FALSE(engine::Physics::Raycast(Forward(), 2.0f)) << "nothing within 2";
  // An empty mask meets no layer, even at unlimited distance.
  EXPECT_FALSE(engine::Physics::Raycast(Forward(), engine::Physics::kInfinity, 0));
  EXPECT_FALSE(engine::Physics::Raycast(engine::Ray({0, 0, 0}, {0, 0, -1}))) << "behind the ray";
}

TEST_F(Physics3DTest, CollidersFollowTheirObjectsTransformAndSize) {
  engine::BoxCollider* box = Box("box", 5.0f);
  // The box now spans x from 2.5 to 3.5 and misses the ray at x = 0. No step runs in this test, so
  // each cast has to pick up the changes by itself.
  box->gameObject()->transform()->SetPosition({3, 0, 5});
  EXPECT_FALSE(engine::Physics::Raycast(Forward())) << "moved off the ray";
  // 8 wide around x = 3 spans -1 to 7, which takes in the ray again.
  box->SetSize({8, 1, 1});
  EXPECT_TRUE(engine::Physics::Raycast(Forward())) << "wide enough to reach it again";
  // 4 deep around z = 5 brings the near face to 5 - 2 = 3.
  box->gameObject()->transform()->SetLocalScale({1, 1, 4});
  std::optional<engine::RaycastHit> hit = engine::Physics::Raycast(Forward());
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 3.0f, 1e-4f) << "scaled to 4 deep around z = 5";

  engine::SphereCollider* sphere = Sphere("ball", 20.0f, 0.5f);
  // The box stands in front of the ball and would hide it, so it is switched off; the ball is then
  // met at 20 - 0.5 = 19.5.
  box->SetEnabled(false);
  EXPECT_NEAR(engine::Physics::Raycast(Forward())->distance, 19.5f, 1e-4f);
  // The same collider is met at 20 - 2 = 18 once its shape is made anew.
  sphere->SetRadius(2.0f);
  EXPECT_NEAR(engine::Physics::Raycast(Forward())->distance, 18.0f, 1e-4f) << "the radius changes at run time";
}

TEST_F(Physics3DTest, AMeshIsMetOnItsTrianglesOnly) {
  engine::GameObject* go = engine::GameObject::Create("quad");
  go->transform()->SetPosition({0, 0, 4});
  auto* mesh = go->AddComponent<engine::MeshCollider>();
  // A quad across the ray, and a triangle with a bad index that is left out.
  mesh->SetMesh({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}, {0, 1, 2, 0, 2, 3, 0, 1, 9});
  // Index 9 points past the four vertices; the two good triangles must still be met.
  std::optional<engine::RaycastHit> hit = engine::Physics::Raycast(Forward());
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 4.0f, 1e-4f);
  // The ray passes through the diagonal shared by both triangles, so Bullet may report each of
  // them; AllHits keeps one hit per collider.
  EXPECT_EQ(engine::Physics::RaycastAll(Forward()).size(), 1u) << "one hit for the mesh, not one per triangle";
  // The quad spans x from -1 to 1, so a ray at x = 3 passes it.
  EXPECT_FALSE(engine::Physics::Raycast(engine::Ray({3, 0, 0}, {0, 0, 1}))) << "beside the quad";
}

TEST_F(Physics3DTest, AHitOnAMeshWithTextureCoordinatesCarriesTheInterpolatedOne) {
  engine::GameObject* go = engine::GameObject::Create("board");
  go->transform()->SetPosition({0, 0, 4});
  // Doubled, the quad spans -2 to 2, so a coordinate is (x + 2) / 4. This shows that the world
  // point is brought back into the mesh's space before interpolating.
  go->transform()->SetLocalScale({2, 2, 1});
  auto* mesh = go->AddComponent<engine::MeshCollider>();
  mesh->SetMesh({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}, {0, 1, 2, 0, 2, 3});
  mesh->SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  struct Case {
    engine::Vector3 origin;
    engine::Vector2 uv;
  };
  // The point (1, -1) gives 3 / 4 and 1 / 4; (-1.5, 1.5) gives 0.5 / 4 = 0.125 and 3.5 / 4 =
  // 0.875. The last two lie in different triangles, so both are covered.
  const Case cases[] = {{{0, 0, 0}, {0.5f, 0.5f}}, {{1, -1, 0}, {0.75f, 0.25f}}, {{-1.5f, 1.5f, 0}, {0.125f, 0.875f}}};
  for (const Case& c : cases) {
    std::optional<engine::RaycastHit> hit = engine::Physics::Raycast(engine::Ray(c.origin, {0, 0, 1}));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->textureCoord.x, c.uv.x, 1e-4f);
    EXPECT_NEAR(hit->textureCoord.y, c.uv.y, 1e-4f);
  }
  // Clearing the coordinates must bring back the default and not leave the earlier ones in use.
  mesh->SetUV({});
  EXPECT_EQ(engine::Physics::Raycast(Forward())->textureCoord, engine::Vector2(0, 0)) << "none without them";
}

TEST_F(Physics3DTest, ADestroyedObjectsColliderIsGone) {
  engine::BoxCollider* box = Box("box", 3.0f);
  EXPECT_EQ(engine::Physics::ColliderCount(), 1);
  // The count is read straight after the call, with no step between, so the collider must leave
  // the registry during the destruction itself.
  engine::Object::DestroyImmediate(box->gameObject());
  EXPECT_EQ(engine::Physics::ColliderCount(), 0);
  EXPECT_FALSE(engine::Physics::Raycast(Forward()));
}

}  // namespace

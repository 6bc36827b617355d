/*
 * Exercises the static functions of UnityHelper: scene lookups and edits, template loading, plane
 * geometry, bounds, clamping, fast math, hues and layers. Tests that create game objects, assets
 * or resources open a TestHost first and keep it in scope to the end, while the pure math tests
 * run without one. Results of rounded arithmetic are compared with a tolerance, and exact
 * comparison is used where the function is held to an exact value, such as a table entry or a
 * snapped edge.
 */
#include "foundation/unity_helper.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/asset_store.h"
#include "engine/core/layer_mask.h"
#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/testing/test_host.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::testing::TestHost;

namespace {

// Dereferences the parent, so it must not be null; roots are made with GameObject::Create
// directly.
GameObject* Child(const char* name, GameObject* parent) {
  return GameObject::Create(name, parent->transform());
}

// Compares each component with an absolute tolerance of 1e-4, which suits the small coordinates
// used here. Both checks are non-fatal, so a failure in x still reports y.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what = "") {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

}  // namespace

// The tree is Root > (A > (X, B > Y), X). A plain depth-first walk from Root would meet the X
// under A first, so the expected result shows that direct children are tried before deeper levels.
TEST(UnityHelper, NameSearchPrefersADirectChildOverADeeperEarlierMatch) {
  TestHost host;
  GameObject* root = GameObject::Create("Root");
  GameObject* a = Child("A", root);
  GameObject* deep = Child("X", a);
  GameObject* direct = Child("X", root);
  GameObject* onlyDeep = Child("Y", Child("B", a));
  EXPECT_EQ(UnityHelper::FindGameObjectByNameInAllChildren(root, "X"), direct);
  EXPECT_EQ(UnityHelper::FindGameObjectByNameInAllChildren(a, "X"), deep);
  EXPECT_EQ(UnityHelper::FindGameObjectByNameInAllChildren(root, "Y"), onlyDeep);
  // The search without "InAllChildren" stays at the direct children: Y sits three levels down and
  // is not found. An empty name or a null root gives null.
  EXPECT_EQ(UnityHelper::FindGameObjectByName(root, "Y"), nullptr);
  EXPECT_EQ(UnityHelper::FindGameObjectByName(root, ""), nullptr);
  EXPECT_EQ(UnityHelper::FindGameObjectByName(nullptr, "X"), nullptr);
  EXPECT_EQ(UnityHelper::FindGameObjectByNameInAllChildren(nullptr, "X"), nullptr);
  EXPECT_EQ(UnityHelper::FindComponent<engine::Transform>(root, "Y"), onlyDeep->transform());
  // The object named Y exists but carries no MeshFilter, so a found name with a missing component
  // also ends in null.
  EXPECT_EQ(UnityHelper::FindComponent<engine::MeshFilter>(root, "Y"), nullptr);
}

// The child starts with a position and rotation of its own, and the parent with an offset and a
// scale of 2. Identity local values afterwards therefore prove a reset, not a preserved world
// placement.
TEST(UnityHelper, AddChildResetsThePlacementAndCopiesOnlyTheChildsLayer) {
  TestHost host;
  GameObject* parent = GameObject::Create("Parent");
  parent->SetLayer(5);
  parent->transform()->SetLocalPosition({3, 4, 0});
  parent->transform()->SetLocalScale({2, 2, 2});
  GameObject* child = GameObject::Create("Child");
  GameObject* grandchild = Child("Grand", child);
  child->transform()->SetLocalPosition({9, 9, 9});
  child->transform()->SetLocalEulerAngles({0, 0, 45});
  EXPECT_EQ(UnityHelper::AddChild(parent, child, true), child);
  EXPECT_EQ(child->transform()->Parent(), parent->transform());
  EXPECT_EQ(child->transform()->LocalPosition(), Vector3::Zero());
  EXPECT_EQ(child->transform()->LocalScale(), Vector3::One());
  EXPECT_EQ(child->transform()->LocalRotation(), engine::Quaternion::Identity());
  // The third argument asks for the parent's layer. It reaches the child only: the grandchild
  // stays on layer 0, and so does the second child, which is added with false.
  EXPECT_EQ(child->Layer(), 5);
  EXPECT_EQ(grandchild->Layer(), 0);
  GameObject* other = GameObject::Create("Other");
  UnityHelper::AddChild(parent, other, false);
  EXPECT_EQ(other->Layer(), 0);
}

// Templates are named by resource path without the ".json" extension. A missing one yields null.
TEST(UnityHelper, InstantiatesBuiltInTemplates) {
  TestHost host;
  host.WriteResource("Prefabs/Ball.json", R"({"name": "Ball", "children": [{"name": "Shadow"}]})");
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->SetLocalPosition({10, 0, 0});
  GameObject* free = UnityHelper::InstantiatePrefab("Prefabs/Ball");
  ASSERT_NE(free, nullptr);
  EXPECT_NE(free->transform()->Find("Shadow"), nullptr);
  GameObject* under = UnityHelper::InstantiateDump("Prefabs/Ball", parent->transform());
  ASSERT_NE(under, nullptr);
  EXPECT_EQ(under->transform()->Parent(), parent->transform());
  // The parent stands at x = 10, so a zero local position means the instance is placed relative to
  // its parent and not at the world origin.
  EXPECT_EQ(under->transform()->LocalPosition(), Vector3::Zero());
  GameObject* placed = UnityHelper::InstantiatePrefab("Prefabs/Ball", {1, 2, 3},
                                                      engine::Quaternion::Identity(), parent->transform());
  ASSERT_NE(placed, nullptr);
  // The position passed in is a world position even with a parent: under a parent at (10, 0, 0),
  // the world point (1, 2, 3) is (-9, 2, 3) locally.
  EXPECT_EQ(placed->transform()->Position(), Vector3(1, 2, 3));
  EXPECT_EQ(UnityHelper::InstantiatePrefab("Prefabs/Missing"), nullptr);
}

// The angle runs from the first vector to the second, positive counterclockwise: (1, 0) to (0, 1)
// is 90 and to (0, -1) is -90. Exactly opposite vectors give -180, not 180, and length has no
// influence, as (2, 0) against (5, 0) shows.
TEST(UnityHelper, IncludedAngleIsSignedAndZeroForNullVectors) {
  struct Case {
    Vector2 from, to;
    float degrees;
  };
  const Case cases[] = {
      {{1, 0}, {0, 1}, 90},    {{1, 0}, {0, -1}, -90}, {{1, 0}, {1, 1}, 45},
      {{1, 0}, {-1, 0}, -180}, {{0, 0}, {1, 0}, 0},    {{2, 0}, {5, 0}, 0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(UnityHelper::CalcIncludedAngle(c.from, c.to), c.degrees, 1e-3f) << c.to.x << "," << c.to.y;
  // The 3D overload measures in the xz plane and ignores y. Here (1, 7, 0) and (0, -3, 1) reduce
  // to (1, 0) and (0, 1), hence 90; with the y values included the angle would be different.
  EXPECT_NEAR(UnityHelper::CalcIncludedAngle(Vector3(1, 7, 0), Vector3(0, -3, 1)), 90.0f, 1e-3f);
}

// The result tells whether the perpendicular foot falls within the segment. Either way ret and d
// are filled: with the foot when it does, otherwise with the nearer end and the distance to it.
// For (13, -4) against an end at (10, 0) the offset is (3, -4), so d is 5.
TEST(UnityHelper, ClosestPointOnLineInsideAndBeyondTheSegment) {
  Vector2 ret;
  float d = 0;
  EXPECT_TRUE(UnityHelper::ClosestPointOnLine({0, 0}, {10, 0}, {4, 3}, ret, d));
  ExpectNear(ret, {4, 0}, "inside");
  EXPECT_NEAR(d, 3.0f, 1e-4f);
  // A tilted segment: the foot lies on it.
  EXPECT_TRUE(UnityHelper::ClosestPointOnLine({0, 0}, {4, 4}, {0, 4}, ret, d));
  ExpectNear(ret, {2, 2}, "tilted");
  EXPECT_NEAR(d, std::sqrt(8.0f), 1e-4f);
  EXPECT_FALSE(UnityHelper::ClosestPointOnLine({0, 0}, {10, 0}, {-2, 1}, ret, d));
  ExpectNear(ret, {0, 0}, "before the start");
  EXPECT_NEAR(d, std::sqrt(5.0f), 1e-4f);
  EXPECT_FALSE(UnityHelper::ClosestPointOnLine({0, 0}, {10, 0}, {13, -4}, ret, d));
  ExpectNear(ret, {10, 0}, "past the end");
  EXPECT_NEAR(d, 5.0f, 1e-4f);
  // A zero-length segment: both ends tie, the second one is taken.
  EXPECT_FALSE(UnityHelper::ClosestPointOnLine({1, 1}, {1, 1}, {4, 5}, ret, d));
  EXPECT_NEAR(d, 5.0f, 1e-4f);
}

// Covers the containment test for convex and concave outlines, the side-of-line value and the
// crossing of two lines. Vertices are listed in order, and the closing edge from last to first is
// implied.
TEST(UnityHelper, PolygonLineAndIntersectionTests) {
  std::vector<Vector2> square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  EXPECT_TRUE(UnityHelper::IsPointInPoly({2, 2}, square));
  EXPECT_FALSE(UnityHelper::IsPointInPoly({5, 2}, square));
  EXPECT_FALSE(UnityHelper::IsPointInPoly({2, 5}, square));
  // The vertex (2, 1) cuts a notch into the top edge. The point (2, 3) lies above it, within the
  // bounding box but outside the outline, so a box or convex test would get it wrong.
  std::vector<Vector2> concave{{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};
  EXPECT_FALSE(UnityHelper::IsPointInPoly({2, 3}, concave)) << "inside the notch";
  EXPECT_TRUE(UnityHelper::IsPointInPoly({1, 1}, concave));

  // The value is signed: 0 on the line, positive to the left of the direction from the second
  // argument to the third, negative to the right. For the direction (2, 0), the point (0, 1) is on
  // the left.
  EXPECT_EQ(UnityHelper::IsPointOnLine({1, 1}, {0, 0}, {2, 2}), 0.0f);
  EXPECT_GT(UnityHelper::IsPointOnLine({0, 1}, {0, 0}, {2, 0}), 0.0f);
  EXPECT_LT(UnityHelper::IsPointOnLine({0, -1}, {0, 0}, {2, 0}), 0.0f);

  ExpectNear(UnityHelper::CalcLineIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0}), {1, 1}, "crossing");
  // One horizontal and one vertical line, y = 1 and x = 3. The vertical one has no finite slope,
  // so a formula built on slopes would fail here.
  ExpectNear(UnityHelper::CalcLineIntersection({0, 1}, {4, 1}, {3, -5}, {3, 5}), {3, 1}, "axis lines");
  // Parallel lines have no crossing and this is not reported separately; callers have to check the
  // returned x for a finite value.
  Vector2 parallel = UnityHelper::CalcLineIntersection({0, 0}, {1, 0}, {0, 1}, {1, 1});
  EXPECT_FALSE(std::isfinite(parallel.x));
}

// A vertex is dropped when it deviates from the line through its neighbours by less than the
// threshold. In the first outline (1, 0) lies exactly between (0, 0) and (2, 0), so only the
// corners remain.
TEST(UnityHelper, OptimizePolygonDropsNearlyCollinearVertices) {
  std::vector<Vector2> out;
  UnityHelper::OptimizePolygon({{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, out, 0.01f);
  EXPECT_EQ(out, (std::vector<Vector2>{{0, 0}, {2, 0}, {2, 2}, {0, 2}}));
  // The middle vertex sits just off the line: a small threshold keeps it, a larger one drops it.
  std::vector<Vector2> bent{{0, 0}, {1, 0.05f}, {2, 0}, {2, 2}, {0, 2}};
  UnityHelper::OptimizePolygon(bent, out, 0.01f);
  EXPECT_EQ(out.size(), 5u);
  UnityHelper::OptimizePolygon(bent, out, 0.5f);
  EXPECT_EQ(out.size(), 4u);
  // Dropping the head ends the walk at the vertex before it, where the output starts.
  UnityHelper::OptimizePolygon({{1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, out, 0.01f);
  EXPECT_EQ(out, (std::vector<Vector2>{{0, 0}, {2, 0}, {2, 2}, {0, 2}}));
  engine::LogCapture log;
  UnityHelper::OptimizePolygon({}, out, 0.01f);
  // The output still held four points from the previous call, so an empty result shows that it is
  // cleared even when the input is rejected with an error.
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

// The mesh spans -1 to 1 in x and y, and the root stands at x = 10, so its own box runs from (9,
// -1) to (11, 1). The child's world position (10, 5, 0) then lifts the top to 5.
TEST(UnityHelper, BoundsEncloseMeshesChildrenAndInactiveChildrenAtTheOrigin) {
  TestHost host;
  auto* mesh = engine::AssetStore::Create<engine::Mesh>();
  mesh->SetVertices({{-1, -1, 0}, {1, 1, 0}});
  GameObject* root = GameObject::Create("Root");
  root->transform()->SetLocalPosition({10, 0, 0});
  root->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
  GameObject* child = Child("Child", root);
  child->transform()->SetLocalPosition({0, 5, 0});
  engine::Bounds b = UnityHelper::CalcGamaObjectBoundsInWorld(root);
  EXPECT_EQ(b.Min(), Vector3(9, -1, 0));
  EXPECT_EQ(b.Max(), Vector3(11, 5, 0)) << "a child without a mesh adds its position";
  child->SetActive(false);
  b = UnityHelper::CalcGamaObjectBoundsInWorld(root);
  // Once the child is inactive, its box is a point at (0, 0, 0) instead of (10, 5, 0). That pulls
  // the minimum x from 9 down to 0 and lets the top fall back to the mesh's 1.
  EXPECT_EQ(b.Min(), Vector3(0, -1, 0)) << "an inactive child's empty box sits at the world origin";
  EXPECT_EQ(b.Max(), Vector3(11, 1, 0));
  root->SetActive(false);
  EXPECT_EQ(UnityHelper::CalcGamaObjectBoundsInWorld(root), engine::Bounds());
}

// The arguments are value, minimum, maximum, reach and the overshoot at which the full reach is
// attained. For 1.2 the overshoot is 0.2, which is 0.4 of 0.5, so the result is 1 + 0.1 * sin(36
// degrees), about 1.059. Below the minimum the same curve is mirrored.
TEST(UnityHelper, ElasticClampReachesBeyondTheRangeByAQuarterSine) {
  EXPECT_NEAR(UnityHelper::Clamp(1.2f, 0, 1, 0.1f, 0.5f), 1 + 0.1f * std::sin(0.4f * engine::Mathf::PI / 2),
              1e-6f);
  EXPECT_NEAR(UnityHelper::Clamp(-0.2f, 0, 1, 0.1f, 0.5f), -0.1f * std::sin(0.4f * engine::Mathf::PI / 2),
              1e-6f);
  EXPECT_NEAR(UnityHelper::Clamp(9, 0, 1, 0.1f, 0.5f), 1.1f, 1e-6f) << "the reach saturates";
  EXPECT_EQ(UnityHelper::Clamp(0.5f, 0, 1, 0.1f, 0.5f), 0.5f);
  EXPECT_EQ(UnityHelper::Clamp(1.0005f, 0, 1, 0.1f, 0.5f), 1.0f) << "within 0.001 of the edge";
}

// The table is indexed by whole degrees, which is why results are compared exactly. The fraction
// is cut towards zero: -30.7 becomes -30 and gives -0.5, where rounding down would read 31
// degrees. Angles beyond a full turn wrap, so 390 reads the entry for 30.
TEST(UnityHelper, TableSineTruncatesTheAngleAndKeepsItsSign) {
  EXPECT_EQ(UnityHelper::s_sin_values[1], 0.01745f);
  EXPECT_EQ(UnityHelper::s_sin_values[90], 1.0f);
  EXPECT_EQ(UnityHelper::s_sin_values[270], -1.0f);
  struct Case {
    float angle, value;
  };
  const Case sines[] = {{-30.7f, -0.5f}, {30.9f, 0.5f}, {390, 0.5f}, {-390, -0.5f}, {0, 0}, {-0.5f, 0}};
  for (const Case& c : sines) EXPECT_EQ(UnityHelper::HighPerformanceSin(c.angle), c.value) << c.angle;
  EXPECT_EQ(UnityHelper::HighPerformanceCos(0), 1.0f);
  EXPECT_EQ(UnityHelper::HighPerformanceCos(-90), 0.0f);
}

TEST(UnityHelper, FastSquareRootIsCloseToTheRealOne) {
  EXPECT_EQ(UnityHelper::Sqrt(0), 0.0f);
  for (float x : {0.25f, 1.0f, 2.0f, 100.0f, 12345.0f})
    EXPECT_NEAR(UnityHelper::Sqrt(x), std::sqrt(x), std::sqrt(x) * 2e-3f) << x;
}

// Hues are whole degrees, and each 60 degree sector moves one channel: at 30, red is full and
// green is 30 / 60 = 0.5. A hue past 360 wraps, so 480 equals 120.
TEST(UnityHelper, HueConversions) {
  struct Case {
    int hue;
    engine::Color rgb;
  };
  const Case cases[] = {{0, {1, 0, 0, 1}},      {30, {1, 0.5f, 0, 1}},  {120, {0, 1, 0, 1}},
                        {210, {0, 0.5f, 1, 1}}, {270, {0.5f, 0, 1, 1}}, {330, {1, 0, 0.5f, 1}},
                        {480, {0, 1, 0, 1}}};
  for (const Case& c : cases) EXPECT_EQ(UnityHelper::Hue2RGB(c.hue, 1), c.rgb) << c.hue;
  // A negative hue loses its sign instead of wrapping round: -120 gives the green of 120, not the
  // blue of 240.
  EXPECT_EQ(UnityHelper::Hue2RGB(-120, 1), UnityHelper::Hue2RGB(120, 1));
  EXPECT_EQ(UnityHelper::Hue2RGB(0, 0.25f).a, 0.25f);
  for (int hue : {0, 30, 120, 210, 270, 330})
    EXPECT_NEAR(UnityHelper::RGB2Hue(UnityHelper::Hue2RGB(hue, 1)), static_cast<float>(hue), 1e-3f) << hue;
  EXPECT_EQ(UnityHelper::RGB2Hue({0.3f, 0.3f, 0.3f, 1}), 0.0f) << "grey has no hue";
}

TEST(UnityHelper, LayersAndShaders) {
  TestHost host;
  // The result is a bit mask, not a layer index: layers 0 and 5 give 1 | 32 = 33. An unknown name
  // yields bit 31, so the mask is negative rather than zero, and testing for 0 does not detect a
  // misspelled layer.
  EXPECT_EQ(UnityHelper::CalcLayer({"Default", "UI"}), (1 << 0) | (1 << 5));
  EXPECT_EQ(UnityHelper::CalcLayer({"NoSuchLayer"}), static_cast<int>(1u << 31));

  auto* shader = engine::AssetStore::Create<engine::Shader>("Plain", nullptr);
  auto* other = engine::AssetStore::Create<engine::Shader>("Other", nullptr);
  // Root and Leaf share this one material, so swapping the shader in place would show in the check
  // on the shared material below.
  auto* shared = engine::AssetStore::Create<engine::Material>(shader);
  GameObject* root = GameObject::Create("Root");
  root->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(shared);
  GameObject* plain = Child("Plain", root);
  GameObject* leaf = Child("Leaf", plain);
  auto* leafRenderer = leaf->AddComponent<engine::MeshRenderer>();
  leafRenderer->SetSharedMaterial(shared);
  GameObject* hidden = Child("Hidden", root);
  // Hidden does have a renderer, so its unchanged layer at the end can only come from its being
  // inactive.
  hidden->AddComponent<engine::MeshRenderer>();
  hidden->SetActive(false);

  UnityHelper::SetShader(root, other);
  EXPECT_EQ(shared->GetShader(), shader) << "the shared material stays as it was";
  EXPECT_EQ(root->GetComponent<engine::MeshRenderer>()->sharedMaterial()->GetShader(), other);
  EXPECT_EQ(leafRenderer->sharedMaterial()->GetShader(), other);

  UnityHelper::SetAllRenderersLayer(root, "UI");
  EXPECT_EQ(root->Layer(), 5);
  EXPECT_EQ(plain->Layer(), 0) << "an object without a renderer keeps its layer";
  EXPECT_EQ(leaf->Layer(), 5);
  EXPECT_EQ(hidden->Layer(), 0) << "inactive objects are left alone";
}

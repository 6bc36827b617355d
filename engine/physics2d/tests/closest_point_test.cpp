/*
 * Checks ClosestPoint and bounds for a concave polygon, an edge and an offset box, each on its own
 * object in one host. Expected values are in world space, so they cover the object's position and
 * the collider's offset as well as the shape.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/edge_collider2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/testing/test_host.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// The tolerance absorbs float rounding; `what` names the failing case.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

TEST(ClosestPoint, PolygonsEdgesAndOffsetsPlaceTheShapeInTheWorld) {
  engine::testing::TestHost host;
  // An L: the square (0,0)-(2,2) without its upper right quarter, moved to x 10.
  GameObject* ell = GameObject::Create("L");
  ell->transform()->SetPosition({10, 0, 0});
  auto* polygon = ell->AddComponent<engine::PolygonCollider2D>();
  polygon->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  // In the L's own space the point is (3, 0.5); the foot ends at x 2, which is 12 in the world.
  ExpectNear(polygon->ClosestPoint({13, 0.5f}), {12, 0.5f}, "right of the foot");
  ExpectNear(polygon->ClosestPoint({11.8f, 1.8f}), {11.8f, 1.0f}, "inside the notch: onto the foot's top");
  ExpectNear(polygon->ClosestPoint({10.5f, 1.5f}), {10.5f, 1.5f}, "inside");

  GameObject* rail = GameObject::Create("Rail");
  auto* edge = rail->AddComponent<engine::EdgeCollider2D>();
  edge->SetPoints({{-1, 0}, {1, 0}});
  ExpectNear(edge->ClosestPoint({0.5f, 0}), {0.5f, 0}, "on the line");
  ExpectNear(edge->ClosestPoint({0.5f, 2}), {0.5f, 0}, "above the line");
  // The nearest point is the end (1, 0), not a point on the line extended beyond it.
  ExpectNear(edge->ClosestPoint({3, 1}), {1, 0}, "past its end");
  EXPECT_EQ(edge->bounds().Size(), Vector3(2, 0, 0)) << "a flat box";

  GameObject* shelf = GameObject::Create("Shelf");
  shelf->transform()->SetPosition({0, 5, 0});
  auto* box = shelf->AddComponent<engine::BoxCollider2D>();
  box->SetSize({2, 1});
  box->SetOffset({3, 0});
  EXPECT_EQ(box->bounds().center, Vector3(3, 5, 0));
  // The box is 2 wide around x 3, so it spans 2 to 4 and its left side is nearest.
  ExpectNear(box->ClosestPoint({0, 5}), {2, 5}, "the offset moves the shape");
  box->SetEnabled(false);
  EXPECT_EQ(box->bounds().Size(), Vector3(0, 0, 0)) << "a disabled collider has an empty box";
  ExpectNear(box->ClosestPoint({0, 5}), {0, 5}, "and gives the point back");
}

}  // namespace

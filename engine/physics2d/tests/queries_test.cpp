/*
 * Runs the 2D physics queries against small scenes and compares the colliders found, mostly by
 * name and in order. Tests built on the fixture create objects, query at once without running a
 * simulation step, and often change the scene and query again. They cover order, filters, rays,
 * shape coverage, closest points and transform changes. A separate test checks the triangulation
 * of paths directly, by area and by its report of crossings.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/capsule_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/collider_geometry2d.h"
#include "engine/physics2d/edge_collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/testing/test_host.h"

using engine::BoxCollider2D;
using engine::CapsuleCollider2D;
using engine::CapsuleDirection2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::ContactFilter2D;
using engine::EdgeCollider2D;
using engine::GameObject;
using engine::LayerMask;
using engine::Physics2D;
using engine::PolygonCollider2D;
using engine::Quaternion;
using engine::RaycastHit2D;
using engine::Vector2;
using engine::Vector3;

namespace {

class Queries : public ::testing::Test {
 protected:
  // The order of calls matters to the tests, since results are expected in the order the colliders
  // were created. With the default size a box reaches 0.5 to each side of its position.
  BoxCollider2D* Box(const std::string& name, Vector3 position, Vector2 size = Vector2::One(), int layer = 0,
                     bool trigger = false) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->SetLayer(layer);
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
  }

  // Keeps the order of the results, so comparing the names checks the order too, and a failure
  // prints readable names.
  static std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> names;
    for (Collider2D* c : colliders) names.push_back(c->Name());
    return names;
  }
  // Reads through `collider`, so it may only be given real hits, not an empty RaycastHit2D.
  static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> names;
    for (const RaycastHit2D& h : hits) names.push_back(h.collider->Name());
    return names;
  }

  // GoogleTest makes a new fixture object for each test, so each test gets its own host.
  engine::testing::TestHost host;
};

using Strings = std::vector<std::string>;

TEST_F(Queries, OverlapsFindTriggersInCreationOrder) {
  // The names and x positions are out of step with the creation order: sorting by name would give
  // A, B, C, and so would sorting by x. Only creation order gives C, A, B.
  Box("C", {0.2f, 0, 0}, {2, 2}, 0, true);
  Box("A", {-0.2f, 0, 0}, {2, 2});
  Box("B", {0, 0.1f, 0}, {2, 2}, 0, true);
  Box("Far", {10, 10, 0});

  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (Strings{"C", "A", "B"}));
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->Name(), "C") << "the single form gives the first created";
  EXPECT_EQ(Names(Physics2D::OverlapAreaAll({-0.1f, -0.1f}, {0.1f, 0.1f})), (Strings{"C", "A", "B"}));
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 0.5f)), (Strings{"C", "A", "B"}));

  std::vector<Collider2D*> found;
  Collider2D* buffer[2] = {};
  // Three colliders lie under the point, but the result is the number written to the buffer, 2.
  EXPECT_EQ(Physics2D::OverlapPointNonAlloc({0, 0}, buffer), 2);
  EXPECT_EQ(buffer[1]->Name(), "A") << "a short buffer keeps the first ones";
  EXPECT_EQ(Physics2D::OverlapArea({9, 9}, {11, 11}, ContactFilter2D{}, found), 1);
  EXPECT_EQ(Names(found), (Strings{"Far"}));
}

TEST_F(Queries, ACollidersPlaceInTheOrderIsItsCreationNotItsEnabling) {
  BoxCollider2D* a = Box("A", {});
  Box("B", {});
  // If enabling put the collider at the end of the order, the last query of this pair would give
  // B, A.
  a->SetEnabled(false);
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (Strings{"B"})) << "a disabled collider takes no part";
  a->SetEnabled(true);
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (Strings{"A", "B"}));

  a->gameObject()->SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->Name(), "B");
  // Asking the collider itself must agree with the world query: an inactive object's collider
  // contains nothing.
  EXPECT_FALSE(a->OverlapPoint({0, 0}));
  a->gameObject()->SetActive(true);
  EXPECT_TRUE(a->OverlapPoint({0, 0}));
}

TEST_F(Queries, LayerMasksAndDepths) {
  int ignore = LayerMask::NameToLayer("Ignore Raycast");
  Box("Default", {0, 0, 0});
  // The z positions 5 and -5 do not matter to the plain 2D queries; they serve the depth ranges
  // further down.
  Box("Slot", {0, 0, 5}, Vector2::One(), ignore);
  Box("Water", {0, 0, -5}, Vector2::One(), 4);

  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (Strings{"Default", "Water"}))
      << "without a mask the \"Ignore Raycast\" layer is skipped";
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0}, Physics2D::AllLayers)),
            (Strings{"Default", "Slot", "Water"}));
  // One bit per layer: bit 0 lets Default through and the looked-up bit lets Slot through; Water's
  // bit 4 is unset.
  int sandbox = (1 << 0) | (1 << ignore);
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0}, sandbox)), (Strings{"Default", "Slot"}));
  // Depths 0 to 10 keep z 0 and z 5 and drop z -5. Default lies exactly on the lower limit, so the
  // limit is included.
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0}, Physics2D::AllLayers, 0, 10)),
            (Strings{"Default", "Slot"}));
  // The limits are put in order first, so 10 and -1 mean -1 to 10.
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0}, Physics2D::AllLayers, 10, -1)),
            (Strings{"Default", "Slot"}))
      << "a depth range given the wrong way round";

  struct Case {
    const char* what;
    ContactFilter2D filter;
    Strings expected;
  };
  ContactFilter2D maskNotUsed;
  // Writing the field alone does not make the filter use the mask; SetLayerMask sets it and
  // switches it on.
  maskNotUsed.layerMask = 1 << 4;
  ContactFilter2D maskUsed;
  maskUsed.SetLayerMask(1 << 4);
  ContactFilter2D depth;
  depth.SetDepth(-1, 6);
  // Without an active mask a filter lets the "Ignore Raycast" layer through as well, unlike the
  // plain queries above, which skip it by default. That is why Slot is expected in the first two
  // cases.
  const Case cases[] = {
      {"no filter", ContactFilter2D::NoFilter(), {"Default", "Slot", "Water"}},
      {"a mask that is not switched on", maskNotUsed, {"Default", "Slot", "Water"}},
      {"a mask switched on", maskUsed, {"Water"}},
      {"a depth range", depth, {"Default", "Slot"}},
  };
  for (const Case& c : cases) {
    std::vector<Collider2D*> found;
    Physics2D::OverlapArea({-0.1f, -0.1f}, {0.1f, 0.1f}, c.filter, found);
    EXPECT_EQ(Names(found), c.expected) << c.what;
  }
}

TEST_F(Queries, RaysReportEveryColliderNearestFirst) {
  // Far is created before Near, and Start last, so a result in creation order would fail the
  // nearest-first checks.
  Box("Far", {0, -6, 0});
  Box("Near", {0, -3, 0});
  Box("Right", {3, -3, 0});
  Box("LeftTrigger", {-3, -3, 0}, Vector2::One(), 0, true);
  Box("Start", {0, 0, 0}, {2, 2});

  // The direction is 5 long while Far's top lies 5.5 below the origin. Far is found only if the
  // direction is used without its length.
  std::vector<RaycastHit2D> down = Physics2D::RaycastAll({0, 0}, {0, -5});
  ASSERT_EQ(Names(down), (Strings{"Start", "Near", "Far"})) << "the direction's length does not matter";
  EXPECT_FLOAT_EQ(down[0].distance, 0.0f) << "a ray starting inside meets that collider at its origin";
  EXPECT_EQ(down[0].point, Vector2(0, 0));
  // A ray starting inside has no surface to report, so the normal is the reverse of the direction
  // (0, -1).
  EXPECT_EQ(down[0].normal, Vector2(0, 1));
  // Near is 1 high around y -3, so its top is at -2.5.
  EXPECT_NEAR(down[1].distance, 2.5f, 1e-4f);
  EXPECT_EQ(down[1].point, Vector2(0, -2.5f));
  EXPECT_EQ(down[1].normal, Vector2(0, 1));
  EXPECT_NEAR(down[2].distance, 5.5f, 1e-4f);

  EXPECT_EQ(Names(Physics2D::RaycastAll({0, -3}, {1, 0}, 10)), (Strings{"Near", "Right"}));
  // The line starts inside Near and passes the trigger's right side at x -2.5 before it ends at
  // -5.
  EXPECT_EQ(Names(Physics2D::LinecastAll({0, -3}, {-5, -3})), (Strings{"Near", "LeftTrigger"}));
  EXPECT_EQ(Names(Physics2D::RaycastAll({0, -3}, {0, 0}, 100)), (Strings{"Near"}))
      << "a ray without direction finds what contains its origin";
  // The ray climbs from y -8 to -6, and the box above it, Right, begins only at -3.5.
  EXPECT_EQ(Names(Physics2D::RaycastAll({3, -8}, {0, 1}, 2)), Strings{}) << "out of reach";

  Box("First", {0, 10, 0});
  Box("Second", {0, 10, 0});
  Box("Nearer", {0, 12, 0});
  // Nearer's top at 12.5 is met after 2.5, the other two at 10.5 after 4.5. The ray ends at y 7,
  // well above Start.
  EXPECT_EQ(Names(Physics2D::RaycastAll({0, 15}, {0, -1}, 8)), (Strings{"Nearer", "First", "Second"}))
      << "equal distances come in creation order";

  RaycastHit2D buffer[1];
  // Upwards from y -10 the ray would also meet Near and Start, but Far is first, at 3.5, and fills
  // the only place.
  EXPECT_EQ(Physics2D::RaycastNonAlloc({0, -10}, {0, 1}, buffer), 1);
  EXPECT_EQ(buffer[0].collider->Name(), "Far") << "the buffer keeps the nearest";
  EXPECT_FALSE(Physics2D::Raycast({20, 20}, {1, 0}));
  // The line ends at y -7, short of Far's lower side at -6.5; the next one ends at -6, inside it.
  EXPECT_EQ(Physics2D::Linecast({0, -10}, {0, -7}).collider, nullptr) << "a line stops at its end";
  EXPECT_EQ(Physics2D::Linecast({0, -10}, {0, -6}).collider->Name(), "Far");
}

// The part canvases ask what lies under a touch with a ray of no length and a buffer of ten.
TEST_F(Queries, AZeroLengthRayReportsUpToTenCollidersAtItsOrigin) {
  // Twelve boxes are two more than the buffer holds, and the odd ones are triggers, so both kinds
  // compete for its places.
  for (int i = 0; i < 12; ++i) Box("Under" + std::to_string(i), {0, 0, 0}, {2, 2}, 0, i % 2 == 1);
  GameObject* outline = GameObject::Create("Outline");
  auto* polygon = outline->AddComponent<PolygonCollider2D>();
  polygon->SetPoints({{-1, -1}, {1, -1}, {0, 1}});
  Box("Aside", {5, 0, 0});

  RaycastHit2D buffer[10];
  ASSERT_EQ(Physics2D::RaycastNonAlloc({0, 0}, {0, 0}, buffer, 0), 10) << "the buffer's size bounds the hits";
  for (int i = 0; i < 10; ++i) EXPECT_EQ(buffer[i].collider->Name(), "Under" + std::to_string(i));
  std::vector<RaycastHit2D> all = Physics2D::RaycastAll({0, 0}, {0, 0}, 0);
  // The twelve boxes and the polygon contain the origin; Aside does not. The polygon was created
  // after the boxes and comes last.
  ASSERT_EQ(all.size(), 13u) << "triggers and the polygon too";
  EXPECT_EQ(all.back().collider, polygon);
  // At y 0.9 the triangle reaches only 0.05 to each side of x 0, so x 0.5 lies outside it but
  // still inside the boxes.
  EXPECT_EQ(Names(Physics2D::RaycastAll({0.5f, 0.9f}, {0, 0}, 0)).size(), 12u) << "the triangle's tip is narrower";
  EXPECT_EQ(Physics2D::RaycastNonAlloc({9, 9}, {0, 0}, buffer, 0), 0);
}

TEST_F(Queries, QueriesSeeTransformsMovedSinceTheLastStep) {
  BoxCollider2D* box = Box("Moving", {});
  GameObject* parent = GameObject::Create("Parent");
  // With false the child keeps its local position, so from here on it moves, scales and turns with
  // the parent.
  box->transform()->SetParent(parent->transform(), false);
  ASSERT_EQ(Physics2D::OverlapPoint({0, 0}), box);

  parent->transform()->SetPosition({5, 0, 0});
  // No step runs between the move and this query, so the query itself has to pick up the new
  // place.
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({5.4f, 0}), box);

  parent->transform()->SetLocalScale({2, 1, 1});
  // Doubled in x the box spans 4 to 6, while in y it still reaches only 0.5, which leaves out the
  // point at 0.6.
  EXPECT_EQ(Physics2D::OverlapPoint({5.9f, 0}), box) << "scaled with its parent";
  EXPECT_EQ(Physics2D::OverlapPoint({5, 0.6f}), nullptr);
  parent->transform()->SetRotation(Quaternion::EulerZ(90));
  // A quarter turn puts the doubled side along y: the box now reaches 1 up and down but only 0.5
  // sideways.
  EXPECT_EQ(Physics2D::OverlapPoint({5, 0.9f}), box) << "turned with its parent";
  EXPECT_EQ(Physics2D::OverlapPoint({5.9f, 0}), nullptr);

  engine::Bounds b = box->bounds();
  EXPECT_EQ(Vector2(b.center), Vector2(5, 0));
  EXPECT_NEAR(b.Size().x, 1.0f, 1e-5f);
  EXPECT_NEAR(b.Size().y, 2.0f, 1e-5f);
  // A half turn about y maps x to -x, so the offset (1, 0) set below places the centre at 5 - 1 =
  // 4 instead of 6.
  parent->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
  parent->transform()->SetLocalScale(Vector3::One());
  box->SetOffset({1, 0});
  EXPECT_EQ(Physics2D::OverlapPoint({4, 0}), box) << "mirrored by a turn about y, its offset too";
  EXPECT_EQ(Physics2D::OverlapPoint({6, 0}), nullptr);

  box->SetEnabled(false);
  EXPECT_EQ(box->bounds().Size(), Vector3::Zero()) << "a collider taking no part has an empty box";
}

TEST_F(Queries, ShapesContainWhatTheyCover) {
  auto make = [](const char* name, Vector3 at) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    return go;
  };
  // The shapes stand 10 apart in x, so a point below can belong to one of them at most.
  auto* circle = make("Circle", {0, 0, 0})->AddComponent<CircleCollider2D>();
  circle->SetRadius(1.0f);
  circle->SetOffset({1, 0});
  auto* capsule = make("Capsule", {10, 0, 0})->AddComponent<CapsuleCollider2D>();
  // A capsule 1 wide and 3 high has round ends of radius 0.5 centred 1 above and below the middle.
  // The point (0.45, 1.45) from its centre is about 0.64 from the upper one, hence outside, though
  // a box of that size would hold it.
  capsule->SetSize({1, 3});
  auto* flat = make("FlatCapsule", {20, 0, 0})->AddComponent<CapsuleCollider2D>();
  flat->SetSize({3, 1});
  flat->SetDirection(CapsuleDirection2D::Horizontal);
  auto* polygon = make("L", {30, 0, 0})->AddComponent<PolygonCollider2D>();
  polygon->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  auto* twoPaths = make("TwoPaths", {40, 0, 0})->AddComponent<PolygonCollider2D>();
  // The count has to be set before SetPath(1, ...), which takes only existing paths. The two
  // squares cover x 0 to 1 and 2 to 3, leaving the gap that the point at 41.5 tests.
  twoPaths->SetPathCount(2);
  twoPaths->SetPath(0, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  twoPaths->SetPath(1, {{3, 0}, {3, 1}, {2, 1}, {2, 0}});
  auto* edge = make("Edge", {50, 0, 0})->AddComponent<EdgeCollider2D>();
  edge->SetPoints({{0, 0}, {2, 0}, {2, 2}});

  struct Case {
    Vector2 point;
    Collider2D* expected;
  };
  const Case cases[] = {
      {{1.9f, 0}, circle},
      {{-0.1f, 0}, nullptr},
      {{1, 0.99f}, circle},
      {{10, 1.45f}, capsule},
      {{10.45f, 1.45f}, nullptr},
      {{10.45f, 0}, capsule},
      {{21.45f, 0}, flat},
      {{21.45f, 0.45f}, nullptr},
      {{30.5f, 1.5f}, polygon},
      {{31.5f, 1.5f}, nullptr} /* the notch of the L */,
      {{31.5f, 0.5f}, polygon},
      {{40.5f, 0.5f}, twoPaths},
      {{42.5f, 0.5f}, twoPaths},
      {{41.5f, 0.5f}, nullptr},
      {{51, 0}, nullptr} /* an edge has no inside */,
  };
  for (const Case& c : cases)
    EXPECT_EQ(Physics2D::OverlapPoint(c.point), c.expected) << c.point.x << ", " << c.point.y;

  EXPECT_EQ(Names(Physics2D::RaycastAll({51, 1}, {1, 0})), (Strings{"Edge"}));
  // The edge's upright part stands at x 52, one unit from the ray's origin.
  EXPECT_NEAR(Physics2D::Raycast({51, 1}, {1, 0}).distance, 1.0f, 1e-5f);
  // The centre is 0.2 above the flat part of the edge, within the radius of 0.25: an edge contains
  // no point but can still be touched.
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({51, 0.2f}, 0.25f)), (Strings{"Edge"}));
  EXPECT_EQ(Names(Physics2D::OverlapAreaAll({31.2f, 1.2f}, {31.8f, 1.8f})), Strings{}) << "inside the notch";
}

TEST_F(Queries, ClosestPointsAndColliderOverlaps) {
  BoxCollider2D* box = Box("Box", {});
  // The box ends at x 0.5; the point's y of 0.2 is within its height and stays.
  EXPECT_EQ(box->ClosestPoint({3, 0.2f}), Vector2(0.5f, 0.2f));
  EXPECT_EQ(box->ClosestPoint({0.1f, 0.1f}), Vector2(0.1f, 0.1f)) << "inside: the point itself";
  GameObject* round = GameObject::Create("Round");
  round->transform()->SetPosition({2.2f, 0, 0});
  round->AddComponent<CircleCollider2D>()->SetRadius(1.0f);
  // The circle's left side is at 2.2 - 1 = 1.2.
  EXPECT_EQ(round->GetComponent<CircleCollider2D>()->ClosestPoint({0, 0}), Vector2(1.2f, 0));

  // Between spans x 0.4 to 1.4, so it overlaps Box, which ends at 0.5, and Round, which begins at
  // 1.2. Those two do not touch each other, and Apart starts at y 1.1, above both boxes.
  BoxCollider2D* between = Box("Between", {0.9f, 0, 0}, Vector2::One(), 0, true);
  Box("Apart", {0, 1.6f, 0});
  std::vector<Collider2D*> found;
  EXPECT_EQ(box->OverlapCollider(ContactFilter2D{}, found), 1);
  EXPECT_EQ(Names(found), (Strings{"Between"})) << "the collider itself is not reported";
  EXPECT_EQ(Physics2D::OverlapCollider(between, ContactFilter2D{}, found), 2);
  EXPECT_EQ(Names(found), (Strings{"Box", "Round"}));
  between->SetEnabled(false);
  // `found` still holds two colliders from the call before, so this also checks that the list is
  // emptied when nothing is found.
  EXPECT_EQ(Physics2D::OverlapCollider(between, ContactFilter2D{}, found), 0);
  EXPECT_TRUE(found.empty());
}

TEST_F(Queries, CollidersOfABodyOutOfTheSimulationAreNotFound) {
  BoxCollider2D* box = Box("Body", {});
  auto* body = box->gameObject()->AddComponent<engine::Rigidbody2D>();
  // The child has a collider but no body of its own, so it belongs to the body on its parent.
  GameObject* child = GameObject::Create("Child", box->transform());
  child->transform()->SetLocalPosition({2, 0, 0});
  child->AddComponent<CircleCollider2D>();
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({2, 0})), (Strings{"Child"}));
  EXPECT_EQ(child->GetComponent<CircleCollider2D>()->attachedRigidbody(), body);
  // Taking the body out of the simulation hides the collider on its own object and the one on the
  // child alike.
  body->SetSimulated(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), nullptr);
}

TEST(Triangulation, ConcaveAndCrossingPaths) {
  // The area is signed: a clockwise triangle counts as negative. A matching sum thus also shows
  // that the triangles run counter-clockwise, even for a path given clockwise.
  auto area = [](const std::vector<Vector2>& path, const std::vector<int>& triangles) {
    float sum = 0.0f;
    for (size_t t = 0; t < triangles.size(); t += 3) {
      Vector2 a = path[triangles[t]], b = path[triangles[t + 1]], c = path[triangles[t + 2]];
      sum += 0.5f * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    }
    return sum;
  };
  struct Case {
    const char* what;
    std::vector<Vector2> path;
    float area;
    bool clean;
  };
  // The areas follow from the outlines: the L is a 2 by 2 square less a 1 by 1 corner, 3; the comb
  // is 5 by 2 less two 1 by 1 notches, 8. Two points enclose nothing, yet count as clean.
  const Case cases[] = {
      {"an L, counter-clockwise", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3.0f, true},
      {"the L clockwise, with a repeated point",
       {{0, 2}, {1, 2}, {1, 1}, {1, 1}, {2, 1}, {2, 0}, {0, 0}},
       3.0f,
       true},
      {"a square with a point on one side", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 4.0f, true},
      {"a comb",
       {{0, 0}, {5, 0}, {5, 2}, {4, 2}, {4, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},
       8.0f,
       true},
      {"two points", {{0, 0}, {1, 0}}, 0.0f, true},
  };
  for (const Case& c : cases) {
    // Starts as the opposite of what the cases expect, so the function must write the flag itself;
    // the crossing path below starts from true for the same reason.
    bool clean = false;
    std::vector<int> triangles = engine::detail::TriangulatePath(c.path, &clean);
    EXPECT_NEAR(area(c.path, triangles), c.area, 1e-5f) << c.what;
    EXPECT_EQ(clean, c.clean) << c.what;
  }
  bool clean = true;
  // The sides (0,0)-(2,2) and (2,0)-(0,2) cross at (1,1).
  std::vector<Vector2> bowTie = {{0, 0}, {2, 2}, {2, 0}, {0, 2}};
  engine::detail::TriangulatePath(bowTie, &clean);
  EXPECT_FALSE(clean) << "a path crossing itself is reported";
}

}  // namespace

namespace {

// Queries keep the placement of colliders whose transforms did not change; every change up the
// chain (a move, a turn, a scale, a new parent, a template overwrite) is seen by the next query.
TEST_F(Queries, EveryChangeUpTheChainIsSeenByTheNextQuery) {
  BoxCollider2D* child = Box("Child", {0, 0, 0});
  GameObject* parent = GameObject::Create("Parent");
  GameObject* other = GameObject::Create("Other");
  other->transform()->SetPosition({-20, 0, 0});
  child->transform()->SetParent(parent->transform(), false);
  // This query comes before the changes so that a placement is already kept when the first one
  // happens.
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), Strings{"Child"});

  struct Step {
    const char* what;
    std::function<void()> change;
    Vector2 nowAt;
  };
  // The changes add up. The child's local (0, 3) under a parent at (5, 0) scaled by 2 lands at (5,
  // 6); the quarter turn makes (0, 6) into (-6, 0), hence (-1, 0). Under Other the local place
  // counts from (-20, 0). The last step keeps the world position, so the collider must stay where
  // it was.
  const Step steps[] = {
      {"parent moved", [&] { parent->transform()->SetPosition({5, 0, 0}); }, {5, 0}},
      {"child moved", [&] { child->transform()->SetLocalPosition({0, 3, 0}); }, {5, 3}},
      {"parent scaled", [&] { parent->transform()->SetLocalScale({2, 2, 1}); }, {5, 6}},
      {"parent turned", [&] { parent->transform()->SetLocalEulerAngles({0, 0, 90}); }, {-1, 0}},
      {"new parent", [&] { child->transform()->SetParent(other->transform(), false); }, {-20, 3}},
      {"to the roots", [&] { child->transform()->SetParent(nullptr, true); }, {-20, 3}},
  };
  for (const Step& s : steps) {
    s.change();
    EXPECT_EQ(Names(Physics2D::OverlapPointAll(s.nowAt)), Strings{"Child"}) << s.what;
  }
}

}  // namespace

// Rect transforms: the rectangle from anchors, pivot and size delta, the corners, and how the
// anchored position and the transform's placement stay one.

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/tests/ui_fixture.h"

namespace ui_test {
namespace {

using engine::Rect;
using engine::RectTransform;

void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

void ExpectNear(Vector2 actual, Vector2 expected, const char* what = "") {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// A 400 x 200 parent rectangle, its pivot in the middle, at the world origin.
class RectTransformTest : public UiTest {
 protected:
  RectTransformTest() {
    parentObject = GameObject::Create("Parent");
    parent = parentObject->AddComponent<RectTransform>();
    parent->SetSizeDelta({400, 200});
    childObject = GameObject::Create("Child", parentObject->transform());
    child = childObject->AddComponent<RectTransform>();
  }

  GameObject* parentObject;
  RectTransform* parent;
  GameObject* childObject;
  RectTransform* child;
};

TEST_F(RectTransformTest, RectFollowsAnchorsPivotAndSizeDelta) {
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect rect;
    Vector2 localPosition;
  };
  const Case cases[] = {
      // Anchors together in the middle: the size is the size delta, placed from the centre.
      {"centred",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {100, 50},
       {10, 20},
       {-50, -25, 100, 50},
       {10, 20}},
      // Stretched over the parent: the size delta is what it adds to the parent's size.
      {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, {-190, -95, 380, 190}, {0, 0}},
      // Anchored at the parent's lower-left corner, pivot at its own lower-left corner.
      {"corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {5, 5}, {0, 0, 100, 50}, {-195, -95}},
      // Stretched across the width along the top edge, hanging down from its top.
      {"top band", {0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, -10}, {-200, -30, 400, 30}, {0, 90}},
  };
  for (const Case& c : cases) {
    child->SetAnchorMin(c.anchorMin);
    child->SetAnchorMax(c.anchorMax);
    child->SetPivot(c.pivot);
    child->SetSizeDelta(c.sizeDelta);
    child->SetAnchoredPosition(c.anchoredPosition);
    EXPECT_EQ(child->rect(), c.rect) << c.name;
    Vector3 local = child->transform()->LocalPosition();
    ExpectNear(Vector2(local.x, local.y), c.localPosition, c.name);
  }
}

TEST_F(RectTransformTest, WorldCornersRunBottomLeftTopLeftTopRightBottomRight) {
  child->SetSizeDelta({100, 50});
  child->SetAnchoredPosition({10, 20});
  parentObject->transform()->SetPosition({1000, 500, 3});
  parentObject->transform()->SetLocalScale({2, 2, 1});
  auto corners = child->GetWorldCorners();
  // Child centre at parent-local (10, 20), half size (50, 25), everything doubled by the scale.
  ExpectNear(corners[0], {1000 - 80, 500 - 10, 3}, "bottom-left");
  ExpectNear(corners[1], {1000 - 80, 500 + 90, 3}, "top-left");
  ExpectNear(corners[2], {1000 + 120, 500 + 90, 3}, "top-right");
  ExpectNear(corners[3], {1000 + 120, 500 - 10, 3}, "bottom-right");

  // A quarter turn of the parent turns the corners with it: bottom-left goes to the right.
  parentObject->transform()->SetLocalScale({1, 1, 1});
  parentObject->transform()->SetPosition({0, 0, 0});
  parentObject->transform()->SetLocalEulerAngles({0, 0, 90});
  corners = child->GetWorldCorners();
  ExpectNear(corners[0], {-(20 - 25), -40, 0}, "turned bottom-left");
  ExpectNear(corners[2], {-(20 + 25), 60, 0}, "turned top-right");
}

TEST_F(RectTransformTest, ParentResizeMovesAndStretchesChildren) {
  child->SetAnchorMin({1, 1});
  child->SetAnchorMax({1, 1});
  child->SetAnchoredPosition({-10, -10});
  GameObject* bandObject = GameObject::Create("Band", parentObject->transform());
  auto* band = bandObject->AddComponent<RectTransform>();
  band->SetAnchorMin({0, 0});
  band->SetAnchorMax({1, 0});
  band->SetSizeDelta({0, 20});
  GameObject* leafObject = GameObject::Create("Leaf", bandObject->transform());
  auto* leaf = leafObject->AddComponent<RectTransform>();
  leaf->SetAnchorMin({1, 0.5f});
  leaf->SetAnchorMax({1, 0.5f});

  parent->SetSizeDelta({800, 600});
  // The corner child keeps its anchored position and so moves to the new corner.
  ExpectNear(child->AnchoredPosition(), {-10, -10});
  Vector3 local = child->transform()->LocalPosition();
  ExpectNear(Vector2(local.x, local.y), {390, 290}, "corner child");
  // The band stretches with the width, and what is anchored to its end moves along.
  EXPECT_FLOAT_EQ(band->rect().width, 800);
  Vector3 leafWorld = leafObject->transform()->Position();
  EXPECT_NEAR(leafWorld.x, 400, 1e-3f);
  EXPECT_NEAR(leafWorld.y, -300, 1e-3f);
}

TEST_F(RectTransformTest, MovingTheTransformShowsInTheAnchoredPosition) {
  child->SetAnchorMin({0, 0});
  child->SetAnchorMax({0, 0});
  child->SetAnchoredPosition({50, 50});
  // As a tween of the local position would.
  childObject->transform()->SetLocalPosition({-100, -60, 7});
  ExpectNear(child->AnchoredPosition(), {100, 40});
  EXPECT_FLOAT_EQ(childObject->transform()->LocalPosition().z, 7);
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlacementOrTheAnchoredPosition) {
  GameObject* otherObject = GameObject::Create("Other");
  auto* other = otherObject->AddComponent<RectTransform>();
  other->SetSizeDelta({1000, 1000});
  otherObject->transform()->SetPosition({50, 0, 0});
  child->SetAnchorMin({0, 0});
  child->SetAnchorMax({0, 0});
  child->SetAnchoredPosition({20, 20});
  Vector3 world = childObject->transform()->Position();

  childObject->transform()->SetParent(otherObject->transform(), true);
  ExpectNear(childObject->transform()->Position(), world, "world kept");
  ExpectNear(child->AnchoredPosition(), {-180 - 50 + 500, -80 + 500});

  childObject->transform()->SetParent(parentObject->transform(), false);
  ExpectNear(child->AnchoredPosition(), {-180 - 50 + 500, -80 + 500});
  Vector3 local = childObject->transform()->LocalPosition();
  ExpectNear(Vector2(local.x, local.y), {-200 + 270, -100 + 420}, "placed by the kept anchored position");
}

TEST_F(RectTransformTest, AddedToAPlacedObjectItKeepsThePlacement) {
  GameObject* go = GameObject::Create("Late", parentObject->transform());
  go->transform()->SetLocalPosition({30, 40, 0});
  auto* rect = go->AddComponent<RectTransform>();
  ExpectNear(rect->AnchoredPosition(), {30, 40});
  ExpectNear(go->transform()->LocalPosition(), {30, 40, 0}, "unmoved");
}

TEST_F(RectTransformTest, CopiesKeepTheLayout) {
  child->SetAnchorMin({0, 0});
  child->SetAnchorMax({1, 0});
  child->SetPivot({0.5f, 0});
  child->SetSizeDelta({-40, 60});
  child->SetAnchoredPosition({0, 15});
  GameObject* copy = engine::Object::Instantiate(childObject, parentObject->transform());
  auto* copied = copy->GetComponent<RectTransform>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->rect(), child->rect());
  ExpectNear(copied->AnchoredPosition(), {0, 15});
  ExpectNear(copy->transform()->Position(), childObject->transform()->Position(), "same place");
}

}  // namespace
}  // namespace ui_test

namespace ui_test {
namespace {

// A button shrunk to nothing (scale 0) is under no screen point, not under every point.
TEST(RectTransformUtilityTest, ARectangleScaledToNothingContainsNoScreenPoint) {
  engine::testing::TestHost host;
  GameObject* go = GameObject::Create("Button");
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({100, 100});
  go->transform()->SetPosition({500, 500, 0});
  EXPECT_TRUE(engine::RectTransformUtility::RectangleContainsScreenPoint(rect, {520, 480}, nullptr));
  EXPECT_FALSE(engine::RectTransformUtility::RectangleContainsScreenPoint(rect, {800, 100}, nullptr));
  for (Vector3 scale : {Vector3(0, 0, 1), Vector3(0, 1, 1), Vector3(1, 0, 1)}) {
    go->transform()->SetLocalScale(scale);
    EXPECT_FALSE(engine::RectTransformUtility::RectangleContainsScreenPoint(rect, {500, 500}, nullptr));
    EXPECT_FALSE(engine::RectTransformUtility::RectangleContainsScreenPoint(rect, {800, 100}, nullptr));
  }
}

}  // namespace
}  // namespace ui_test

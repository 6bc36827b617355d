/*
 * Checks the Utilities helpers for asset loading, random draws, numbers in text, paths and curves,
 * coordinate conversion and hierarchy walks. The asset functions go through an access object
 * installed with SetAssetAccess, which is shared state outside the fixture. The fixture therefore
 * takes it out again after each test, and its host lets tests create game objects.
 */
#include "foundation/utilities.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/text_asset.h"
#include "engine/testing/test_host.h"

namespace {

using engine::Vector3;

class UtilitiesTest : public ::testing::Test {
 protected:
  // The functions installed by a test may capture its local variables by reference, and those are
  // gone once the test body ends. Installing an empty access here keeps later calls from reaching
  // them.
  ~UtilitiesTest() override { Utilities::SetAssetAccess({}); }
  engine::testing::TestHost host;
};

// With no access installed, a load gives null and an existence check gives false, so callers need
// no separate check that one is present.
TEST_F(UtilitiesTest, LoadsForwardToTheInstalledAccessAndIfExistsLoadsOnlyWhatIsThere) {
  EXPECT_EQ(Utilities::LoadByRelativePath<engine::TextAsset>("Tables/a.bytes", ""), nullptr);
  EXPECT_FALSE(Utilities::ContainsAsset<engine::TextAsset>("Tables/a.bytes"));

  engine::TextAsset asset("a", "bytes");
  std::vector<std::string> loads;
  // The access consists of a loader and an existence check. The loader records name, sub-asset and
  // requested type, which shows what each Utilities call passes on.
  Utilities::SetAssetAccess({
      [&](std::string_view name, std::string_view sub, std::type_index type) -> engine::Object* {
        loads.push_back(std::string(name) + "|" + std::string(sub) + "|" +
                        (type == typeid(engine::TextAsset) ? "text" : "other"));
        return name == "Tables/a.bytes" ? &asset : nullptr;
      },
      [](std::string_view name) { return name == "Tables/a.bytes"; },
  });
  EXPECT_EQ(Utilities::LoadByRelativePath<engine::TextAsset>("Tables/a.bytes", "part"), &asset);
  // The loader hands back the text asset whatever type is asked for, so the null here comes from
  // the type check on its result.
  EXPECT_EQ(Utilities::LoadByRelativePath<engine::GameObject>("Tables/a.bytes", ""), nullptr) << "wrong type";
  EXPECT_EQ(Utilities::LoadByRelativePathIfExists<engine::TextAsset>("Tables/b.bytes"), nullptr);
  EXPECT_EQ(Utilities::LoadByRelativePathIfExists<engine::TextAsset>("Tables/a.bytes"), &asset);
  // Three entries for four loads: "Tables/b.bytes" is missing because the existence check turned
  // it down before the loader was called.
  EXPECT_EQ(loads, (std::vector<std::string>{"Tables/a.bytes|part|text", "Tables/a.bytes||other",
                                             "Tables/a.bytes||text"}));
}

// Drawing five of five must give a permutation, so sorting the result restores the list; a
// repeated pick would show up as a duplicate. Asking for more than there is returns everything
// once.
TEST_F(UtilitiesTest, RandomSampleDrawsWithoutRepetitionAndKeepsTheList) {
  engine::Random::InitState(7);
  const std::vector<int> list{1, 2, 3, 4, 5};
  EXPECT_TRUE(Utilities::GetRandomListFromList(list, 0).empty());
  std::vector<int> shuffled = Utilities::GetRandomListFromList(list, 5);
  std::vector<int> sorted = shuffled;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, list);
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Utilities::GetRandomListFromList(list, 9).size(), 5u) << "stops when the list runs out";
}

// The arguments are read as a chance of the first in the second. One in one must succeed and zero
// in three must fail on every draw; repeating fifty times makes a slip at the range's boundary
// hard to miss.
TEST_F(UtilitiesTest, ProbabilityBounds) {
  for (int i = 0; i < 50; ++i) {
    EXPECT_TRUE(Utilities::IsRandomProbability(1, 1));
    EXPECT_FALSE(Utilities::IsRandomProbability(0, 3));
  }
}

// Digits and points are collected from the whole text, then parsed as one number:
// "Bu_P004_Hat_007" gives "004007", so 4007. A minus sign is dropped. Text that does not parse
// gives 0, as with two points, or for the integer with any point or a value too large for int.
TEST_F(UtilitiesTest, NumbersFromText) {
  struct Case {
    const char* text;
    int integer;
    double decimal;
  };
  const Case cases[] = {
      {"Bu_P004_Hat_007", 4007, 4007},
      {"a1b.c5", 0, 1.5},
      {"", 0, 0},
      {"no digits", 0, 0},
      {"1.2.3", 0, 0},
      {"-12", 12, 12},
      {"99999999999", 0, 99999999999.0},
      {".", 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utilities::GetNumberIntFromString(c.text), c.integer) << c.text;
    EXPECT_DOUBLE_EQ(Utilities::GetNumberDecimalFromString(c.text), c.decimal) << c.text;
  }
}

// Points are set every 3 units from the start. On a length of 10 they fall at 0, 3, 6 and 9, and
// the path's end is not added.
TEST_F(UtilitiesTest, LerpPathSpacesPointsAlongThePolyline) {
  std::vector<Vector3> points = Utilities::LerpPath({Vector3(0, 0, 0), Vector3(10, 0, 0)}, 3);
  ASSERT_EQ(points.size(), 4u);
  for (size_t i = 0; i < points.size(); ++i)
    EXPECT_EQ(points[i], Vector3(3.0f * static_cast<float>(i), 0, 0));
  // The carried offset continues the spacing over the corner; a zero segment is skipped.
  points = Utilities::LerpPath({Vector3(0, 0, 0), Vector3(4, 0, 0), Vector3(4, 0, 0), Vector3(4, 4, 0)}, 3);
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[1], Vector3(3, 0, 0));
  // After the point at 3, one unit of the first segment is left, so the next point lies 2 units up
  // the second: (4, 2, 0). A further one would need 9 units, and the path has 8. A single point
  // has no segment and gives an empty result.
  EXPECT_EQ(points[2], Vector3(4, 2, 0));
  EXPECT_TRUE(Utilities::LerpPath({Vector3(1, 1, 1)}, 3).empty());
}

// With true the point is expressed in the object's own space, with false in its parent's. The
// child sits at (10, 5, 0) in the world, so that point is its own origin but (0, 5, 0) under Root.
// Without a parent, or without an object, the point comes back unchanged.
TEST_F(UtilitiesTest, WorldToLocalOfTheObjectOrItsParent) {
  engine::GameObject* root = engine::GameObject::Create("Root");
  root->transform()->SetPosition(Vector3(10, 0, 0));
  engine::GameObject* child = engine::GameObject::Create("Child", root->transform());
  child->transform()->SetLocalPosition(Vector3(0, 5, 0));
  EXPECT_EQ(Utilities::World2Location(child, Vector3(10, 5, 0), true), Vector3(0, 0, 0));
  EXPECT_EQ(Utilities::World2Location(child, Vector3(10, 5, 0), false), Vector3(0, 5, 0));
  EXPECT_EQ(Utilities::World2Location(root, Vector3(1, 2, 3), false), Vector3(1, 2, 3));
  EXPECT_EQ(Utilities::World2Location(static_cast<engine::GameObject*>(nullptr), Vector3(1, 2, 3), true),
            Vector3(1, 2, 3));
}

// The starting transform is visited too, and each subtree is finished before the next sibling. A
// walk level by level would give "ABCD" instead.
TEST_F(UtilitiesTest, DoActionInChildrenWalksPreOrder) {
  engine::GameObject* a = engine::GameObject::Create("A");
  engine::GameObject* b = engine::GameObject::Create("B", a->transform());
  engine::GameObject::Create("D", b->transform());
  engine::GameObject::Create("C", a->transform());
  std::string order;
  Utilities::DoActionInChildren(a->transform(), [&](engine::Transform* t) { order += t->Name(); });
  EXPECT_EQ(order, "ABDC");
}

// At t = 0.5 the quadratic weights are 1/4, 1/2, 1/4, so y is 2 / 2 = 1. The cubic weights are
// 1/8, 3/8, 3/8, 1/8, so y is (3 * 4 + 3 * 4) / 8 = 3. At t = 1 the last point is met exactly.
TEST_F(UtilitiesTest, BezierCurves) {
  EXPECT_EQ(Utilities::Bezier2(0.5f, engine::Vector2(0, 0), engine::Vector2(1, 2), engine::Vector2(2, 0)),
            engine::Vector2(1, 1));
  EXPECT_EQ(Utilities::Bezier3(0.5f, Vector3(0, 0, 0), Vector3(0, 4, 0), Vector3(4, 4, 0), Vector3(4, 0, 0)),
            Vector3(2, 3, 0));
  EXPECT_EQ(Utilities::Bezier3(1.0f, Vector3(0, 0, 0), Vector3(0, 4, 0), Vector3(4, 4, 0), Vector3(4, 0, 0)),
            Vector3(4, 0, 0));
}

}  // namespace

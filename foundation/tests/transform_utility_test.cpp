/*
 * Builds small object trees and checks name lookups, both below a given transform and across the
 * active scene. The recursive searches go depth first, the plain ones see direct children only,
 * and the scene search tries the roots before anything deeper. Results are compared by pointer,
 * because several objects share a name on purpose. Each test creates its TestHost before its first
 * object.
 */
#include "foundation/transform_utility.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/testing/test_host.h"
#include "foundation/transform_extensions.h"

using engine::GameObject;
using engine::Transform;
using engine::testing::TestHost;
using List = std::vector<Transform*>;

namespace {

// Without a parent the object becomes a root of the active scene. Siblings keep their creation
// order, which the expected lists depend on.
Transform* Make(const char* name, Transform* parent = nullptr) {
  return (parent ? GameObject::Create(name, parent) : GameObject::Create(name))->transform();
}

}  // namespace

TEST(TransformUtility, RecursiveSearchIsDepthFirstAndPreOrder) {
  TestHost host;
  // R(A(X1), X2): the deep X under the first child is found before the shallow one.
  Transform* r = Make("R");
  Transform* a = Make("A", r);
  Transform* x1 = Make("X", a);
  Transform* x2 = Make("X", r);
  EXPECT_EQ(TransformUtility::GetChildByNameRecursively(r, "X"), x1);
  // Only direct children count here, so the X under A is passed over and the later, shallower one
  // is returned.
  EXPECT_EQ(TransformUtility::GetChildByName(r, "X"), x2);
  EXPECT_EQ(TransformUtility::GetChildrenByNameRecursively(r, "X"), (List{x1, x2}));
  EXPECT_EQ(TransformUtility::GetChildrenByName(r, "X"), (List{x2}));
  EXPECT_EQ(TransformUtility::GetChildren(r), (List{a, x2}));
  EXPECT_EQ(TransformExtensions::GetChildByNameRecursively(r, "X"), x1);
  EXPECT_EQ(TransformExtensions::GetChildrenByNameRecursively(r, "X"), (List{x1, x2}));
}

TEST(TransformUtility, CollectingSearchListsMatchesInsideMatches) {
  TestHost host;
  Transform* r = Make("R");
  Transform* x1 = Make("X", r);
  Transform* x2 = Make("X", x1);
  EXPECT_EQ(TransformUtility::GetChildrenByNameRecursively(r, "X"), (List{x1, x2}));
  // The list form does not clear its argument, so a caller that reuses a list must empty it first.
  List appended{r};
  TransformUtility::GetChildrenByNameRecursively(r, "X", appended);
  EXPECT_EQ(appended, (List{r, x1, x2})) << "the worker appends to what the list holds";
}

TEST(TransformUtility, TheStartingTransformIsNeverItsOwnMatch) {
  TestHost host;
  // The name searched for is the starting object's own and its only child is called Y, so a hit
  // could only be the start itself.
  Transform* x = Make("X");
  Make("Y", x);
  EXPECT_EQ(TransformUtility::GetChildByNameRecursively(x, "X"), nullptr);
  EXPECT_TRUE(TransformUtility::GetChildrenByNameRecursively(x, "X").empty());
}

TEST(TransformUtility, NamesMatchWholeAndCaseSensitivelyWithoutPaths) {
  TestHost host;
  Transform* r = Make("R");
  Transform* a = Make("A", r);
  Make("B", a);
  // One object with a slash in its name, next to a real A that has a child B. Getting this one
  // back shows that the slash is not read as a path separator.
  Transform* slash = Make("A/B", r);
  Make("hand", r);
  EXPECT_EQ(TransformUtility::GetChildByNameRecursively(r, "A/B"), slash);
  // "Hand" differs from "hand" only in case and "han" is just a prefix of it; neither is a match.
  EXPECT_EQ(TransformUtility::GetChildByNameRecursively(r, "Hand"), nullptr);
  EXPECT_EQ(TransformUtility::GetChildByName(r, "han"), nullptr);
  EXPECT_EQ(TransformUtility::Find("A/B"), slash);
}

TEST(TransformUtility, SceneSearchPrefersAnyRootOverADeeperMatch) {
  TestHost host;
  Transform* first = Make("First");
  // This Target lies under the first root. A search that finished one root's tree before looking
  // at the next would return it instead of the root created afterwards.
  Transform* deep = Make("Target", Make("Mid", first));
  Transform* root = Make("Target");
  Transform* other = Make("Other");
  Transform* onlyDeep = Make("Leaf", other);
  EXPECT_EQ(TransformUtility::Find("Target"), root);
  EXPECT_EQ(TransformUtility::Find("Leaf"), onlyDeep);
  EXPECT_EQ(TransformUtility::Find("Missing"), nullptr);
  EXPECT_EQ(TransformUtility::FindRoot("Target"), root);
  // Leaf exists, but only below Other, and FindRoot does not descend.
  EXPECT_EQ(TransformUtility::FindRoot("Leaf"), nullptr);
  EXPECT_EQ(TransformUtility::FindRoots(), (List{first, root, other}));
  (void)deep;
}

TEST(TransformUtility, SceneSearchLooksOnlyAtTheActiveScene) {
  TestHost host;
  Transform* here = Make("Here");
  engine::Scene extra = engine::SceneManager::CreateScene("Extra");
  // New objects go into the active scene, so the switch has to come before There is created; Here
  // stays behind in the previous scene.
  ASSERT_TRUE(engine::SceneManager::SetActiveScene(extra));
  Transform* there = Make("There");
  EXPECT_EQ(TransformUtility::Find("Here"), nullptr);
  EXPECT_EQ(TransformUtility::Find("There"), there);
  EXPECT_EQ(TransformUtility::FindRoots(), (List{there}));
  (void)here;
}

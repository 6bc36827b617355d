/*
 * Checks how RangeSegmentTree places a value among ascending keys, and how it splits them into
 * child nodes. A value equal to a key yields that key alone, one between two keys yields both
 * neighbours, and one outside the range yields false. The result pointers start uninitialised, so
 * the tests also rely on FindRange setting them on a miss.
 */
#include <gtest/gtest.h>

#include "effects/foldcloth/range_segment_tree.h"

namespace {

using OSTREL::PointCache::RangeSegmentTree;

struct Key {
  float at;
  // Three-way order seen from the element: positive when it lies above the key, and 0 only on
  // exact float equality.
  int CompareTo(float key) const { return at > key ? 1 : at == key ? 0 : -1; }
};
using Tree = RangeSegmentTree<Key, float>;

TEST(RangeSegmentTreeTest, ThreeKeysPlaceEveryKeyBetweenThem) {
  Tree tree({{0}, {0.5f}, {1}});
  struct Case {
    float key;
    bool found;
    float exact, min, max;  // -1: none
  };
  // For 0.25 there is no exact key and the bounds are 0 and 0.5. The marker -1 cannot be mistaken
  // for a result, as no element is negative.
  const Case cases[] = {{0, true, 0, -1, -1},      {0.25f, true, -1, 0, 0.5f}, {0.5f, true, 0.5f, -1, -1},
                        {0.75f, true, -1, 0.5f, 1}, {1, true, 1, -1, -1},       {-0.1f, false, -1, -1, -1},
                        {1.2f, false, -1, -1, -1}};
  const auto value = [](const Key* k) { return k ? k->at : -1.0f; };
  for (const Case& c : cases) {
    const Key *exact, *min, *max;
    EXPECT_EQ(tree.FindRange(c.key, exact, min, max), c.found) << c.key;
    EXPECT_EQ(value(exact), c.exact) << c.key;
    EXPECT_EQ(value(min), c.min) << c.key;
    EXPECT_EQ(value(max), c.max) << c.key;
  }
  // 0.5 is shared by both leaves; the left one answers, as its upper bound.
  const Key *exact, *min, *max;
  tree.FindRange(0.5f, exact, min, max);
  EXPECT_EQ(exact, tree.root->leftNode->max);
}

TEST(RangeSegmentTreeTest, FiveElementsSplitAtTheMiddleOne) {
  Tree tree({{0}, {1}, {2}, {3}, {4}});
  // The middle element, 2, belongs to both halves, 0..2 and 2..4, so no gap is left between them.
  const Tree::Node& root = *tree.root;
  ASSERT_TRUE(root.leftNode && root.rightNode);
  EXPECT_FALSE(root.middleNode);
  EXPECT_EQ(root.leftNode->min->at, 0);
  EXPECT_EQ(root.leftNode->max->at, 2);
  EXPECT_EQ(root.rightNode->min->at, 2);
  EXPECT_EQ(root.rightNode->max->at, 4);
  EXPECT_EQ(root.leftNode->leftNode->max->at, 1);
  EXPECT_EQ(root.rightNode->rightNode->min->at, 3);
  // Four elements get a middle child.
  Tree four({{0}, {1}, {2}, {3}});
  ASSERT_TRUE(four.root->middleNode);
  EXPECT_EQ(four.root->middleNode->min->at, 1);
  const Key *exact, *min, *max;
  // 1.5 lies between the two central elements, the stretch where the middle child begins.
  ASSERT_TRUE(four.FindRange(1.5f, exact, min, max));
  EXPECT_EQ(min->at, 1);
}

// Settled: a tree of fewer than two elements has a root without bounds and places nothing.
TEST(RangeSegmentTreeTest, FewerThanTwoElementsFindNothing) {
  // The second case searches for the value of its only element, and even that is not found.
  for (std::vector<Key> elements : {std::vector<Key>{}, std::vector<Key>{{0.5f}}}) {
    Tree tree(elements);
    const Key *exact, *min, *max;
    EXPECT_FALSE(tree.FindRange(0.5f, exact, min, max)) << elements.size();
    EXPECT_EQ(exact, nullptr);
    EXPECT_EQ(min, nullptr);
  }
}

}  // namespace

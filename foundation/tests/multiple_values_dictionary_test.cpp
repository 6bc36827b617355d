/*
 * Exercises a map that links keys and values both ways: a key lists its values, a value lists its
 * keys, and the argument's type picks the side. Each change must keep both lists in step, and an
 * entry whose list becomes empty disappears. Add throws when key and value are both known already,
 * which also limits what Set can do.
 */
#include "foundation/multiple_values_dictionary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Record {
  std::string id;
};
using RecordPtr = std::shared_ptr<Record>;
using Map = MultipleValuesDictionary<std::string, int>;
using Keys = std::vector<std::string>;
using Values = std::vector<int>;

// Checks the message as well as the type. FAIL leaves only this helper, so the calling test goes
// on.
void ExpectAlreadyExists(Map& map, const std::string& k, int v) {
  try {
    map.Add(k, v);
    FAIL() << "expected Already Exists";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Already Exists");
  }
}

TEST(MultipleValuesDictionary, NewMapIsEmpty) {
  Map map;
  EXPECT_EQ(map.Count(), 0);
  EXPECT_TRUE(map.Keys().empty());
  EXPECT_EQ(map.Get(std::string("a")), nullptr);
  EXPECT_EQ(map.Get(1), nullptr);
  // Starts from a non-null pointer that is never followed, to show that a failed lookup overwrites
  // it with null.
  const Values* list = reinterpret_cast<const Values*>(1);
  EXPECT_FALSE(map.TryGetValue(std::string("a"), list));
  EXPECT_EQ(list, nullptr);
}

TEST(MultipleValuesDictionary, AddLinksBothSides) {
  Map map;
  map.Add("a", 1);
  map.Add("b", 1);  // a known value under a new key
  map.Add("a", 2);  // a new value under a known key
  EXPECT_EQ(*map.Get(1), (Keys{"a", "b"}));
  EXPECT_EQ(*map.Get(std::string("a")), (Values{1, 2}));
  EXPECT_EQ(*map.Get(2), (Keys{"a"}));
  EXPECT_EQ(map.Keys(), (Keys{"a", "b"}));
  // Count gives the number of keys: three pairs are stored, but only "a" and "b" are keys.
  EXPECT_EQ(map.Count(), 2);
}

TEST(MultipleValuesDictionary, AlreadyExistsLeavesTheMapUnchanged) {
  Map map;
  map.Add("a", 1);
  map.Add("b", 2);
  // The pair a-2 was never linked, yet it is refused because "a" and 2 each exist already.
  ExpectAlreadyExists(map, "a", 2);  // a known value under a known key
  ExpectAlreadyExists(map, "a", 1);  // the same pair again
  EXPECT_EQ(*map.Get(std::string("a")), (Values{1}));
  EXPECT_EQ(*map.Get(2), (Keys{"b"}));
  EXPECT_EQ(map.Count(), 2);
}

TEST(MultipleValuesDictionary, RemovalCleansTheOtherSide) {
  Map map;
  map.Add("a", 1);
  map.Add("b", 1);
  map.Remove(std::string("a"));
  EXPECT_EQ(map.Get(std::string("a")), nullptr);
  // Value 1 survives because "b" still refers to it; only "a" leaves its list.
  EXPECT_EQ(*map.Get(1), (Keys{"b"}));
  EXPECT_EQ(map.Count(), 1);
  EXPECT_EQ(map.Keys(), (Keys{"b"}));

  Map single;
  single.Add("a", 1);
  single.Remove(1);
  EXPECT_EQ(single.Count(), 0);  // a's only value is gone, so a is gone too
  EXPECT_EQ(single.Get(1), nullptr);
  // Removing an unknown key or value does nothing and does not throw.
  single.Remove(std::string("missing"));
  single.Remove(7);
}

TEST(MultipleValuesDictionary, SettersReplaceOneSide) {
  Map map;
  map.Add("a", 1);
  map.Add("b", 9);
  map.Set(std::string("a"), Values{2, 3});
  EXPECT_EQ(*map.Get(std::string("a")), (Values{2, 3}));
  // Value 1 had no key but "a", so replacing a's list removes it altogether.
  EXPECT_EQ(map.Get(1), nullptr);
  // An empty list removes the key itself, leaving only "b" to be counted.
  map.Set(std::string("a"), Values{});
  EXPECT_EQ(map.Get(std::string("a")), nullptr);
  EXPECT_EQ(map.Count(), 1);

  map.Set(9, Keys{"c", "d"});
  EXPECT_EQ(*map.Get(9), (Keys{"c", "d"}));
  // Value 9 was all that "b" had, so "b" goes when 9 is given new keys.
  EXPECT_EQ(map.Get(std::string("b")), nullptr);

  // A failure part-way keeps what was done before it.
  map.Add("e", 5);
  // The old link to 9 is dropped and 4 is added, which makes "c" a known key. Then 5, already
  // known through "e", is refused, so "c" ends with 4 alone.
  EXPECT_THROW(map.Set(std::string("c"), Values{4, 5}), std::logic_error);
  EXPECT_EQ(*map.Get(std::string("c")), (Values{4}));
}

TEST(MultipleValuesDictionary, ClearAllowsOldPairsAgain) {
  Map map;
  map.Add("a", 1);
  map.Clear();
  EXPECT_EQ(map.Count(), 0);
  EXPECT_EQ(map.Get(1), nullptr);
  // This would throw if Clear had left "a" and 1 behind on their sides.
  map.Add("a", 1);
  EXPECT_EQ(*map.Get(1), (Keys{"a"}));
}

TEST(MultipleValuesDictionary, PointerValuesRejectNone) {
  MultipleValuesDictionary<std::string, RecordPtr> map;
  auto pet = std::make_shared<Record>(Record{"pet"});
  map.Add("Pet", pet);
  EXPECT_EQ(*map.Get(pet), (Keys{"Pet"}));
  EXPECT_EQ(map.Get(RecordPtr{}), nullptr);
  // An empty pointer is only refused by calls that change the map; Get simply finds nothing. The
  // type differs from the plain logic_error thrown for existing pairs.
  EXPECT_THROW(map.Add("Pet", RecordPtr{}), std::invalid_argument);
  EXPECT_THROW(map.Remove(RecordPtr{}), std::invalid_argument);
  EXPECT_EQ(map.Get(std::string("Pet"))->size(), 1u);
}

}  // namespace

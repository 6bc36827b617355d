/*
 * Exercises the MyCollections helpers on small literal inputs: emptiness checks, random picks,
 * searches, comparisons, copies and in-place edits. The fixture reseeds two generators before each
 * test, so the random tests draw the same numbers on each run whatever ran before them. Those
 * tests then check either exact results or counts within a tolerance. Helpers that report bad
 * input through the log are run under a LogCapture, because their return value alone does not tell
 * a refused call from an ordinary answer.
 */
#include "foundation/my_collections.h"

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"

namespace {

class MyCollectionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // ShuffleKeepsTheElementsAndReturnsTheSameList seeds EngineRandom with this same number again
    // to replay its first shuffle, so the two values have to change together.
    EngineRandom().Seed(12345);
    MyCommonConstants::SystemRandom().Seed(67890);
  }
};

TEST_F(MyCollectionsTest, EmptinessCoversAbsentEmptyAndTexts) {
  std::vector<int> empty;
  std::vector<int> one{1};
  // The absent collection is a typed null pointer, so these calls reach the overload that takes a
  // pointer; the other cases pass the collection itself.
  const std::vector<int>* absent = nullptr;
  std::list<int> sequence{3};
  EXPECT_TRUE(MyCollections::IsNullOrEmpty(empty));
  EXPECT_TRUE(MyCollections::IsNullOrEmpty(absent));
  EXPECT_FALSE(MyCollections::IsNullOrEmpty(one));
  EXPECT_FALSE(MyCollections::IsNullOrEmpty(sequence));
  EXPECT_TRUE(MyCollections::IsNullOrEmpty(std::string()));
  EXPECT_TRUE(MyCollections::IsNullOrEmpty(""));
  EXPECT_FALSE(MyCollections::IsNullOrEmpty("Contents/a.png"));
  // The cast gives the null a text type, so it is treated as a missing string and not as a missing
  // collection.
  EXPECT_TRUE(MyCollections::IsNullOrEmpty(static_cast<const char*>(nullptr)));
  EXPECT_FALSE(MyCollections::NotNullOrEmpty(absent));
  EXPECT_TRUE(MyCollections::NotNullOrEmpty(one));
}

TEST_F(MyCollectionsTest, GetRandomPicksEveryElementAndFailsOnEmpty) {
  std::vector<std::string> single{"only"};
  // With one element the only valid index is 0, so ten draws give an index past the end several
  // chances to show.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(MyCollections::GetRandom(single), "only");
  std::vector<int> list{1, 2, 3};
  std::list<int> sequence{1, 2, 3};
  std::set<int> seenList, seenSequence;
  // With even odds, a given value is missed by all 200 draws with probability (2/3)^200, about
  // 1e-35. The list variant matters because a std::list has no index access and has to be walked
  // to the chosen element.
  for (int i = 0; i < 200; ++i) {
    seenList.insert(MyCollections::GetRandom(list));
    seenSequence.insert(MyCollections::GetRandom(sequence));
  }
  EXPECT_EQ(seenList, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(seenSequence, (std::set<int>{1, 2, 3}));
  EXPECT_THROW(MyCollections::GetRandom(std::vector<int>{}), std::out_of_range);
}

TEST_F(MyCollectionsTest, ShuffleKeepsTheElementsAndReturnsTheSameList) {
  std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
  // This has to be the first draw after SetUp. The replay below starts from the freshly seeded
  // state, so an earlier draw here would give the two shuffles different numbers.
  std::vector<int>& result = MyCollections::Shuffle(list);
  // Comparing addresses proves that the reference names the argument itself; equal contents would
  // also pass for a copy.
  EXPECT_EQ(&result, &list);
  // Sorting a copy leaves the shuffled order in list, which the replay is compared with
  // afterwards.
  std::vector<int> sorted = list;
  std::ranges::sort(sorted);
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  // The same seed gives the same order.
  EngineRandom().Seed(12345);
  std::vector<int> again{1, 2, 3, 4, 5, 6, 7, 8};
  MyCollections::Shuffle(again);
  EXPECT_EQ(again, list);
  std::vector<int> one{9};
  MyCollections::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{9});
}

TEST_F(MyCollectionsTest, ExclusiveSampleKeepsListOrderAndChecksTheCount) {
  std::vector<int> list{10, 20, 30, 40, 50};
  // Taking all five elements leaves a single possible answer, because a sample keeps the order of
  // its source.
  EXPECT_EQ(MyCollections::ExclusiveSample(list, 5), list);
  EXPECT_TRUE(MyCollections::ExclusiveSample(list, 0).empty());
  // A try block is used because the message is checked as well as the type. FAIL ends the test if
  // nothing is thrown.
  try {
    MyCollections::ExclusiveSample(list, 6);
    FAIL() << "expected an error";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Cannot sample more elements than what the source collection contains");
  }
  // A negative count is reported with a different exception type from a count that is too large,
  // so callers can tell the two apart.
  EXPECT_THROW(MyCollections::ExclusiveSample(list, -1), std::overflow_error);
  std::map<int, int> hits;
  for (int i = 0; i < 2000; ++i) {
    std::vector<int> s = MyCollections::ExclusiveSample(list, 2);
    // This has to be an ASSERT: the next line reads s[0] and s[1], which would be out of bounds in
    // a shorter sample.
    ASSERT_EQ(s.size(), 2u);
    EXPECT_LT(s[0], s[1]);  // list order
    for (int v : s) ++hits[v];
  }
  // The expected count is 2000 * 2 / 5 = 800. The standard deviation is about 22, so a tolerance
  // of 120 leaves more than five of them on either side while still catching a biased sampler.
  for (int v : list) EXPECT_NEAR(hits[v], 800, 120) << v;  // each element is in 2 of 5 samples
}

TEST_F(MyCollectionsTest, WeightedPickHonoursTheWeights) {
  // Weights of zero or less give no chance of being picked, so index 2 is the only possible
  // answer. Had -3 been added to the total, the sum would be -1 and not 2.
  std::vector<double> zeroAndNegative{0, -3, 2};
  for (int i = 0; i < 50; ++i)
    EXPECT_EQ(MyCollections::GetWeightedRandomIndex(zeroAndNegative, [](double w) { return w; }), 2);
  std::vector<double> zeros{0, 0};
  // Without a positive weight there is nothing to pick. The index form can say so with -1, while
  // GetWeightedRandom has no element to return and throws.
  EXPECT_EQ(MyCollections::GetWeightedRandomIndex(zeros, [](double w) { return w; }), -1);
  EXPECT_EQ(MyCollections::GetWeightedRandomIndex(std::vector<double>{}, [](double w) { return w; }), -1);
  EXPECT_THROW(MyCollections::GetWeightedRandom(zeros, [](double w) { return w; }), std::out_of_range);

  struct Item {
    std::string name;
    double weight;
  };
  std::list<Item> items{{"rare", 1}, {"common", 3}};
  int common = 0;
  for (int i = 0; i < 4000; ++i)
    if (MyCollections::GetWeightedRandom(items, [](const Item& it) { return it.weight; }).name == "common") ++common;
  // Weight 3 out of a total of 4 gives 4000 * 3 / 4 = 3000 expected picks. The standard deviation
  // is about 27, so 150 is more than five of them.
  EXPECT_NEAR(common, 3000, 150);
}

TEST_F(MyCollectionsTest, SearchesScanInTheirDirection) {
  std::vector<int> list{5, 6, 5, 7};
  // The value 5 sits at indexes 0 and 2, so the two directions must give different answers.
  EXPECT_EQ(MyCollections::FirstIndex(list, [](int v) { return v == 5; }), 0);
  EXPECT_EQ(MyCollections::LastIndex(list, [](int v) { return v == 5; }), 2);
  int calls = 0;
  // The predicate counts its calls and rejects each element, so four calls show that a failed
  // search looks at each element once.
  EXPECT_EQ(MyCollections::FirstIndex(list, [&calls](int) { return ++calls, false; }), -1);
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(MyCollections::IndexOfItem(list, 7), 3);
  EXPECT_EQ(MyCollections::IndexOfItem(list, 8), -1);
  engine::LogCapture log;
  // A null source gives the same -1 as a value that is not found; only the log entry tells them
  // apart.
  EXPECT_EQ(MyCollections::IndexOfItem(static_cast<const std::vector<int>*>(nullptr), 1), -1);
  EXPECT_TRUE(log.Contains("IndexOfItem Caused: source collection is null"));
}

TEST_F(MyCollectionsTest, NextIndexInCircleWraps) {
  std::vector<int> five{0, 1, 2, 3, 4};
  struct Case {
    int desired, index;
  };
  // Negative positions count back from the end. For -6 the C++ remainder by 5 is -1, and adding
  // the length gives 4; using the remainder alone would yield a negative index.
  for (const Case& c : {Case{7, 2}, Case{-1, 4}, Case{-6, 4}, Case{5, 0}, Case{3, 3}})
    EXPECT_EQ(MyCollections::NextIndexInCircle(five, c.desired), c.index) << c.desired;
  EXPECT_EQ(MyCollections::NextIndexInCircle(std::vector<int>{1}, 9), 0);
  engine::LogCapture log;
  EXPECT_EQ(MyCollections::NextIndexInCircle(std::vector<int>{}, 1), -1);
  EXPECT_TRUE(log.Contains("NextIndexInCircle Caused: source array is null or empty"));
}

TEST_F(MyCollectionsTest, MaxAndMinByLetTheLaterTieWin) {
  struct Item {
    int key;
    int id;
  };
  // The largest key 5 belongs to ids 2 and 3, and the smallest key 1 in the other list to ids 1
  // and 3. Expecting id 3 both times means that an equal key replaces the current best.
  std::vector<Item> max{{3, 1}, {5, 2}, {5, 3}};
  std::vector<Item> min{{1, 1}, {4, 2}, {1, 3}};
  EXPECT_EQ(MyCollections::MaxBy(max, &Item::key).id, 3);
  EXPECT_EQ(MyCollections::MinBy(min, &Item::key).id, 3);
  engine::LogCapture log;
  // With no element to choose, the result is the default value of the element type, 0 here and an
  // empty string below, along with a log entry instead of an exception.
  EXPECT_EQ(MyCollections::MaxBy(std::vector<int>{}, [](int v) { return v; }), 0);
  EXPECT_EQ(MyCollections::MinBy(static_cast<const std::vector<std::string>*>(nullptr), [](const std::string& s) {
              return s.size();
            }),
            "");
  EXPECT_TRUE(log.Contains("MaxBy Caused: source collection is null or empty"));
  EXPECT_TRUE(log.Contains("MinBy Caused: source collection is null or empty"));
}

TEST_F(MyCollectionsTest, ContentsMatchComparesLengthAndMembership) {
  using V = std::vector<int>;
  const V* absent = nullptr;
  V empty;
  EXPECT_TRUE(MyCollections::ContentsMatch(empty, empty));
  // Null and empty count as the same contents.
  EXPECT_TRUE(MyCollections::ContentsMatch(&empty, absent));
  EXPECT_FALSE(MyCollections::ContentsMatch(V{1}, empty));
  EXPECT_TRUE(MyCollections::ContentsMatch(V{1, 2}, V{2, 1}));
  // Both sides have length 3 and the same distinct values, so they match although 1 and 2 occur a
  // different number of times. Repeats are not counted; the next case fails on length alone.
  EXPECT_TRUE(MyCollections::ContentsMatch(V{1, 1, 2}, V{1, 2, 2}));
  EXPECT_FALSE(MyCollections::ContentsMatch(V{1, 2}, V{1, 2, 2}));
  EXPECT_FALSE(MyCollections::ContentsMatch(V{1, 3}, V{1, 2}));

  std::map<std::string, int> dict{{"a", 1}, {"b", 2}};
  std::map<std::string, int> emptyDict;
  EXPECT_TRUE(MyCollections::ContentsMatchKeys(dict, std::vector<std::string>{"b", "a"}));
  EXPECT_FALSE(MyCollections::ContentsMatchKeys(dict, std::vector<std::string>{"a"}));
  EXPECT_TRUE(MyCollections::ContentsMatchKeys(emptyDict, std::vector<std::string>{}));
  EXPECT_FALSE(MyCollections::ContentsMatchKeys(emptyDict, std::vector<std::string>{"a"}));
  EXPECT_TRUE(MyCollections::ContentsMatchValues(dict, V{2, 1}));
  // The lengths agree here, so the mismatch has to come from 3 not being among the values.
  EXPECT_FALSE(MyCollections::ContentsMatchValues(dict, V{2, 3}));
}

TEST_F(MyCollectionsTest, ArrayCopiesLeaveTheArgumentAlone) {
  const std::vector<int> three{1, 2, 3};
  // An index equal to the length is valid for inserting and appends. The new slot holds the
  // default value, 0 for int.
  EXPECT_EQ(MyCollections::InsertAt(three, 3), (std::vector<int>{1, 2, 3, 0}));
  EXPECT_EQ(MyCollections::InsertAt(three, 0), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(MyCollections::RemoveAt(three, 1), (std::vector<int>{1, 3}));
  engine::LogCapture log;
  // The limits differ by one: index 3 is already out of range for removing from three elements,
  // while inserting refuses only from 4 on. A refused call returns an unchanged copy.
  EXPECT_EQ(MyCollections::RemoveAt(three, 3), three);
  EXPECT_TRUE(log.Contains("Index exceeds array length. Array is not modified"));
  EXPECT_EQ(MyCollections::InsertAt(three, 4), three);
  EXPECT_EQ(MyCollections::RemoveAt(three, -1), three);
  EXPECT_TRUE(log.Contains("Index is less than zero. Array is not modified"));
  // One error for each refused call: RemoveAt at 3, InsertAt at 4 and RemoveAt at -1.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
  EXPECT_EQ(three, (std::vector<int>{1, 2, 3}));
}

TEST_F(MyCollectionsTest, InPlaceEditsAndFilling) {
  std::vector<std::string> list{"a", "b", "c"};
  EXPECT_EQ(&MyCollections::SwapInPlace(list, 0, 2), &list);
  EXPECT_EQ(list, (std::vector<std::string>{"c", "b", "a"}));
  EXPECT_THROW(MyCollections::SwapInPlace(list, 0, 3), std::out_of_range);
  // The failed swap must leave the list as it was, so both indexes have to be checked before an
  // element is moved.
  EXPECT_EQ(list, (std::vector<std::string>{"c", "b", "a"}));
  // FillBy writes into existing slots, so the vector gets its length first; the function then
  // receives the indexes 0 to 3.
  std::vector<int> squares(4);
  MyCollections::FillBy(squares, [](int i) { return i * i; });
  EXPECT_EQ(squares, (std::vector<int>{0, 1, 4, 9}));
}

TEST_F(MyCollectionsTest, GetOrAddCallsTheFactoryOnlyForNewKeys) {
  std::unordered_map<std::string, int> map{{"a", 1}};
  EXPECT_EQ(MyCollections::GetOrAdd(map, std::string("a"), 5), 1);
  EXPECT_EQ(MyCollections::GetOrAdd(map, std::string("b"), 5), 5);
  int calls = 0;
  // The call counter shows whether the factory ran, which the returned number alone could not
  // prove.
  auto factory = [&calls](const std::string& key) { return ++calls, static_cast<int>(key.size()); };
  EXPECT_EQ(MyCollections::GetOrAdd(map, std::string("a"), factory), 1);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(MyCollections::GetOrAdd(map, std::string("long"), factory), 4);
  EXPECT_EQ(calls, 1);
  // Arguments after the factory are handed to it behind the key, so "xy" gives 2 + 10 = 12.
  EXPECT_EQ(MyCollections::GetOrAdd(
                map, std::string("xy"), [](const std::string& key, const int& extra) { return static_cast<int>(key.size()) + extra; },
                10),
            12);
  // The keys are a, b, long and xy; looking up a known key added nothing.
  EXPECT_EQ(map.size(), 4u);
}

TEST_F(MyCollectionsTest, ForEachVisitsInOrderAndReturnsTheSequence) {
  std::vector<int> list{4, 5, 6};
  std::vector<std::pair<int, int>> seen;
  auto& same = MyCollections::ForEach(list, [&seen](int v, int i) { seen.emplace_back(v, i); });
  EXPECT_EQ(&same, &list);
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{4, 0}, {5, 1}, {6, 2}}));
  int sum = 0;
  // This callback takes no index and returns a value, which ForEach has to accept and ignore.
  MyCollections::ForEach(list, [&sum](int v) { return sum += v; });
  EXPECT_EQ(sum, 15);
  auto single = MyCollections::SingleToEnumerable(std::string("x"));
  EXPECT_EQ(std::vector<std::string>(single.begin(), single.end()), std::vector<std::string>{"x"});
}

}  // namespace

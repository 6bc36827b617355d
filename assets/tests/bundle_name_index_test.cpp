/*
 * Checks an index from bundle names to manifest records that finds by name and iterates in order
 * of entry. The parameterised tests run on 1000 names, once entered singly and once through
 * EnterAll, and expect the same result from both. The plain tests cover empty, reserved and
 * repeated names.
 */
#include "assets/bundle_name_index.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "assets/group_manifest.h"

using OSTREL::Addressable::BundleNameIndex;
using OSTREL::Addressable::GroupManifest;

namespace {

// Enough names to grow the table several times past its first size: entered one by one without a
// reserve (false), or all at once as a manifest enters its records (true).
class BundleNameIndexTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    // Both vectors get their full size before anything is entered, because the index stores the
    // addresses of records and a later reallocation would leave them dangling.
    names_.resize(1000);
    records_.resize(names_.size());
    for (size_t i = 0; i < records_.size(); ++i) {
      names_[i] = "bundle" + std::to_string(i) + "_assets";
      records_[i].name = names_[i];
      if (!GetParam()) index_[records_[i].name] = &records_[i];
    }
    if (GetParam()) index_.EnterAll(records_);
  }
  std::vector<std::string> names_;
  std::vector<GroupManifest> records_;
  BundleNameIndex index_;
};

INSTANTIATE_TEST_SUITE_P(OneByOneAndAllAtOnce, BundleNameIndexTest, ::testing::Bool());

TEST_P(BundleNameIndexTest, FindsEveryNameAfterGrowingAndKeepsTheOrderOfEntry) {
  ASSERT_EQ(index_.size(), records_.size());
  for (const GroupManifest& m : records_) {
    ASSERT_TRUE(index_.contains(m.name)) << m.name;
    EXPECT_EQ(index_.at(m.name), &m);
    EXPECT_EQ(index_.find(m.name)->first, m.name);
  }
  size_t i = 0;
  // Iteration has to follow the records one for one, even after the table has grown.
  for (const auto& [name, record] : index_) EXPECT_EQ(record, &records_[i++]) << name;
}

TEST_P(BundleNameIndexTest, ALaterRecordOfANameReplacesTheEarlierInItsPlace) {
  GroupManifest later;
  index_["bundle7_assets"] = &later;
  EXPECT_EQ(index_.size(), records_.size());
  EXPECT_EQ(index_.at("bundle7_assets"), &later);
  // bundle7 was entered eighth, so it sits at position 7 and stays there with its new record.
  EXPECT_EQ(index_.begin()[7].second, &later);
}

TEST_P(BundleNameIndexTest, UnknownNamesAreNotFound) {
  // Near misses: an empty name, a bare prefix, one past the last number 999, a trailing space and
  // a different case.
  for (std::string_view name : {"", "bundle", "bundle1000_assets", "bundle1_assets ", "Bundle1_assets"}) {
    EXPECT_FALSE(index_.contains(name)) << name;
    EXPECT_EQ(index_.find(name), index_.end()) << name;
    EXPECT_THROW(index_.at(name), std::out_of_range) << name;
  }
}

TEST(BundleNameIndex, EmptyAndReservedIndexes) {
  BundleNameIndex index;
  EXPECT_TRUE(index.empty());
  EXPECT_FALSE(index.contains("a"));
  EXPECT_EQ(index.begin(), index.end());

  GroupManifest a;
  index.reserve(3);
  index[""] = &a;  // an empty name is a name like any other
  EXPECT_TRUE(index.contains(""));
  EXPECT_EQ(index.at(""), &a);
  index["b"];  // entered as none, as a map's operator[] does
  EXPECT_EQ(index.size(), 2u);
  EXPECT_EQ(index.at("b"), nullptr);
}

TEST(BundleNameIndex, EnteredAllAtOnceALaterRecordOfANameWinsAndFewerRecordsThanTheLookAheadWork) {
  // Record 2 repeats the name of record 0, so three records give two entries: "a" first, now
  // pointing to record 2, then "b".
  std::vector<GroupManifest> records(3);
  records[0].name = "a";
  records[1].name = "b";
  records[2].name = "a";
  BundleNameIndex index;
  index.EnterAll(records);
  EXPECT_EQ(index.size(), 2u);
  EXPECT_EQ(index.at("a"), &records[2]);
  EXPECT_EQ(index.begin()->first, "a") << "a name keeps the place of its first entry";
  EXPECT_EQ(index.at("b"), &records[1]);
  // Entering no records leaves the earlier entries in place.
  index.EnterAll({});
  EXPECT_EQ(index.size(), 2u);
}

}  // namespace

/*
 * Checks the packed form of a sandbox record, its edits, comparisons and copies. Records are built
 * in object form with an id, packed, changed through PackedRecord and then read by unpacking or
 * through the view.
 */
#include "state/packed_record.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

using namespace Sandbox;

namespace {

// The id is composed last, from the fields set above it: path "cup" and number 0 give
// "cup_P102_0". Packing fails without an id.
SandboxObjectDataT Named(const std::string& path, int number) {
  SandboxObjectDataT r;
  r.Path = path;
  r.BirthPlace = "P102";
  r.Number = number;
  Extensions::UpdateObjectId(&r);
  return r;
}

}  // namespace

TEST(PackedRecordTest, ChangesMakeANewBufferAndLeaveTheOldOne) {
  PackedRecord packed = PackedRecord::ToPacked(Named("cup", 0));
  ASSERT_TRUE(packed);
  PackedRecord before = packed;
  packed.SlotObjectsAdd("spoon_P102_0");
  packed.SlotObjectsAdd("fork_P102_0");
  packed.SlotObjectsAdd("spoon_P102_0");
  // Removes one occurrence, the first: spoon, fork, spoon becomes fork, spoon.
  packed.SlotObjectsRemove("spoon_P102_0");
  EXPECT_EQ(*packed.UnPack()->SlotObjects, (std::vector<std::string>{"fork_P102_0", "spoon_P102_0"}));
  EXPECT_TRUE(packed.SlotObjectsContains("fork_P102_0"));
  EXPECT_FALSE(before.SlotObjectsContains("fork_P102_0"));
  // NotEqualsWith is not the negation of EqualsWith: for this pair both are true.
  EXPECT_TRUE(packed.NotEqualsWith(before));
  EXPECT_FALSE(packed.NotEqualsWith(packed));
  EXPECT_TRUE(packed.EqualsWith(before)) << "held ids are not compared";
}

TEST(PackedRecordTest, EntriesAndCopiesGoThroughTheObjectForm) {
  PackedRecord packed = PackedRecord::ToPacked(Named("cup", 0));
  packed.UpdateExtraData("cup_level", 3);
  ExtraValue value;
  ASSERT_TRUE(packed.GetExtraData("cup_level", value));
  EXPECT_EQ(std::get<int32_t>(value), 3);

  SandboxObjectDataT source = Named("cup", 0);
  source.Variety = "Cup";
  source.CurrentPlace = "P103";
  PackedRecord empty;
  EXPECT_FALSE(empty.GetExtraData("cup_level", value));
  // Copying into an empty record gives it a packed form.
  empty.CopyFrom(source, true);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty.View()->current_place()->str(), "P103");
  EXPECT_TRUE(empty.IsSameID(packed));
  EXPECT_FALSE(empty.EqualsWith(packed)) << "variety and place differ";
  EXPECT_FALSE(PackedRecord::ToPacked(Named("cup", 1)).IsSameID(packed));
}

TEST(PackedRecordTest, ARecordWithoutIdHasNoPackedForm) {
  engine::LogCapture log;
  EXPECT_FALSE(PackedRecord::ToPacked(SandboxObjectDataT{}));
  EXPECT_TRUE(log.Contains("FlatBuffers: field 4 must be set"));
  // A null vector reads as zero instead of being dereferenced.
  EXPECT_EQ(ToVector2(nullptr).x, 0.0f);
}

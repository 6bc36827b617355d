/*
 * Feeds small JSON sources to DesignerSaveBuilder::Build and checks the save file that comes out.
 * Good sources go through BuiltRecords, which builds the bytes for page P102 and decodes them with
 * the save format's own reader, so the first two tests check what a reader of the file gets, not
 * the builder's internals. The last test calls Build directly, because there the empty result and
 * the logged file name are what matter.
 */
#include "tools/designer_save_builder.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "state/sandbox_save_format.h"

namespace {

// The records of P102's file built from `source`; empty when it does not build or decode.
std::vector<Sandbox::SandboxObjectDataPtr> BuiltRecords(const char* source) {
  const std::optional<std::string> bytes = DesignerSaveBuilder::Build("P102", source, "P102.json");
  if (!bytes) return {};
  Sandbox::RootDataPtr root = Sandbox::RootDataT::DeserializeFromBinary(*bytes);
  // Exactly one object list is expected for the one page built. A failure returns no records, so
  // the callers' size assertion stops the test before it indexes into them.
  if (!root || !root->SandboxObjectDataList || root->SandboxObjectDataList->size() != 1) return {};
  // Copies the list out, since root goes out of scope on return.
  return *root->SandboxObjectDataList->front()->SandboxObjects;
}

TEST(DesignerSaveBuilderTest, RecordsBecomeTheScenePlacedObjectsOfThePage) {
  const std::vector<Sandbox::SandboxObjectDataPtr> records = BuiltRecords(R"({"objects": [
      {"Path": "Toys/Ball.prefab", "Number": 2, "Variety": "Toy", "LocalPosition": {"X": 1.5, "Y": -0.5},
       "BelongSlot": {"ObjId": "Toys/Box.prefab_P102_0", "SlotId": "Inside"}},
      {"Path": "Scene/Elevator", "Number": -1, "Variety": "Elevator", "Subvariety": "Market"}]})");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1]->Subvariety, "Market") << "an elevator's twin is found by its subvariety";
  const Sandbox::SandboxObjectDataT& ball = *records[0];
  EXPECT_FALSE(ball.Subvariety);
  // The id joins path, page and number: "Toys/Ball.prefab", "P102" and 2. BelongSlot refers to a
  // holder by an id of this form.
  EXPECT_EQ(ball.ObjectId, "Toys/Ball.prefab_P102_2");
  EXPECT_EQ(ball.BirthPlace, "P102");
  EXPECT_EQ(ball.CurrentPlace, "P102");
  // The source gives no CreatedType, so this is the default.
  EXPECT_EQ(ball.CreatedType, Sandbox::CreatedType::Scene);
  EXPECT_TRUE(ball.Serializable);
  ASSERT_TRUE(ball.LocalPosition);
  EXPECT_FLOAT_EQ(ball.LocalPosition->X, 1.5f);
  ASSERT_TRUE(ball.BelongSlotInfo);
  EXPECT_EQ(ball.BelongSlotInfo->ObjId, "Toys/Box.prefab_P102_0");
  EXPECT_EQ(ball.BelongSlotInfo->SlotId, "Inside");
  EXPECT_EQ(DesignerSaveBuilder::ContentPath("P102"), "ObjectSerializeDatas/ProjectObjectSerializeDatas_P102.bytes");
}

// Toys in a list: made from their templates, brought back by the list in their order; the
// holder, in the same file, lists them in its slot objects.
TEST(DesignerSaveBuilderTest, ListedToysNameTheirListAndTheHolderListsThem) {
  const std::vector<Sandbox::SandboxObjectDataPtr> records = BuiltRecords(R"({"objects": [
      {"Path": "Scene/Box", "Number": -1},
      {"Path": "Toys/Ball.prefab", "Number": -1, "CreatedType": "Preset", "ListPriority": 0.5,
       "Deserializable": false, "BelongSlot": {"ObjId": "Scene/Box_P102_-1", "SlotId": "List",
       "BehaviourType": "Sandbox.SandboxBehaviourScrollList"}},
      {"Path": "Toys/Bear.prefab", "Number": -1, "CreatedType": "Preset", "ListPriority": 1,
       "BelongSlot": {"ObjId": "Scene/Box_P102_-1", "SlotId": "List"}},
      {"Path": "Toys/Sled.prefab", "Number": -1, "BelongSlot": {"ObjId": "Elsewhere_P102_-1", "SlotId": "List"}}]})");
  ASSERT_EQ(records.size(), 4u);
  const Sandbox::SandboxObjectDataT& box = *records[0];
  EXPECT_EQ(box.CreatedType, Sandbox::CreatedType::Scene);
  ASSERT_TRUE(box.SlotObjects);
  // The sled is missing here because its BelongSlot names a holder that is not in this source.
  // That is no error: all four records are still built.
  EXPECT_EQ(*box.SlotObjects, (std::vector<std::string>{"Toys/Ball.prefab_P102_-1", "Toys/Bear.prefab_P102_-1"}));
  const Sandbox::SandboxObjectDataT& ball = *records[1];
  EXPECT_EQ(ball.CreatedType, Sandbox::CreatedType::Preset);
  EXPECT_DOUBLE_EQ(ball.ListPriority, 0.5);
  EXPECT_FALSE(ball.Deserializable);
  EXPECT_EQ(ball.BelongSlotInfo->BehaviourType, "Sandbox.SandboxBehaviourScrollList");
  // The bear leaves Deserializable out, which means true; only the ball turns it off.
  EXPECT_TRUE(records[2]->Deserializable);
  EXPECT_FALSE(records[2]->BelongSlotInfo->BehaviourType);
}

TEST(DesignerSaveBuilderTest, MalformedSourcesAreRefusedNamingTheFile) {
  // From the fourth entry on, each source has one fault in an otherwise plain record: no Path, a
  // Number in quotes, a LocalPosition without Y, a BelongSlot without SlotId, and so on.
  const char* bad[] = {
      "not json", R"([])", R"({"objects": {}})", R"({"objects": [{"Number": 0}]})",
      R"({"objects": [{"Path": "A.prefab", "Number": "0"}]})",
      R"({"objects": [{"Path": "A.prefab", "Number": 0, "LocalPosition": {"X": 1}}]})",
      R"({"objects": [{"Path": "A.prefab", "Number": 0, "BelongSlot": {"ObjId": "B"}}]})",
      R"({"objects": [{"Path": "A.prefab", "Number": 0, "CreatedType": "Placed"}]})",
      R"({"objects": [{"Path": "A.prefab", "Number": 0, "ListPriority": "first"}]})",
      R"({"objects": [{"Path": "A.prefab", "Number": 0, "Deserializable": 0}]})",
      R"({"objects": [{"Path": "A.prefab", "Number": 0, "BelongSlot": {"ObjId": "B", "SlotId": "S", "BehaviourType": 6}}]})",
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    // A new capture for each source, so a message logged for an earlier one cannot satisfy the
    // check below.
    engine::LogCapture log;
    EXPECT_FALSE(DesignerSaveBuilder::Build("P102", text, "P102.json"));
    EXPECT_TRUE(log.Contains("P102.json"));
  }
}

}  // namespace

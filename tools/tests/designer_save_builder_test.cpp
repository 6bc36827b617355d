#include "tools/designer_save_builder.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "state/sandbox_save_format.h"

namespace {

TEST(DesignerSaveBuilderTest, RecordsBecomeTheScenePlacedObjectsOfThePage) {
  const std::optional<std::string> bytes = DesignerSaveBuilder::Build("P102", R"({"objects": [
      {"Path": "Toys/Ball.prefab", "Number": 2, "Variety": "Toy", "LocalPosition": {"X": 1.5, "Y": -0.5},
       "BelongSlot": {"ObjId": "Toys/Box.prefab_P102_0", "SlotId": "Inside"}}]})", "P102.json");
  ASSERT_TRUE(bytes);
  Sandbox::RootDataPtr root = Sandbox::RootDataT::DeserializeFromBinary(*bytes);
  ASSERT_TRUE(root && root->SandboxObjectDataList && root->SandboxObjectDataList->size() == 1);
  const auto& records = *root->SandboxObjectDataList->front()->SandboxObjects;
  ASSERT_EQ(records.size(), 1u);
  const Sandbox::SandboxObjectDataT& ball = *records[0];
  EXPECT_EQ(ball.ObjectId, "Toys/Ball.prefab_P102_2");
  EXPECT_EQ(ball.BirthPlace, "P102");
  EXPECT_EQ(ball.CurrentPlace, "P102");
  EXPECT_EQ(ball.CreatedType, Sandbox::CreatedType::Scene);
  EXPECT_TRUE(ball.Serializable);
  ASSERT_TRUE(ball.LocalPosition);
  EXPECT_FLOAT_EQ(ball.LocalPosition->X, 1.5f);
  ASSERT_TRUE(ball.BelongSlotInfo);
  EXPECT_EQ(ball.BelongSlotInfo->ObjId, "Toys/Box.prefab_P102_0");
  EXPECT_EQ(ball.BelongSlotInfo->SlotId, "Inside");
  EXPECT_EQ(DesignerSaveBuilder::ContentPath("P102"), "ObjectSerializeDatas/ProjectObjectSerializeDatas_P102.bytes");
}

TEST(DesignerSaveBuilderTest, MalformedSourcesAreRefusedNamingTheFile) {
  const char* bad[] = {
      "not json", R"([])", R"({"objects": {}})", R"({"objects": [{"Number": 0}]})",
      R"({"objects": [{"Path": "A.prefab", "Number": "0"}]})",
      R"({"objects": [{"Path": "A.prefab", "Number": 0, "LocalPosition": {"X": 1}}]})",
      R"({"objects": [{"Path": "A.prefab", "Number": 0, "BelongSlot": {"ObjId": "B"}}]})",
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    engine::LogCapture log;
    EXPECT_FALSE(DesignerSaveBuilder::Build("P102", text, "P102.json"));
    EXPECT_TRUE(log.Contains("P102.json"));
  }
}

}  // namespace

// The committed scarf toy is what the drawing program makes, and its skeleton reads with the
// stand and the six-piece scarf hanging from the hook as one chain.

#include "tools/content_scarf_toy.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/file_io.h"
#include "engine/core/json_fields.h"
#include "engine/core/log.h"
#include "engine/core/scriptable_object.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/testing/test_host.h"
#include "tools/tests/committed_files.h"

namespace {

const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

TEST(ContentScarfToyTest, TheCommittedFilesAreWhatTheDrawingProgramMakes) {
  ExpectCommittedFiles(kContent, ContentScarfToy::Files());
}

TEST(ContentScarfToyTest, TheScarfHangsFromTheHookAsAChainOfSixBones) {
  engine::testing::TestHost host;
  engine::LogCapture quiet;  // the page's picture is served by the content build, not here
  auto* asset = engine::ScriptableObject::CreateInstance<engine::SkeletonDataAsset>();
  for (const auto& [path, bytes] : ContentScarfToy::Files())
    if (path == ContentScarfToy::kSkeletonPath) engine::OverwriteFromJson(engine::Json::parse(bytes), *asset);
  std::shared_ptr<const engine::SkeletonData> data = asset->GetSkeletonData();
  ASSERT_TRUE(data);
  engine::Skeleton skeleton(data);
  skeleton.UpdateWorldTransform();
  const engine::Bone* hook = skeleton.FindBone("hook");
  ASSERT_NE(hook, nullptr);
  const engine::Bone* above = hook;
  const float piece = ContentScarfToy::kPiece / ContentScarfToy::kPixelsPerUnit;
  for (int i = 1; i <= 6; ++i) {
    const engine::Bone* bone = skeleton.FindBone("scarf" + std::to_string(i));
    ASSERT_NE(bone, nullptr) << i;
    EXPECT_EQ(bone->parent(), above) << i;
    EXPECT_NEAR(bone->worldX, hook->worldX, 1e-4f) << "straight down at rest";
    EXPECT_NEAR(bone->worldY, hook->worldY - piece * static_cast<float>(i - 1), 1e-4f) << i;
    EXPECT_NE(skeleton.FindSlot("piece" + std::to_string(i)), nullptr);
    above = bone;
  }
  EXPECT_GT(above->worldY - piece, 0.0f) << "the scarf's end hangs above the ground";
  ASSERT_NE(data->FindAnimation("aniIdle"), nullptr);
}

}  // namespace

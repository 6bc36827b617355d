// The committed hop toy is what the drawing program makes, and its skeleton reads with the bunny,
// the smiling bunny and the three animations the toy plays.

#include "tools/content_hop_toy.h"

#include <gtest/gtest.h>

#include "engine/core/file_io.h"
#include "engine/core/json_fields.h"
#include "engine/core/log.h"
#include "engine/core/scriptable_object.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/testing/test_host.h"
#include "tools/tests/committed_files.h"

namespace {

const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

TEST(ContentHopToyTest, TheCommittedFilesAreWhatTheDrawingProgramMakes) {
  ExpectCommittedFiles(kContent, ContentHopToy::Files());
}

TEST(ContentHopToyTest, TheSkeletonHasTheBunnysPicturesAndAnimations) {
  engine::testing::TestHost host;
  engine::LogCapture quiet;  // the page's picture is served by the content build, not here
  auto* asset = engine::ScriptableObject::CreateInstance<engine::SkeletonDataAsset>();
  for (const auto& [path, bytes] : ContentHopToy::Files())
    if (path == ContentHopToy::kSkeletonPath) engine::OverwriteFromJson(engine::Json::parse(bytes), *asset);
  std::shared_ptr<const engine::SkeletonData> data = asset->GetSkeletonData();
  ASSERT_TRUE(data);
  for (const char* name : {"aniJump", "aniIdle", "aniIdle2"}) EXPECT_NE(data->FindAnimation(name), nullptr) << name;
  EXPECT_FLOAT_EQ(data->FindAnimation("aniJump")->duration, 0.6f);
  ASSERT_EQ(asset->GetAtlases().size(), 1u);
}

}  // namespace

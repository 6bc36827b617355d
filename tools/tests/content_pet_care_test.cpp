// The committed pet-care corner is what the drawing program makes, and the shaker's skeleton has
// the shaking animation its toy plays.

#include "tools/content_pet_care.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/json_fields.h"
#include "engine/core/log.h"
#include "engine/core/scriptable_object.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/testing/test_host.h"
#include "tools/tests/committed_files.h"

namespace {

const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

TEST(ContentPetCareTest, TheCommittedFilesAreWhatTheDrawingProgramMakes) {
  ExpectCommittedFiles(kContent, ContentPetCare::Files());
}

TEST(ContentPetCareTest, TheShakerSkeletonShakesItsSeat) {
  engine::testing::TestHost host;
  engine::LogCapture quiet;  // the page's picture is served by the content build, not here
  auto* asset = engine::ScriptableObject::CreateInstance<engine::SkeletonDataAsset>();
  for (const auto& [path, bytes] : ContentPetCare::Files())
    if (path.ends_with("P006Shaker_SkeletonData.asset")) engine::OverwriteFromJson(engine::Json::parse(bytes), *asset);
  std::shared_ptr<const engine::SkeletonData> data = asset->GetSkeletonData();
  ASSERT_TRUE(data);
  ASSERT_NE(data->FindAnimation("aniShake"), nullptr);
  EXPECT_GT(data->FindAnimation("aniShake")->duration, 0.0f);
}

}  // namespace

// The committed farm content is what the drawing program makes, and its plants' skeletons read
// with the four growth animations and a slot for each fruit of the plant.

#include "tools/content_farm.h"

#include <gtest/gtest.h>

#include "engine/core/json_fields.h"
#include "engine/core/log.h"
#include "engine/core/scriptable_object.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/testing/test_host.h"
#include "tools/tests/committed_files.h"

namespace {

const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

TEST(ContentFarmTest, TheCommittedFilesAreWhatTheDrawingProgramMakes) { ExpectCommittedFiles(kContent, ContentFarm::Files()); }

TEST(ContentFarmTest, ThePlantsGrowThroughFourStagesAndHangThreeFruit) {
  engine::testing::TestHost host;
  engine::LogCapture quiet;  // the pages' pictures are served by the content build, not here
  for (int seed : ContentFarm::kSeeds) {
    auto* asset = engine::ScriptableObject::CreateInstance<engine::SkeletonDataAsset>();
    const std::string path = "Spines/P103Plant/Seed_" + std::to_string(seed) + "_SkeletonData.asset";
    for (const auto& [file, bytes] : ContentFarm::Files())
      if (file == path) engine::OverwriteFromJson(engine::Json::parse(bytes), *asset);
    std::shared_ptr<const engine::SkeletonData> data = asset->GetSkeletonData();
    ASSERT_TRUE(data) << seed;
    for (const char* name : {"aniIdle001", "aniIdle002", "aniIdle003", "aniIdle004"})
      EXPECT_NE(data->FindAnimation(name), nullptr) << seed << " " << name;
    for (const char letter : {'a', 'b', 'c'})
      EXPECT_NE(data->FindSlot(std::string("fruit_") + (seed < 10 ? "0" : "") + std::to_string(seed) + "_" + letter), nullptr)
          << seed << letter;
  }
}

}  // namespace

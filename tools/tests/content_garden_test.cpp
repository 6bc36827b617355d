// The committed garden corner is what the drawing program makes, its seagull's skeleton has the
// tap's animation, and the snow village's designer save holds the garden's records in its stretch.

#include "tools/content_garden.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/json_fields.h"
#include "engine/core/log.h"
#include "engine/core/scriptable_object.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/testing/test_host.h"
#include "tools/tests/committed_files.h"

namespace {

const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

TEST(ContentGardenTest, TheCommittedFilesAreWhatTheDrawingProgramMakes) {
  ExpectCommittedFiles(kContent, ContentGarden::Files());
}

TEST(ContentGardenTest, TheSeagullSkeletonFlapsOnItsTap) {
  engine::testing::TestHost host;
  engine::LogCapture quiet;  // the page's picture is served by the content build, not here
  auto* asset = engine::ScriptableObject::CreateInstance<engine::SkeletonDataAsset>();
  for (const auto& [path, bytes] : ContentGarden::Files())
    if (path.ends_with("P004Seagull_SkeletonData.asset")) engine::OverwriteFromJson(engine::Json::parse(bytes), *asset);
  std::shared_ptr<const engine::SkeletonData> data = asset->GetSkeletonData();
  ASSERT_TRUE(data);
  ASSERT_NE(data->FindAnimation("aniClick"), nullptr);
  EXPECT_GT(data->FindAnimation("aniClick")->duration, 0.0f);
}

TEST(ContentGardenTest, TheVillagesSaveHoldsTheGardensRecordsInItsStretch) {
  std::ifstream in(kContent / "ObjectSerializeDatas/P102.json");
  const nlohmann::json save = nlohmann::json::parse(in);
  for (const nlohmann::json& record : ContentGarden::Records()) {
    // The same record, its place read as the game reads it (in single precision).
    auto same = [&record](const nlohmann::json& saved) {
      nlohmann::json a = saved, b = record;
      if (a.contains("LocalPosition") != b.contains("LocalPosition")) return false;
      if (a.contains("LocalPosition")) {
        for (const char* axis : {"X", "Y"})
          if (a["LocalPosition"][axis].get<float>() != b["LocalPosition"][axis].get<float>()) return false;
        a.erase("LocalPosition");
        b.erase("LocalPosition");
      }
      return a == b;
    };
    bool found = false;
    for (const nlohmann::json& saved : save["objects"]) found = found || same(saved);
    EXPECT_TRUE(found) << record.dump();
    if (record.contains("LocalPosition")) {
      EXPECT_GE(record["LocalPosition"]["X"].get<float>(), ContentGarden::kLeft);
      EXPECT_LE(record["LocalPosition"]["X"].get<float>(), ContentGarden::kRight);
    }
  }
}

}  // namespace

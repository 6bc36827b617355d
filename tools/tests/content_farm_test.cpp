// The committed farm content is what the drawing program makes; its plants' skeletons read with the
// four growth animations and a slot for each fruit of the plant, the gopher's and the scarecrow's
// with the animations their toys play; and the toys that answer a tap bind their slot's click.

#include "tools/content_farm.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

#include "engine/core/json_fields.h"
#include "engine/core/log.h"
#include "engine/core/scriptable_object.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/testing/test_host.h"
#include "tools/tests/committed_files.h"

namespace {

const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

TEST(ContentFarmTest, TheCommittedFilesAreWhatTheDrawingProgramMakes) { ExpectCommittedFiles(kContent, ContentFarm::Files()); }

// The document the drawing program makes at the content path; null when it makes none.
engine::Json FileOf(const std::string& path) {
  for (const auto& [file, bytes] : ContentFarm::Files())
    if (file == path) return engine::Json::parse(bytes);
  return nullptr;
}

std::shared_ptr<const engine::SkeletonData> SkeletonOf(const std::string& path) {
  auto* asset = engine::ScriptableObject::CreateInstance<engine::SkeletonDataAsset>();
  const engine::Json document = FileOf(path);
  if (document.is_null()) return nullptr;
  engine::OverwriteFromJson(document, *asset);
  return asset->GetSkeletonData();
}

TEST(ContentFarmTest, ThePlantsGrowThroughFourStagesAndHangThreeFruit) {
  engine::testing::TestHost host;
  engine::LogCapture quiet;  // the pages' pictures are served by the content build, not here
  for (int seed : ContentFarm::kSeeds) {
    std::shared_ptr<const engine::SkeletonData> data =
        SkeletonOf("Spines/P103Plant/Seed_" + std::to_string(seed) + "_SkeletonData.asset");
    ASSERT_TRUE(data) << seed;
    for (const char* name : {"aniIdle001", "aniIdle002", "aniIdle003", "aniIdle004"})
      EXPECT_NE(data->FindAnimation(name), nullptr) << seed << " " << name;
    for (const char letter : {'a', 'b', 'c'})
      EXPECT_NE(data->FindSlot(std::string("fruit_") + (seed < 10 ? "0" : "") + std::to_string(seed) + "_" + letter), nullptr)
          << seed << letter;
  }
}

TEST(ContentFarmTest, TheGopherAndTheScarecrowSkeletonsHoldTheAnimationsTheirToysPlay) {
  engine::testing::TestHost host;
  engine::LogCapture quiet;
  const std::pair<const char*, std::vector<const char*>> cases[] = {
      {"Spines/P103Gopher/Gopher_SkeletonData.asset", {"aniAppear", "aniIdle", "aniClick", "aniDisappear"}},
      {"Spines/P103Scarecrow/Scarecrow_SkeletonData.asset", {"aniClick"}}};
  for (const auto& [path, animations] : cases) {
    std::shared_ptr<const engine::SkeletonData> data = SkeletonOf(path);
    ASSERT_TRUE(data) << path;
    for (const char* name : animations) EXPECT_NE(data->FindAnimation(name), nullptr) << path << " " << name;
  }
}

// A slot's click is read from "_onClick" only: a binding under any other key is silently dropped
// and the toy never hears its tap.
TEST(ContentFarmTest, TheToysThatAnswerATapBindTheirSlotsClick) {
  std::set<std::pair<std::string, std::string>> bound;
  std::vector<std::string> misnamed;
  std::function<void(const engine::Json&)> walk = [&](const engine::Json& node) {
    if (node.is_object()) {
      const auto type = node.find("type");
      if (type != node.end() && *type == "SandboxSlot" && node.contains("fields")) {
        const engine::Json& fields = node["fields"];
        for (const auto& [key, value] : fields.items())
          if (key != "_onClick" && value.is_object() && value.contains("persistentCalls")) misnamed.push_back(key);
        if (fields.contains("_onClick"))
          for (const engine::Json& call : fields["_onClick"]["persistentCalls"])
            bound.insert({call.value("target", ""), call.value("methodName", "")});
      }
      for (const auto& [key, value] : node.items()) walk(value);
    } else if (node.is_array()) {
      for (const engine::Json& item : node) walk(item);
    }
  };
  walk(FileOf(ContentFarm::kScenePath));
  walk(FileOf("Contents/P103Planting/Prefabs/P103_Gopher.prefab"));
  EXPECT_TRUE(misnamed.empty()) << "bound under \"" << (misnamed.empty() ? "" : misnamed.front()) << "\"";
  for (const std::pair<std::string, std::string>& binding :
       {std::pair<std::string, std::string>{"AnchorWorld/Obj_P103_Pot", "OnClick"}, {"AnchorWorld/Obj_P103_Scarecrow", "OnClicked"},
        {"", "OnClicked"}})
    EXPECT_TRUE(bound.count(binding)) << binding.first << " " << binding.second;
}

}  // namespace

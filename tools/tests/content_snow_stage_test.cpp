// The toys of the snow village's stage as the drawing program makes them: the committed files are
// its output, the shelf's first page keeps its old slots, each face painting's picture names its sprite as the worn painting looks it up, and
// the yeti's idle and roar states carry its behaviour.

#include "tools/content_snow_stage.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/json_fields.h"
#include "tools/tests/committed_files.h"

namespace {

const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

std::map<std::string, std::string> FilesByPath() {
  std::map<std::string, std::string> files;
  for (auto& [path, bytes] : ContentSnowStage::Files()) files[path] = bytes;
  return files;
}

TEST(ContentSnowStageTest, TheCommittedFilesAreWhatTheDrawingProgramMakes) {
  ExpectCommittedFiles(kContent, ContentSnowStage::Files());
}

// A worn face painting shows the sprite of its picture named as the painting's object.
TEST(ContentSnowStageTest, EachFacePaintingOfTheDiscHasItsTemplateAndAPictureNamingItsSprite) {
  const std::map<std::string, std::string> files = FilesByPath();
  const std::vector<std::string> paths = ContentSnowStage::FacePaintingPaths();
  ASSERT_EQ(paths.size(), 2u);
  for (const std::string& path : paths) {
    ASSERT_TRUE(files.count(path)) << path;
    const engine::Json painting = engine::Json::parse(files.at(path));
    EXPECT_EQ(painting["components"][0]["fields"]["_variety"], "FacePainting");
    const std::string dyn = path.substr(0, path.size() - std::string(".prefab").size()) + ".dyn";
    ASSERT_TRUE(files.count(dyn)) << dyn;
    EXPECT_EQ(engine::Json::parse(files.at(dyn))["spriteInfos"][0]["name"], painting["name"]) << dyn;
  }
  const engine::Json disc = engine::Json::parse(files.at(ContentSnowStage::kDiscPath));
  EXPECT_EQ(disc["components"][2]["fields"]["facePaintingPaths"], engine::Json(paths));
}

// The shelf's first page keeps its two slots where the main demo and the folded suit put things.
TEST(ContentSnowStageTest, TheShelfsFirstPageHoldsItsOldSlotsAndTheSecondItsBigContainer) {
  const std::map<std::string, std::string> files = FilesByPath();
  auto slots = [&](const char* path) {
    std::map<std::string, float> at;
    const engine::Json page = engine::Json::parse(files.at(path));
    for (const engine::Json& child : page["children"])
      if (child["name"] != "Label") at[child["name"]] = child["transform"]["localPosition"]["y"];
    return at;
  };
  EXPECT_EQ(slots(ContentSnowStage::kShelfPagePaths[0]), (std::map<std::string, float>{{"Slot_001", 0.2f}, {"Slot_002", -0.5f}}));
  EXPECT_EQ(slots(ContentSnowStage::kShelfPagePaths[1]).count("Big_container"), 1u);
}

TEST(ContentSnowStageTest, TheYetiWaitsInItsIdleStateAndRoarsInItsClickState) {
  const engine::Json states = engine::Json::parse(FilesByPath().at(ContentSnowStage::kYetiAnimatorPath))["layers"][0]["states"];
  std::map<std::string, bool> watched;
  for (const engine::Json& s : states) watched[s["name"]] = s.contains("behaviours") && s["behaviours"][0]["type"] == "YetiAnimatorBehaviour";
  EXPECT_TRUE(watched["aniIdle01"]);
  EXPECT_TRUE(watched["aniClick01"]);
  EXPECT_FALSE(watched["aniRandom01"]);
}

}  // namespace

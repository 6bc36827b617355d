// The committed hair salon is what the drawing program makes: a one-screen page of its own whose
// scene runs as page P154 and whose designer save lists the room's ground.

#include "tools/content_salon.h"

#include <gtest/gtest.h>

#include "tools/tests/committed_files.h"

namespace {

const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

nlohmann::json FileOf(const std::string& wanted) {
  for (const auto& [path, bytes] : ContentSalon::AllFiles())
    if (path == wanted) return nlohmann::json::parse(bytes);
  return {};
}

TEST(ContentSalonTest, TheCommittedFilesAreWhatTheDrawingProgramMakes) { ExpectCommittedFiles(kContent, ContentSalon::AllFiles()); }

TEST(ContentSalonTest, TheSceneRunsAsTheSalonPageOnOneScreenWithItsGround) {
  const nlohmann::json scene = FileOf(ContentSalon::kScenePath);
  ASSERT_FALSE(scene.is_null());
  bool page = false, ground = false;
  for (const nlohmann::json& root : scene["roots"]) {
    if (root["name"] == "SandboxScene") page = root["components"][0]["fields"]["_currentScene"] == 154;
    if (root["name"] != "Game") continue;
    for (const nlohmann::json& child : root["children"])
      if (child["name"] == "AnchorWorld")
        for (const nlohmann::json& toy : child["children"])
          if (toy["name"] == ContentSalon::kGroundName) ground = true;
  }
  EXPECT_TRUE(page);
  EXPECT_TRUE(ground);
  const nlohmann::json save = FileOf(ContentSalon::kDesignerSavePath);
  ASSERT_FALSE(save["objects"].empty());
  EXPECT_EQ(save["objects"][0]["Path"], std::string(ContentSalon::kScenePath) + "/" + ContentSalon::kGroundName);
  EXPECT_EQ(ContentSalon::SceneId(ContentSalon::kGroundName), std::string(ContentSalon::kScenePath) + "/Ground_P154_001_P154_-1");
}

}  // namespace

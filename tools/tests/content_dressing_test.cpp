// The committed dressing pictures are what the drawing program makes, each with its packed-picture
// document naming one sprite like its file.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "config/hidden_slots_template.h"
#include "dolls/cloth_deployer.h"
#include "dolls/cloth_manager.h"
#include "engine/core/file_io.h"
#include "engine/core/ref_json.h"
#include "tools/content_dressing.h"
#include "tools/tests/built_game_content.h"

namespace {

const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

TEST(ContentDressingTest, TheCommittedDressingFilesAreWhatTheDrawingProgramMakes) {
  int documents = 0;
  for (const auto& [path, bytes] : ContentDressing::Files()) {
    std::optional<std::string> committed = engine::ReadFile(kContent / path);
    ASSERT_TRUE(committed) << path << " is missing: run draw_content_pictures";
    EXPECT_TRUE(*committed == bytes) << path << " is out of date: run draw_content_pictures";
    if (!path.ends_with(".dyn")) continue;
    ++documents;
    const nlohmann::json doc = nlohmann::json::parse(bytes);
    const std::string stem = path.substr(path.rfind('/') + 1, path.size() - path.rfind('/') - 5);
    EXPECT_EQ(doc["spriteInfos"][0]["name"], stem) << path;
    EXPECT_EQ(doc["texture"], path.substr(0, path.size() - 4) + ".png") << path;
    EXPECT_GT(doc["width"].get<int>(), 0) << path;
  }
  EXPECT_GT(documents, 40);
}

// The forms of the dressing that only some dolls show, as the deployers name their pictures: each
// suit's legs sitting and as a mermaid (whose rows the mermaid table has), the special hair 85/2
// and hair 96 with its locks. Each is in the built content and loads with its texture.
TEST(ContentDressingTest, TheSittingMermaidAndSpecialHairFormsLoadFromTheBuiltContent) {
  const std::filesystem::path data = std::filesystem::path(MOSSFOLD_SCREENSHOT_DIR) / "content_dressing_data";
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
  BuiltGameContent content;
  ASSERT_TRUE(content.Build(kContent, data));
  const nlohmann::json hidden =
      nlohmann::json::parse(engine::ReadFile(kContent / "ConfigTables/HiddenSlotsTemplateByte.json").value_or("[]"));
  auto mermaidRow = [&](const std::string& key) {
    for (const nlohmann::json& row : hidden)
      if (row["key"] == key) return row["IsMermaid"].get<bool>();
    return false;
  };
  std::vector<std::string> paths;
  for (int suit : {1, 2, 12}) {
    for (const char* leg : {"legL", "legR"}) {
      EXPECT_TRUE(mermaidRow(HiddenSlotsTemplate::Key(leg, suit))) << leg << " of suit " << suit;
      for (const char* form : {"sit_", "fish_", "fish_sit_"}) paths.push_back(ClothDeployer::DressPath(leg, suit, form));
    }
  }
  const std::string root = ClothManager::partsRoot;
  for (int style : {85, 96})
    for (const char* slot : {"faH", "faD"}) paths.push_back(ClothDeployer::PartPath("hair/", slot, style));
  for (const char* slot : {"fasH", "fasD"}) paths.push_back(root + "hair/sp/" + slot + "/cloth085_002_" + slot + ".dyn");
  paths.push_back(root + "hair/cloth096_001_fasDQ.dyn");
  for (const std::string& path : paths) {
    auto* picture = dynamic_cast<QVLibraryUnityDynamicTexture::DynamicTexture*>(
        content.LoadAsset(path, typeid(QVLibraryUnityDynamicTexture::DynamicTexture)));
    ASSERT_NE(picture, nullptr) << path;
    EXPECT_NE(picture->texture.Get(), nullptr) << path << " finds its texture";
    const std::string stem = path.substr(path.rfind('/') + 1, path.size() - path.rfind('/') - 5);
    EXPECT_NE(picture->GetSpriteInfo(stem), nullptr) << path;
  }
}

}  // namespace

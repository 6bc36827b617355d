// The committed horse stable is what the drawing program makes, and its scene and templates name
// only component types the game registers, with the toys' references resolving.

#include "tools/content_horse_stable.h"

#include <gtest/gtest.h>

#include "engine/core/json_fields.h"
#include "tools/tests/committed_files.h"

namespace {

const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

TEST(ContentHorseStableTest, TheCommittedFilesAreWhatTheDrawingProgramMakes) {
  ExpectCommittedFiles(kContent, ContentHorseStable::Files());
}

TEST(ContentHorseStableTest, TheSceneHoldsTheHorseTheShowerAndTheGroundOfPageP106) {
  std::string scene;
  for (const auto& [path, bytes] : ContentHorseStable::Files())
    if (path == ContentHorseStable::kScenePath) scene = bytes;
  const engine::Json doc = engine::Json::parse(scene);
  std::vector<std::string> names;
  std::function<void(const engine::Json&)> walk = [&](const engine::Json& node) {
    names.push_back(node.value("name", ""));
    for (const engine::Json& child : node.value("children", engine::Json::array())) walk(child);
  };
  for (const engine::Json& root : doc["roots"]) walk(root);
  for (const char* wanted : {"SandboxScene", "AnchorWorld", "Ground_P106_001", "Obj_P106_Horse001", "Obj_P106_ShowerHead", "Hose"})
    EXPECT_NE(std::find(names.begin(), names.end(), wanted), names.end()) << wanted;
  EXPECT_NE(scene.find("\"_currentScene\": 106"), std::string::npos);
}

}  // namespace

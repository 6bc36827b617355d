// The committed cloth workshop is what the drawing program makes; the board's pictures are the
// canvas's size, every picture has its outline and its tufted sheet, and the floor holds the board.

#include "tools/content_cloth.h"

#include <gtest/gtest.h>

#include "engine/core/json_fields.h"
#include "tools/content_market.h"
#include "tools/tests/committed_files.h"

namespace {

const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

// Gives an empty string when no generated file has the wanted path, which makes the checks of its
// callers fail.
std::string FileOf(const std::string& wanted) {
  for (const auto& [path, bytes] : ContentCloth::Files())
    if (path == wanted) return bytes;
  return {};
}

TEST(ContentClothTest, TheCommittedFilesAreWhatTheDrawingProgramMakes) { ExpectCommittedFiles(kContent, ContentCloth::Files()); }

TEST(ContentClothTest, EveryPictureHasItsOutlineAndTuftedSheetOfTheCanvasSize) {
  for (int n = 1; n <= 16; ++n)
    for (const char* part : {"_001", "_002"}) {
      char path[160];
      // Pads the number to three digits: n = 7 with "_002" gives
      // Obj_P152_TuftingPicture007_002.dyn.
      std::snprintf(path, sizeof path, "Contents/P152Cloth/Texture/Object/Obj_P152_TuftingPicture%03d%s.dyn", n, part);
      const std::string sheet = FileOf(path);
      // Has to stop the test here, since parsing an empty text would throw.
      ASSERT_FALSE(sheet.empty()) << path;
      const engine::Json doc = engine::Json::parse(sheet);
      EXPECT_EQ(doc["width"], 128) << path;
      EXPECT_EQ(doc["height"], 128) << path;
    }
  for (int r = 1; r <= 18; ++r) {
    char path[160];
    std::snprintf(path, sizeof path, "Contents/P152Cloth/Prefabs/Object/TuftingProduct/Obj_P152_TuftingProduct%03d.prefab", r);
    // A missing prefab fails here too, because a search in an empty string finds nothing.
    EXPECT_NE(FileOf(path).find("TuftingPicture"), std::string::npos) << path;
  }
}

TEST(ContentClothTest, TheWorkshopFloorHoldsTheBoardTheWinderAndTheTools) {
  // The workshop's scene and designer save are among ContentMarket's files, so FileOf, which
  // searches ContentCloth's, cannot fetch them.
  std::string scene;
  for (const auto& [path, bytes] : ContentMarket::Files())
    if (path == ContentMarket::kClothScenePath) scene = bytes;
  // The quotes around Paint make it match a whole JSON string and not a part of a longer name.
  for (const char* part : {"CustomActionTuftingBoard", "CustomActionTuftingWinder", "\"Paint\""})
    EXPECT_NE(scene.find(part), std::string::npos) << part;
  std::string save;
  for (const auto& [path, bytes] : ContentMarket::Files())
    if (path == ContentMarket::kClothDesignerSavePath) save = bytes;
  for (const char* part : {"Obj_P152_TuftingBoard", "Obj_P152_Yarn008", "Obj_P152_TuftingGun", "Obj_P152_Glue"})
    EXPECT_NE(save.find(part), std::string::npos) << part;
}

}  // namespace

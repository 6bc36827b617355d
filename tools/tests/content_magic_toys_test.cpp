// The committed magic-room toys are what the drawing program makes, and the snow village's designer
// save keeps them on the magic room's right screen.

#include "tools/content_magic_toys.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tools/tests/committed_files.h"

namespace {

const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

TEST(ContentMagicToysTest, TheCommittedFilesAreWhatTheDrawingProgramMakes) {
  ExpectCommittedFiles(kContent, ContentMagicToys::Files());
}

TEST(ContentMagicToysTest, TheVillagesSaveKeepsTheToysOnTheMagicRoomsRightScreen) {
  std::ifstream in(kContent / "ObjectSerializeDatas/P102.json");
  const nlohmann::json save = nlohmann::json::parse(in);
  int placed = 0;
  for (const nlohmann::json& saved : save["objects"]) {
    if (saved.value("Path", "").rfind(ContentMagicToys::kFolder, 0) != 0 || !saved.contains("LocalPosition")) continue;
    ++placed;
    const float x = saved["LocalPosition"]["X"].get<float>();
    EXPECT_GE(x, 67.2f) << saved.dump();
    EXPECT_LE(x, 73.6f) << saved.dump();
  }
  EXPECT_GE(placed, 8);
}

}  // namespace

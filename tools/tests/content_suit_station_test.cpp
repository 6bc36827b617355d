// The committed suit style of the station is what the drawing program makes, and its row names
// the folder its parts are drawn in.

#include "tools/content_suit_station.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/file_io.h"

namespace {

const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

TEST(ContentSuitStationTest, TheCommittedFilesAreWhatTheDrawingProgramMakes) {
  for (const auto& [path, bytes] : ContentSuitStation::Files()) {
    std::optional<std::string> committed = engine::ReadFile(kContent / path);
    ASSERT_TRUE(committed) << path << " is missing: run draw_content_pictures";
    EXPECT_TRUE(*committed == bytes) << path << " is out of date: run draw_content_pictures";
  }
}

TEST(ContentSuitStationTest, TheStylesRowNamesItsFolder) {
  const nlohmann::json rows =
      nlohmann::json::parse(engine::ReadFile(kContent / "ConfigTables/DoodlingTemplateByte.json").value_or("[]"));
  bool found = false;
  for (const nlohmann::json& row : rows)
    if (row.value("key", "") == ContentSuitStation::kStyle) {
      found = true;
      EXPECT_EQ(row.value("linePicPath", ""), ContentSuitStation::kStyleFolder);
      EXPECT_EQ(row.value("linePicSavePath", ""), "Suit");
    }
  EXPECT_TRUE(found);
}

}  // namespace

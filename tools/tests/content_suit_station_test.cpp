// The committed suit style of the station is what the drawing program makes, and its row names
// the folder its parts are drawn in.

#include "tools/content_suit_station.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/file_io.h"
#include "tools/tests/committed_files.h"

namespace {

const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

TEST(ContentSuitStationTest, TheCommittedFilesAreWhatTheDrawingProgramMakes) {
  ExpectCommittedFiles(kContent, ContentSuitStation::Files());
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

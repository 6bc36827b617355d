// The committed bedroom corner is what the drawing program makes, and the snow village's designer
// save holds the bedroom's records in its stretch.

#include "tools/content_bedroom.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tools/tests/committed_files.h"

namespace {

const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

TEST(ContentBedroomTest, TheCommittedFilesAreWhatTheDrawingProgramMakes) {
  ExpectCommittedFiles(kContent, ContentBedroom::Files());
}

TEST(ContentBedroomTest, TheVillagesSaveHoldsTheBedroomsRecordsInItsStretch) {
  std::ifstream in(kContent / "ObjectSerializeDatas/P102.json");
  const nlohmann::json save = nlohmann::json::parse(in);
  for (const nlohmann::json& record : ContentBedroom::Records()) {
    // Counts matches instead of stopping at the first, so a record saved twice fails like one that
    // is absent.
    int found = 0;
    for (const nlohmann::json& saved : save["objects"]) {
      // Path and Variety together identify a record, so the pair must occur once in the whole
      // save, not just in the bedroom.
      if (saved.value("Path", "") != record["Path"] || saved.value("Variety", "") != record["Variety"]) continue;
      ++found;
      EXPECT_EQ(saved.value("CreatedType", ""), "Preset");
      // Both sides are narrowed to float first, so digits beyond float precision in the JSON make
      // no difference.
      EXPECT_EQ(saved["LocalPosition"]["X"].get<float>(), record["LocalPosition"]["X"].get<float>()) << record.dump();
      EXPECT_EQ(saved["LocalPosition"]["Y"].get<float>(), record["LocalPosition"]["Y"].get<float>()) << record.dump();
    }
    EXPECT_EQ(found, 1) << record.dump();
    const float x = record["LocalPosition"]["X"].get<float>();
    // Both edges of the stretch are allowed.
    EXPECT_GE(x, ContentBedroom::kLeft);
    EXPECT_LE(x, ContentBedroom::kRight);
  }
}

}  // namespace

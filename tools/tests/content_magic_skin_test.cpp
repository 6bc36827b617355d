// The committed skin-colour corner is what the drawing program makes, and every tube the pot can
// make has its row in the colour-mix table.

#include "tools/content_magic_skin.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/file_io.h"
#include "tools/tests/committed_files.h"

namespace {

const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

TEST(ContentMagicSkinTest, TheCommittedFilesAreWhatTheDrawingProgramMakes) {
  ExpectCommittedFiles(kContent, ContentMagicSkin::Files());
}

TEST(ContentMagicSkinTest, EveryTubeThePotMakesHasItsTemplateAndItsRow) {
  const nlohmann::json rows =
      nlohmann::json::parse(engine::ReadFile(kContent / "ConfigTables/P007ColorMixTemplateByte.json").value_or("[]"));
  for (int n = 1; n <= ContentMagicSkin::kTubes; ++n) {
    EXPECT_TRUE(std::filesystem::exists(kContent / ContentMagicSkin::TubePath(n))) << n;
    char key[4];
    std::snprintf(key, sizeof key, "%03d", n);
    bool found = false;
    for (const auto& row : rows) found = found || row.value("key", "") == key;
    EXPECT_TRUE(found) << key;
  }
}

}  // namespace

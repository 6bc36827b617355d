// The committed toys the girl reacts to are what the drawing program makes.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/file_io.h"
#include "tools/content_reactions.h"

namespace {

const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

TEST(ContentReactionsTest, TheCommittedFilesAreWhatTheDrawingProgramMakes) {
  for (const auto& [path, bytes] : ContentReactions::Files()) {
    std::optional<std::string> committed = engine::ReadFile(kContent / path);
    ASSERT_TRUE(committed) << path << " is missing: run draw_content_pictures";
    EXPECT_TRUE(*committed == bytes) << path << " is out of date: run draw_content_pictures";
  }
}

}  // namespace

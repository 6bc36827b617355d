// The committed dressing pictures are what the drawing program makes, each with its packed-picture
// document naming one sprite like its file.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/file_io.h"
#include "tools/content_dressing.h"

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

}  // namespace

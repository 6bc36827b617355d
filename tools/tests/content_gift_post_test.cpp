// The committed post box and dresses are what the drawing program makes; every picture sheet and
// particle the toys ask for is in the content, and the post box's skeleton has every animation the
// box plays on both its layers, the pigeon its flap.

#include "tools/content_gift_post.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/core/file_io.h"
#include "engine/core/json_fields.h"
#include "scenes/p153_gift/barbie_dress.h"
#include "scenes/p153_gift/post_box.h"
#include "tools/tests/committed_files.h"

namespace {

const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

engine::Json Document(const std::string& path) {
  std::optional<std::string> bytes = engine::ReadFile(kContent / path);
  return bytes ? engine::Json::parse(*bytes, nullptr, false) : engine::Json();
}

TEST(ContentGiftPostTest, TheCommittedFilesAreWhatTheDrawingProgramMakes) { ExpectCommittedFiles(kContent, ContentGiftPost::Files()); }

TEST(ContentGiftPostTest, EveryPictureAndParticleTheToysAskForIsThere) {
  std::vector<std::string> assets;
  BarbieDress().GetRequiredAssets(assets);
  CustomActionAfterPlacePostBox().GetRequiredAssets(assets);
  ASSERT_EQ(assets.size(), 37u);
  for (const std::string& path : assets) EXPECT_TRUE(std::filesystem::exists(kContent / path)) << path;
  // A sheet names the picture it cuts its part from.
  const engine::Json sheet = Document(BarbieDress::PicturePath(3, 5));
  ASSERT_TRUE(sheet.is_object());
  EXPECT_TRUE(std::filesystem::exists(kContent / sheet.value("texture", std::string()))) << sheet.dump();
}

TEST(ContentGiftPostTest, TheSkeletonsHaveEveryAnimationTheBoxPlays) {
  const engine::Json box = Document(ContentGiftPost::kPostBoxSkeleton)["skeletonJson"];
  const engine::Json pigeon = Document(ContentGiftPost::kPigeonSkeleton)["skeletonJson"];
  ASSERT_TRUE(box.is_object() && pigeon.is_object());
  for (const char* name : {"aniClick", "aniClick2", "aniDoor", "aniClose", "aniDoorIdle", "aniTrigger", "aniTrigger2"})
    EXPECT_TRUE(box["animations"].contains(name)) << name;
  EXPECT_TRUE(pigeon["animations"].contains("aniClick"));
}

}  // namespace

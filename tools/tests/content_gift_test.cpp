// The committed gift shop is what the drawing program makes; the page's scene holds the rack with
// its three compartments and the pool with its four ball colours but no elevator, every
// decoration a ribbon names has its picture sheet, and the balloons' and the pump's skeletons have
// the animations they are asked to play.

#include "tools/content_gift.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/file_io.h"
#include "engine/core/json_fields.h"
#include "tools/content_market.h"
#include "tools/tests/committed_files.h"

namespace {

// Checks the gift shop mostly by searching the text of drawn files for names. The scene and the
// designer save come from the market's drawing program through MarketFile, the balloons and the
// pump from the gift's own, and the ribbons' picture sheets are looked for in the content folder.
// FileOf gives empty text for a path that was not drawn, so the tests assert on that before they
// rely on a search.
const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

std::string FileOf(const std::vector<std::pair<std::string, std::string>>& files, const std::string& wanted) {
  for (const auto& [path, bytes] : files)
    if (path == wanted) return bytes;
  return {};
}
std::string MarketFile(const std::string& wanted) { return FileOf(ContentMarket::Files(), wanted); }

TEST(ContentGiftTest, TheCommittedFilesAreWhatTheDrawingProgramMakes) { ExpectCommittedFiles(kContent, ContentGift::Files()); }

TEST(ContentGiftTest, TheGiftShopHoldsTheRackAndThePoolButNoElevator) {
  const std::string scene = MarketFile(ContentMarket::kGiftScenePath);
  ASSERT_FALSE(scene.empty());
  // The escaped quotes are part of the search, so a longer name that merely contains this one does
  // not count.
  EXPECT_NE(scene.find("\"WrappingPaperRack\""), std::string::npos);
  EXPECT_NE(scene.find("\"SeaBallPoolController\""), std::string::npos);
  // The two zeros are fixed text, so colour 1 gives "Obj_P153_SeaBall001.prefab"; the three-digit
  // form holds up to colour 9.
  for (int n = 1; n <= ContentGift::kBallColours; ++n)
    EXPECT_NE(scene.find("Obj_P153_SeaBall00" + std::to_string(n) + ".prefab"), std::string::npos) << n;
  // The search stops before any suffix, so a numbered elevator would be found too.
  EXPECT_EQ(scene.find("Obj_P151_Elevator"), std::string::npos) << "the elevator does not serve the gift shop";
  const std::string save = MarketFile(ContentMarket::kGiftDesignerSavePath);
  EXPECT_EQ(save.find("Elevator"), std::string::npos);
  EXPECT_NE(save.find(ContentGift::kDuckPrefab), std::string::npos);
}

TEST(ContentGiftTest, EveryRibbonsDecorationHasItsPictureSheet) {
  for (int r = 1; r <= ContentGift::kRibbons; ++r) {
    char sheet[120];
    // The number is padded to three digits, so decoration 7 becomes "BoxDeco007.dyn"; the whole
    // path takes 56 characters, well inside the buffer.
    std::snprintf(sheet, sizeof sheet, "Contents/P153Gift/Texture/Object/Obj_P153_BoxDeco%03d.dyn", ContentGift::RibbonDecoration(r));
    EXPECT_TRUE(std::filesystem::exists(kContent / sheet)) << sheet;
  }
}

TEST(ContentGiftTest, TheBalloonsAndThePumpHaveTheAnimationsTheyPlay) {
  const auto files = ContentGift::Files();
  struct Case {
    std::string skeleton;
    std::vector<std::string> animations;
  };
  const std::vector<Case> cases = {{ContentGift::BalloonSkeletonPath(1), {"aniBig", "aniIdle", "aniClick"}},
                                   {ContentGift::BalloonSkeletonPath(2), {"aniBig", "aniIdle", "aniClick"}},
                                   {ContentGift::kPumpSkeletonPath, {"aniPlay", "aniIdle"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skeleton);
    const std::string asset = FileOf(files, c.skeleton);
    ASSERT_FALSE(asset.empty());
    // The animations are copied out because the parsed document is a temporary that is gone after
    // this statement.
    const engine::Json animations = engine::Json::parse(asset)["skeletonJson"]["animations"];
    for (const std::string& name : c.animations) EXPECT_TRUE(animations.contains(name)) << name;
  }
  for (int b = 1; b <= 2; ++b) {
    const std::string balloon = FileOf(files, ContentGift::BalloonPrefab(b));
    // Both balloons have the same animation names, so a template pointing to the other balloon's
    // skeleton would pass the checks above; the numbered path tells them apart.
    EXPECT_NE(balloon.find(ContentGift::BalloonSkeletonPath(b)), std::string::npos) << "balloon " << b << " plays its own skeleton";
  }
}

}  // namespace

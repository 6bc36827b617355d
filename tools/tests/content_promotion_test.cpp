// The committed cross-promotion content is what the drawing program makes, the picture card's
// template carries the parts the panel binds, and the local service's fixture pictures are
// pictures the client accepts (wider than 64 pixels).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/core/file_io.h"
#include "engine/render/png_codec.h"
#include "tools/content_promotion.h"

namespace {

const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

TEST(ContentPromotionTest, TheCommittedFilesAreWhatTheDrawingProgramMakes) {
  for (const auto& [path, bytes] : ContentPromotion::Files()) {
    std::optional<std::string> committed = engine::ReadFile(kContent / path);
    ASSERT_TRUE(committed) << path << " is missing: run draw_content_pictures";
    EXPECT_TRUE(*committed == bytes) << path << " is out of date: run draw_content_pictures";
  }
}

void Names(const nlohmann::json& node, std::set<std::string>& names) {
  names.insert(node.value("name", ""));
  for (const auto& child : node.value("children", nlohmann::json::array())) Names(child, names);
}

TEST(ContentPromotionTest, ThePictureCardNamesThePartsThePanelBinds) {
  std::set<std::string> names;
  Names(nlohmann::json::parse(ContentPromotion::PicPanelTemplate()), names);
  for (const char* part : {"container", "mask", "image", "close", "download", "button_en", "button_zh"})
    EXPECT_TRUE(names.count(part)) << part;
  std::set<std::string> overlay;
  Names(nlohmann::json::parse(ContentPromotion::OverlayTemplate()), overlay);
  EXPECT_TRUE(overlay.count("MoreGameIcon"));
  EXPECT_TRUE(overlay.count("InterstitialTester"));
}

TEST(ContentPromotionTest, TheServicePicturesAreWideEnoughToBeShown) {
  for (const auto& [name, bytes] : ContentPromotion::ServiceFiles()) {
    std::optional<engine::PngCodec::Image> image = engine::PngCodec::Decode(bytes);
    ASSERT_TRUE(image) << name;
    EXPECT_GT(image->width, 64) << name;
  }
  const nlohmann::json reply = nlohmann::json::parse(ContentPromotion::InterstitialReply("http://127.0.0.1:1/"));
  EXPECT_EQ(reply["data"]["materials"]["pic"], "http://127.0.0.1:1/inter.png");
}

}  // namespace

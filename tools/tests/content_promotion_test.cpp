// The committed cross-promotion content is what the drawing program makes, the picture card's
// template carries the parts the panel binds, and the local service's fixture pictures are
// pictures the client accepts (wider than 64 pixels).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/file_io.h"
#include "engine/render/png_codec.h"
#include "tools/content_promotion.h"
#include "tools/tests/committed_files.h"

namespace {

// Checks the cross-promotion templates by the names in their node trees, and the local service's
// files by decoding them as PNG. Names flattens a parsed template into a set, which the two
// binding tests compare with lists of required parts. The last test also reads the service's reply
// to see that it points at a picture under the base address it was given.
const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

TEST(ContentPromotionTest, TheCommittedFilesAreWhatTheDrawingProgramMakes) {
  ExpectCommittedFiles(kContent, ContentPromotion::Files());
}

// Adds the names of the node and of all its descendants. Being a set, it shows that a name is
// present but not where it sits or how often.
void Names(const nlohmann::json& node, std::set<std::string>& names) {
  names.insert(node.value("name", ""));
  for (const auto& child : node.value("children", nlohmann::json::array())) Names(child, names);
}

TEST(ContentPromotionTest, ThePictureCardNamesThePartsThePanelBinds) {
  std::set<std::string> names;
  Names(nlohmann::json::parse(ContentPromotion::PicPanelTemplate()), names);
  for (const char* part : {"container", "mask", "image", "close", "download", "button_en", "button_zh"})
    EXPECT_TRUE(names.count(part)) << part;
  // A second set keeps the overlay's names apart from the card's, so a part of one template cannot
  // stand in for a part missing from the other.
  std::set<std::string> overlay;
  Names(nlohmann::json::parse(ContentPromotion::OverlayTemplate()), overlay);
  EXPECT_TRUE(overlay.count("MoreGameIcon"));
  EXPECT_TRUE(overlay.count("InterstitialTester"));
}

TEST(ContentPromotionTest, EveryTemplateNamesThePartsItsComponentsBind) {
  struct Case {
    std::string json;
    std::vector<const char*> parts;
  };
  const Case cases[] = {
      {ContentPromotion::VideoPanelTemplate(),
       {"videoPanel", "finalPanel", "bgImage", "gameIcon", "gameName", "gameDesc", "playBtn", "playText", "closeBtn"}},
      {ContentPromotion::PageTemplate(),
       {"bgPanel", "Panel", "P2", "Mask", "root", "bannerView", "bannerRoot", "dots", "tableRoot", "close"}},
      {ContentPromotion::TableItemTemplate(), {"icon", "appName", "desc", "installButton", "buttonText"}},
      {ContentPromotion::EntryButtonTemplate(), {"zh", "en"}},
      {ContentPromotion::SceneButtonTemplate(true), {"zh", "en"}},
  };
  for (const Case& c : cases) {
    // The set starts empty for each template. Shared between cases, the "zh" and "en" of the entry
    // button would hide their absence from the scene button.
    std::set<std::string> names;
    Names(nlohmann::json::parse(c.json), names);
    for (const char* part : c.parts) EXPECT_TRUE(names.count(part)) << part;
  }
  // The big scene button is told apart by its name; the page's panel is its second child.
  EXPECT_NE(nlohmann::json::parse(ContentPromotion::SceneButtonTemplate(true))["name"].get<std::string>().find("Big"),
            std::string::npos);
  EXPECT_EQ(nlohmann::json::parse(ContentPromotion::SceneButtonTemplate(false))["name"].get<std::string>().find("Big"),
            std::string::npos);
  // Checked by position because the name set cannot tell the order of children.
  EXPECT_EQ(nlohmann::json::parse(ContentPromotion::PageTemplate())["children"][1]["name"], "Panel");
}

TEST(ContentPromotionTest, TheServicePicturesAreWideEnoughToBeShown) {
  for (const auto& [name, bytes] : ContentPromotion::ServiceFiles()) {
    std::optional<engine::PngCodec::Image> image = engine::PngCodec::Decode(bytes);
    // Stops the test before the empty optional is read when a file does not decode.
    ASSERT_TRUE(image) << name;
    // The bound is strict: a picture 64 pixels wide fails and one of 65 passes.
    EXPECT_GT(image->width, 64) << name;
  }
  // The base address ends in a slash, and the picture's file name must follow it directly.
  const nlohmann::json reply = nlohmann::json::parse(ContentPromotion::InterstitialReply("http://127.0.0.1:1/"));
  EXPECT_EQ(reply["data"]["materials"]["pic"], "http://127.0.0.1:1/inter.png");
}

}  // namespace

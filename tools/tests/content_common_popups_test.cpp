// The committed popups are what the drawing program makes; their templates carry every part the
// magazine and photo popups bind, on a screen canvas of their own, and the snow park's magazine
// offers a page whose picture the magazine has.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "state/page_number.h"
#include "tools/content_common_popups.h"
#include "tools/content_park_machines.h"
#include "tools/tests/committed_files.h"

namespace {

using nlohmann::json;
const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

// Each node's component types, by its name.
void Collect(const json& node, std::map<std::string, std::set<std::string>>& nodes) {
  std::set<std::string>& types = nodes[node.value("name", "")];
  for (const json& component : node.value("components", json::array())) types.insert(component.value("type", ""));
  for (const json& child : node.value("children", json::array())) Collect(child, nodes);
}

TEST(ContentCommonPopupsTest, TheCommittedFilesAreWhatTheDrawingProgramMakes) {
  ExpectCommittedFiles(kContent, ContentCommonPopups::Files());
}

TEST(ContentCommonPopupsTest, ThePopupsAreScreenCanvasesWithThePartsTheirViewsBind) {
  struct Case {
    std::string document;
    std::string root;
    // Each part with the component it needs: a button's click, the photo's image.
    std::map<std::string, std::string> parts;
  };
  const Case cases[] = {
      {ContentCommonPopups::MagazineTemplate(),
       "UIPopupMagazinePop",
       {{"View", "RectTransform"}, {"Scene", "RectTransform"}, {"EnterButton", "Clickable"}, {"CloseBtn", "Clickable"}}},
      {ContentCommonPopups::PhotoTemplate(), "UIPopupPhoto", {{"View", "RectTransform"}, {"Photo", "Image"}, {"Close", "Clickable"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.root);
    const json doc = json::parse(c.document);
    EXPECT_EQ(doc["name"], c.root);
    std::map<std::string, std::set<std::string>> nodes;
    Collect(doc, nodes);
    EXPECT_TRUE(nodes[c.root].count("Canvas") && nodes[c.root].count("GraphicRaycaster")) << "a canvas of its own";
    for (const auto& [part, component] : c.parts) {
      ASSERT_TRUE(nodes.count(part)) << part;
      EXPECT_TRUE(nodes[part].count(component)) << part << " has no " << component;
    }
    // The transitions scale the root's direct child "View"; the shade before it takes the touches.
    ASSERT_EQ(doc["children"].size(), 2u);
    EXPECT_EQ(doc["children"][1]["name"], "View");
    EXPECT_NE(doc["children"][0].dump().find("\"raycastTarget\":true"), std::string::npos);
  }
}

TEST(ContentCommonPopupsTest, EveryPictureTheTemplatesShowIsDrawn) {
  std::set<std::string> drawn;
  for (const ContentPictures::Picture& picture : ContentCommonPopups::Pictures()) drawn.insert(picture.contentPath);
  for (const std::string& document : {ContentCommonPopups::MagazineTemplate(), ContentCommonPopups::PhotoTemplate(),
                                      ContentCommonPopups::StablePageTemplate()}) {
    size_t at = 0;
    while ((at = document.find("\"sprite\": \"", at)) != std::string::npos) {
      at += 11;
      const std::string sprite = document.substr(at, document.find('"', at) - at);
      EXPECT_TRUE(drawn.count(sprite)) << sprite;
    }
  }
}

TEST(ContentCommonPopupsTest, TheParksMagazineOffersAPageTheMagazineHasAPictureOf) {
  std::string stand;
  for (const auto& [path, bytes] : ContentParkMachines::Files())
    if (path == ContentParkMachines::kMagazineStand) stand = bytes;
  ASSERT_FALSE(stand.empty());
  const json doc = json::parse(stand);
  int page = -1;
  for (const json& component : doc["components"])
    if (component["type"] == "CustomActionSceneMagazine") page = component["fields"]["pageNumber"].get<int>();
  const std::string picture =
      "Contents/Common/Prefabs/UI/MagazinePop/" + PageNumberName(static_cast<PageNumber>(page)) + ".prefab";
  EXPECT_EQ(picture, ContentCommonPopups::kStablePage);
  EXPECT_NE(PageNumberName(static_cast<PageNumber>(page)), PageNumberName(PageNumber::P105)) << "another page than the park";
}

}  // namespace

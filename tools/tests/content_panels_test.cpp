// The committed popup content is what the drawing program makes, and the templates carry every
// part the settings panel and the parental gate bind by name.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/core/file_io.h"
#include "tools/content_panels.h"
#include "tools/tests/committed_files.h"

namespace {

// Holds the popup templates to two promises: each part looked up by name exists somewhere in the
// tree, and each sprite path written in a template belongs to a picture in
// ContentPanels::Pictures(). The names are gathered by walking the parsed JSON, the sprite paths
// by scanning the raw text.
const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

// Gathers names from every depth into one flat set, so a part may move within the tree without
// failing the test. A node without a name adds an empty string.
void CollectNames(const nlohmann::json& node, std::set<std::string>& names) {
  names.insert(node.value("name", ""));
  for (const nlohmann::json& child : node.value("children", nlohmann::json::array())) CollectNames(child, names);
}

TEST(ContentPanelsTest, TheCommittedPopupFilesAreWhatTheDrawingProgramMakes) {
  ExpectCommittedFiles(kContent, ContentPanels::Files());
}

TEST(ContentPanelsTest, TheTemplatesNameEveryPartThePanelsBind) {
  struct Case {
    std::string what;
    std::string document;
    std::vector<std::string> parts;
  };
  std::vector<std::string> gate = {"mask", "container", "closeBtn", "title1", "title2", "targetTexts",
                                   "display0", "display1", "display2"};
  // The keypad's keys are named by their digits, "0" to "9", and both gate layouts must have all
  // ten.
  for (int d = 0; d <= 9; ++d) gate.push_back(std::to_string(d));
  const Case cases[] = {
      {"settings panel",
       ContentPanels::SettingPanelTemplate(),
       {"mask", "container", "closeBtn", "home", "music", "follow", "contactus", "rateus", "forparents", "userterms",
        "privacy", "show", "logout"}},
      {"landscape gate", ContentPanels::GateTemplate(true), gate},
      {"portrait gate", ContentPanels::GateTemplate(false), gate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::set<std::string> names;
    CollectNames(nlohmann::json::parse(c.document), names);
    for (const std::string& part : c.parts) EXPECT_TRUE(names.count(part)) << part;
  }
}

TEST(ContentPanelsTest, EveryPictureTheTemplatesShowIsDrawn) {
  std::set<std::string> drawn;
  for (const ContentPictures::Picture& picture : ContentPanels::Pictures()) drawn.insert(picture.contentPath);
  for (const std::string& document :
       {ContentPanels::SettingPanelTemplate(), ContentPanels::GateTemplate(true), ContentPanels::GateTemplate(false)}) {
    size_t at = 0;
    while ((at = document.find("\"sprite\": \"", at)) != std::string::npos) {
      // Skips the 11 characters of the marker just found, so `at` stands on the path's first
      // character. For "sprite": "a.png" found at 0, the path starts at 11, its closing quote is
      // at 16, and substr takes 5 characters. The next search starts from here, so the same marker
      // is not found twice.
      at += 11;
      const std::string sprite = document.substr(at, document.find('"', at) - at);
      EXPECT_TRUE(drawn.count(sprite)) << sprite;
    }
  }
}

}  // namespace

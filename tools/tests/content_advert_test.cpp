// The committed advert card content is what the drawing program makes, its template carries the
// parts the stand-in binds, and every picture it shows is drawn.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/core/file_io.h"
#include "tools/content_advert.h"
#include "tools/tests/committed_files.h"

namespace {

const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

// A missing file ends the comparison, since the ASSERT leaves the helper; a file that differs is
// recorded and the rest are still compared.
TEST(ContentAdvertTest, TheCommittedAdvertFilesAreWhatTheDrawingProgramMakes) {
  ExpectCommittedFiles(kContent, ContentAdvert::Files());
}

TEST(ContentAdvertTest, TheCardTemplateIsAnOverlayWithItsCardAndCloseButtonDrawn) {
  const nlohmann::json card = nlohmann::json::parse(ContentAdvert::CardTemplate());
  std::set<std::string> types;
  for (const auto& component : card["components"]) types.insert(component["type"].get<std::string>());
  EXPECT_TRUE(types.count("Canvas") && types.count("CanvasScaler") && types.count("GraphicRaycaster"));
  std::set<std::string> drawn;
  // The pictures the program draws, by content path; an Image whose sprite is not among them would
  // have nothing made for it to show.
  for (const ContentPictures::Picture& picture : ContentAdvert::Pictures()) drawn.insert(picture.contentPath);
  std::set<std::string> children;
  for (const auto& child : card["children"]) {
    children.insert(child["name"].get<std::string>());
    for (const auto& component : child["components"]) {
      if (component["type"] == "Image") {
        EXPECT_TRUE(drawn.count(component["fields"]["sprite"].get<std::string>()));
      }
    }
  }
  // Compared as whole sets, so an added or renamed child fails as much as a missing one, while the
  // order of the children does not matter.
  EXPECT_EQ(children, (std::set<std::string>{"shade", "card", "closeBtn"}));
}

}  // namespace

// The committed market is what the drawing program makes; both floors hold the elevator of one
// variety and subvariety (the twins a ride goes between), its car, buttons named by their pages and
// the dial's marks, and the doors' skeleton shuts and opens them.

#include "tools/content_market.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/core/json_fields.h"
#include "state/page_number.h"
#include "tools/tests/committed_files.h"

namespace {

// Checks the market content in two ways: against the committed files, and as JSON parsed from what
// ContentMarket::Files() gives for a path. The scene test walks each floor's node tree to find the
// elevator, then reads its buttons and dial marks. The save test counts the elevators in each
// designer save. The tests pass nothing to one another, so they can run in any order.
const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

// A path that is not made gives an empty string, which the JSON parser rejects by throwing, so the
// calling test fails instead of passing on nothing.
std::string FileOf(const std::string& wanted) {
  for (const auto& [path, bytes] : ContentMarket::Files())
    if (path == wanted) return bytes;
  return {};
}

TEST(ContentMarketTest, TheCommittedFilesAreWhatTheDrawingProgramMakes) { ExpectCommittedFiles(kContent, ContentMarket::Files()); }

TEST(ContentMarketTest, BothFloorsHoldTheTwinElevatorWithButtonsAndMarksNamedByTheirPages) {
  for (const auto& [scenePath, page] : {std::pair{ContentMarket::kMarketScenePath, 151}, std::pair{ContentMarket::kClothScenePath, 152}}) {
    SCOPED_TRACE(scenePath);
    const engine::Json doc = engine::Json::parse(FileOf(scenePath));
    std::optional<engine::Json> elevator;
    // The lambda calls itself through the captured std::function. value() returns the children as
    // a temporary array, so the elevator is copied out; a pointer to it would dangle. The walk
    // goes on after a match, so a later elevator would replace an earlier one.
    std::function<void(const engine::Json&)> walk = [&](const engine::Json& node) {
      if (node.value("name", "") == "Obj_P151_Elevator") elevator = node;
      for (const engine::Json& child : node.value("children", engine::Json::array())) walk(child);
    };
    for (const engine::Json& root : doc["roots"]) walk(root);
    ASSERT_TRUE(elevator);
    EXPECT_EQ((*elevator)["components"][0]["fields"]["_variety"], "Elevator");
    EXPECT_EQ((*elevator)["components"][0]["fields"]["_subvariety"], "Market");
    EXPECT_EQ((*elevator)["components"][1]["type"], "CustomActionElevatorP151");
    std::vector<std::string> buttons, marks;
    for (const engine::Json& child : (*elevator)["children"]) {
      if (child["name"] == "Buttons")
        for (const engine::Json& b : child["children"]) buttons.push_back(b["name"]);
      if (child["name"] == "Dial")
        for (const engine::Json& part : child["children"])
          if (part["name"] == "Indicators")
            for (const engine::Json& m : part["children"]) marks.push_back(m["name"]);
    }
    // Vectors compare in order, so the order of the children counts: the buttons run P152 then
    // P151, the marks the other way round.
    EXPECT_EQ(buttons, (std::vector<std::string>{"P152", "P151"}));
    EXPECT_EQ(marks, (std::vector<std::string>{"P151", "P152"}));
    for (const std::string& name : buttons) EXPECT_TRUE(ParsePageNumber(name)) << name;
    // Matched as text, so spacing matters: page 152 needs "_currentScene": 152 with one space
    // after the colon.
    EXPECT_NE(FileOf(scenePath).find("\"_currentScene\": " + std::to_string(page)), std::string::npos);
  }
}

TEST(ContentMarketTest, TheDesignerSavesListBothElevatorsAsTwins) {
  for (const char* path : {ContentMarket::kMarketDesignerSavePath, ContentMarket::kClothDesignerSavePath}) {
    SCOPED_TRACE(path);
    int elevators = 0;
    const engine::Json doc = engine::Json::parse(FileOf(path));
    for (const engine::Json& item : doc["objects"])
      if (item.value("Variety", "") == "Elevator") {
        ++elevators;
        EXPECT_EQ(item.value("Subvariety", ""), "Market");
      }
    EXPECT_EQ(elevators, 1);
  }
}

}  // namespace

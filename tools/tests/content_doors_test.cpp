// The committed door content is what the drawing program makes, and the door leads to the
// doodling page with a picture the bubble can load whole.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/file_io.h"
#include "tools/content_doors.h"
#include "tools/tests/committed_files.h"

namespace {

const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

TEST(ContentDoorsTest, TheCommittedFilesAreWhatTheDrawingProgramMakes) {
  ExpectCommittedFiles(kContent, ContentDoors::Files());
}

TEST(ContentDoorsTest, TheDoorGoesToTheDoodlingPageAndItsPictureIsTheBubbles) {
  nlohmann::json door, dynamic;
  for (const auto& [path, bytes] : ContentDoors::Files()) {
    if (path == ContentDoors::kDoodlingDoor) door = nlohmann::json::parse(bytes);
    if (path == ContentDoors::kDoodlingDynamic) dynamic = nlohmann::json::parse(bytes);
  }
  EXPECT_EQ(dynamic["texture"], ContentDoors::kDoodlingPicture);
  const nlohmann::json& click = door["children"][0];
  EXPECT_EQ(click["name"], "ClickSlot");
  EXPECT_EQ(click["components"][2]["type"], "ClickSlotToSwitchScene");
  EXPECT_EQ(click["components"][2]["fields"]["pageNumber"], 8);
  EXPECT_EQ(door["children"][1]["name"], "Bubble");
  EXPECT_EQ(door["children"][1]["children"][0]["name"], "Sprite");
}

}  // namespace

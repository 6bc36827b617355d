// The committed garden corner is what the drawing program makes, its seagull's skeleton has the
// tap's animation, the drink locker has a picture for every part of every mix, a screen layout for
// each size of mix and a page for each of its booklet's pages, and the snow village's designer
// save holds the garden's records in its stretch.

#include "tools/content_garden.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <map>
#include <string>

#include "engine/core/json_fields.h"
#include "engine/core/log.h"
#include "engine/core/scriptable_object.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/testing/test_host.h"
#include "tools/tests/committed_files.h"
#include "tools/tests/designer_records.h"

namespace {

// Checks the garden's content from two sides: the documents the drawing program returns in memory,
// and the table and save read from the content folder. FilesByPath indexes the returned files so
// that a name found in one document can be looked up as another file, while Names and Child search
// the node trees of templates. The locker tests follow such names from a mix row to its picture
// and texture, and from the booklet's controller to its page nodes.
const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

TEST(ContentGardenTest, TheCommittedFilesAreWhatTheDrawingProgramMakes) {
  ExpectCommittedFiles(kContent, ContentGarden::Files());
}

TEST(ContentGardenTest, TheSeagullSkeletonFlapsOnItsTap) {
  engine::testing::TestHost host;
  engine::LogCapture quiet;  // the page's picture is served by the content build, not here
  auto* asset = engine::ScriptableObject::CreateInstance<engine::SkeletonDataAsset>();
  // The asset is filled from the bytes the drawing program returns, not from the committed copy,
  // so this test does not depend on the comparison above it.
  for (const auto& [path, bytes] : ContentGarden::Files())
    if (path.ends_with("P004Seagull_SkeletonData.asset")) engine::OverwriteFromJson(engine::Json::parse(bytes), *asset);
  std::shared_ptr<const engine::SkeletonData> data = asset->GetSkeletonData();
  ASSERT_TRUE(data);
  ASSERT_NE(data->FindAnimation("aniClick"), nullptr);
  EXPECT_GT(data->FindAnimation("aniClick")->duration, 0.0f);
}

std::map<std::string, std::string> FilesByPath() {
  std::map<std::string, std::string> files;
  // If a path came twice, the later bytes would replace the earlier ones.
  for (auto& [path, bytes] : ContentGarden::Files()) files[path] = bytes;
  return files;
}

// The names of the children of a template node, recursively, in order.
void Names(const nlohmann::json& node, std::vector<std::string>& out) {
  // A child's name goes in before the names below it, and the starting node's own name is left
  // out. A node without children ends the recursion through the empty array default.
  for (const nlohmann::json& child : node.value("children", nlohmann::json::array())) {
    out.push_back(child["name"]);
    Names(child, out);
  }
}

// Follows a slash-separated path of child names down from the node, which is not itself part of
// the path. The result points into the caller's document, so that document must outlive it; null
// means some step was not found. Among siblings of one name the last is taken.
const nlohmann::json* Child(const nlohmann::json& node, const std::string& path) {
  const nlohmann::json* at = &node;
  size_t from = 0;
  // For "DrinkScreen/Screen", 18 characters long, the first step ends at 11 and the next starts at
  // 12; the second finds no slash, ends at 18 and moves the start to 19, which stops the loop.
  while (from <= path.size()) {
    const size_t to = std::min(path.find('/', from), path.size());
    const std::string name = path.substr(from, to - from);
    const nlohmann::json* found = nullptr;
    // The document is const, so indexing a missing "children" key would be undefined; a leaf must
    // be caught first.
    if (at->contains("children"))
      for (const nlohmann::json& child : (*at)["children"])
        if (child["name"] == name) found = &child;
    if (found == nullptr) return nullptr;
    at = found;
    from = to + 1;
  }
  return at;
}

TEST(ContentGardenTest, TheLockersScreenHasAPictureForEveryPartOfEveryMixAndALayoutForEachSize) {
  const std::map<std::string, std::string> files = FilesByPath();
  std::ifstream in(kContent / "ConfigTables/P004DrinkMixTemplateByte.json");
  const nlohmann::json rows = nlohmann::json::parse(in);
  // An empty table would let the loop below pass without checking a single picture.
  ASSERT_FALSE(rows.empty());
  for (const nlohmann::json& row : rows)
    for (const char* field : {"Original001", "Original002", "Original003", "DrinkFinal"}) {
      const std::string picture = row.value(field, "");
      // A field that is absent or empty is passed over, so a mix may use fewer than three
      // originals.
      if (picture.empty()) continue;
      auto dyn = files.find(picture + ".dyn");
      ASSERT_NE(dyn, files.end()) << row["key"] << " " << picture;
      EXPECT_TRUE(files.contains(nlohmann::json::parse(dyn->second)["texture"].get<std::string>())) << picture;
    }
  for (auto [layout, parts] : {std::pair{"DrinkMix_1+1+1", 3}, std::pair{"DrinkMix_1+1", 2}}) {
    auto file = files.find(std::string(ContentGarden::kPrefabs) + layout + ".prefab");
    ASSERT_NE(file, files.end()) << layout;
    std::vector<std::string> names;
    Names(nlohmann::json::parse(file->second), names);
    // The count is exact and covers any depth of the layout: "DrinkMix_1+1+1" needs three nodes
    // named "Part", "DrinkMix_1+1" two.
    EXPECT_EQ(std::count(names.begin(), names.end(), "Part"), parts) << layout;
    EXPECT_EQ(std::count(names.begin(), names.end(), "Product"), 1) << layout;
  }
}

TEST(ContentGardenTest, TheLockersBookletHasATemplateForEachOfItsPagesAndTheScreenItsSlots) {
  const std::map<std::string, std::string> files = FilesByPath();
  auto file = files.find(std::string(ContentGarden::kPrefabs) + "Object/Obj_P004_DrinkLocker.prefab");
  ASSERT_NE(file, files.end());
  const nlohmann::json locker = nlohmann::json::parse(file->second);
  const nlohmann::json* booklet = Child(locker, "Booklet");
  ASSERT_NE(booklet, nullptr);
  // The booklet's controller is taken by position, so it must stay the first component on that
  // node.
  const nlohmann::json& controller = (*booklet)["components"][0]["fields"];
  ASSERT_GT(controller["pageCount"].get<int>(), 1);
  ASSERT_EQ(controller["drinkPagePrefabs"].size(), controller["pageCount"].get<size_t>());
  for (const nlohmann::json& page : controller["drinkPagePrefabs"]) {
    // Page names are resolved from the locker's root, not from the booklet node.
    const nlohmann::json* found = Child(locker, page.get<std::string>());
    ASSERT_NE(found, nullptr) << page;
    EXPECT_EQ((*found)["components"][0]["type"], "P004.DrinkPageItem") << page;
  }
  for (const char* slot : {"LeftBtn", "RightBtn", "DrinkScreen", "DrinkScreen/Screen", "ScreenLeftBtn", "ScreenRightBtn"})
    EXPECT_NE(Child(locker, slot), nullptr) << slot;
}

TEST(ContentGardenTest, TheVillagesSaveHoldsTheGardensRecordsInItsStretch) {
  std::ifstream in(kContent / "ObjectSerializeDatas/P102.json");
  const nlohmann::json save = nlohmann::json::parse(in);
  for (const nlohmann::json& record : ContentGarden::Records()) {
    bool found = false;
    // The save may hold other records as well; what is required is that each record drawn here has
    // a match in it.
    for (const nlohmann::json& saved : save["objects"]) found = found || SameDesignerRecord(saved, record);
    EXPECT_TRUE(found) << record.dump();
    // A record without a local position has no place to compare with the stretch; for the others
    // both ends of the range are allowed.
    if (record.contains("LocalPosition")) {
      EXPECT_GE(record["LocalPosition"]["X"].get<float>(), ContentGarden::kLeft);
      EXPECT_LE(record["LocalPosition"]["X"].get<float>(), ContentGarden::kRight);
    }
  }
}

}  // namespace

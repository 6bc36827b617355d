// The salon's hair work as drawn: every style the shampoo chair, the tools and the towel give has
// its pictures and its short or long row, each tool's template has the looks its component
// switches, the doll's hair takes the tools and towels, and the chair's settings name its own parts.

#include "tools/content_salon_hair.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include "scenes/p154_salon/custom_action_shampoo_chair.h"
#include "scenes/p154_salon/custum_action_after_drag_p154_hair_tool.h"
#include "scenes/p154_salon/salon_small_toys.h"
#include "tools/content_dressing.h"
#include "tools/content_salon.h"
#include "tools/content_sounds.h"

namespace {

using nlohmann::json;

// Cross-checks the salon's drawn hair work with the components that use it. Files() indexes the
// made files by path, and Component, Child and At find their way through prefab JSON. The tests
// follow each link from both ends: hair styles to pictures and table rows, tools to their looks,
// the doll's slot to its white list, the chair's settings to its nodes, and sound names to the
// synthesised sounds.
const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

// Turns the list into a map so that tests can use at(), which throws on a path that is not made.
// If a path came twice, the later bytes would win.
std::map<std::string, std::string> Files() {
  std::map<std::string, std::string> files;
  for (auto& [path, bytes] : ContentSalonHair::Files()) files[path] = bytes;
  return files;
}

// Returns the first component of the type, or null. The result points into `node`, which must
// outlive it. Callers that dereference it at once rely on the component being there.
const json* Component(const json& node, const std::string& type) {
  for (const json& c : node["components"])
    if (c["type"] == type) return &c;
  return nullptr;
}

const json* Child(const json& node, const std::string& name) {
  for (const json& c : node["children"])
    if (c["name"] == name) return &c;
  return nullptr;
}

// The node at a path of names below `root` ("Main/Looks").
const json* At(const json& root, const std::string& path) {
  const json* node = &root;
  // Takes one name per turn and stops early when a child is missing, giving null. For "Main/Looks"
  // the first slash is at 4, so "Main" is looked up and start becomes 5. No further slash is
  // found, so min() puts end at 10 and "Looks" is looked up. Start is then 11, past the path's
  // size of 10, and the loop ends.
  for (size_t start = 0; node && start <= path.size();) {
    const size_t end = std::min(path.find('/', start), path.size());
    node = Child(*node, path.substr(start, end - start));
    start = end + 1;
  }
  return node;
}

TEST(ContentSalonHairTest, EveryStyleTheSalonGivesIsDrawnAndKnownAsShortOrLong) {
  std::set<std::string> drawn;
  for (const auto& [path, bytes] : ContentSalonHair::Files()) drawn.insert(path);
  // A style's picture may come from the general dressing content as well as from the salon's own,
  // so both lists count as drawn.
  for (const auto& [path, bytes] : ContentDressing::Files()) drawn.insert(path);
  std::map<int, std::string> kinds;
  // stoi drops leading zeros, so a key such as "012" is filed under 12 and can be compared with
  // the style constants.
  for (const json& row : json::parse(Files().at(ContentSalonHair::kHairTablePath))) kinds[std::stoi(row["key"].get<std::string>())] = row["variaty"];

  std::set<int> given = {CustomActionShampooChair::kShortWetHair, CustomActionShampooChair::kLongWetHair,
                         CustomActionAfterDragP154Towel::kDryHair};
  for (const ContentSalonHair::Tool& tool : ContentSalonHair::Tools())
    for (int draw : {0, 1})
      if (int style = CustumActionAfterDragP154HairTool::HairStyleOf(tool.subvariety, draw); style != 0) given.insert(style);
  EXPECT_TRUE(given.count(81) && given.count(73) && given.count(76) && given.count(78) && given.count(79)) << "the shelf's tools";
  for (int style : given) {
    char n[8];
    // Picture names pad the style to three digits: style 81 needs cloth081_faH.dyn in the faH
    // folder and cloth081_faD.dyn in the faD folder.
    std::snprintf(n, sizeof n, "%03d", style);
    for (const char* part : {"faH", "faD"})
      EXPECT_TRUE(drawn.count(std::string("Spines/Npc/images/hair/") + part + "/cloth" + n + "_" + part + ".dyn")) << style << " " << part;
    ASSERT_TRUE(kinds.count(style)) << style;
  }
  EXPECT_EQ(kinds.at(CustomActionShampooChair::kShortWetHair), "Shair");
  EXPECT_EQ(kinds.at(CustomActionShampooChair::kLongWetHair), "Lhair");
  EXPECT_EQ(kinds.at(12), "Shair") << "the demo doll's own hair washes short";
  EXPECT_TRUE(drawn.count("Spines/Npc/images/hair/cloth098_001_fasDQ.dyn")) << "long wet hair's locks";
}

TEST(ContentSalonHairTest, EachToolHasTheLooksItsComponentSwitches) {
  const std::map<std::string, std::string> files = Files();
  for (const ContentSalonHair::Tool& tool : ContentSalonHair::Tools()) {
    SCOPED_TRACE(tool.name);
    const json prefab = json::parse(files.at(ContentSalonHair::PrefabPath(tool.name)));
    const json& object = (*Component(prefab, "SandboxObject"))["fields"];
    EXPECT_EQ(object["_subvariety"], tool.subvariety);
    EXPECT_TRUE(object["_configs"]["drag"]["isGiver"].get<bool>());
    EXPECT_TRUE(object["_configs"]["contact"]["isContact"].get<bool>());
    EXPECT_FALSE(object["_configs"]["sound"]["customDragSound"].get<std::string>().empty());
    const std::string sub = tool.subvariety;
    // An empty subvariety marks the towel in the tool list. It has its own component and none of
    // the looks checked below, so the loop moves on.
    if (sub.empty()) {
      EXPECT_EQ(object["_variety"], "Towel");
      EXPECT_NE(Component(prefab, "CustomActionAfterDragP154Towel"), nullptr);
      continue;
    }
    EXPECT_EQ(object["_variety"], CustumActionAfterDragP154HairTool::kVariety);
    EXPECT_NE(Component(prefab, "CustumActionAfterDragP154HairTool"), nullptr);
    const json& main = prefab["children"][0];
    ASSERT_EQ(main["name"], "Main");
    const json& looks = main["children"][0];
    // The looks are found by position, as the first child of Main. This check must come first,
    // since the else branch below reads the child at index 1.
    ASSERT_GE(looks["children"].size(), 2u) << "resting and working looks";
    if (sub == "2") {
      const json* swirl = Child(looks, "Swirl");
      ASSERT_NE(swirl, nullptr);
      EXPECT_FALSE((*Component(*swirl, "Animator"))["enabled"].get<bool>()) << "the styler works only over hair";
    } else {
      EXPECT_EQ(looks["children"][1]["active"], false) << "the working look waits";
    }
    if (sub == "Hairdryer") {
      const json* spine = Child(main, "Spine");
      ASSERT_NE(spine, nullptr);
      // The skeleton asset's field is itself a path among the made files, so at() throws if the
      // hairdryer names a skeleton this program does not make. The animation is then searched for
      // in the file's text.
      const std::string data = (*Component(*spine, "SkeletonAnimation"))["fields"]["skeletonDataAsset"];
      EXPECT_NE(files.at(data).find("aniDrag"), std::string::npos);
    }
    if (sub == "4" || sub == "5" || sub == "6" || sub == "7") {
      const json* blades = At(main, "Sprite");
      ASSERT_NE(blades, nullptr);
      // These four tools need exactly two blades, each a node with its own sprite renderer.
      ASSERT_EQ(blades->at("children").size(), 2u);
      for (const json& blade : blades->at("children")) EXPECT_NE(Component(blade, "SpriteRenderer"), nullptr);
    }
  }
}

TEST(ContentSalonHairTest, TheDemoDollsHairTakesTheToolsAndTowels) {
  // Reads the doll from the content folder, not from the salon's made files, so this test depends
  // on the committed prefab. A missing file makes the parser throw.
  std::ifstream in(kContent / "Contents/P102Snow/Prefabs/Npc/Npc012.prefab");
  const json doll = json::parse(in);
  const json* hair = At(doll, "AllItems/ParticleHair");
  ASSERT_NE(hair, nullptr);
  const json& white = (*Component(*hair, "SandboxSlot"))["fields"]["_configs"]["list"]["whiteList"];
  for (const char* variety : {CustumActionAfterDragP154HairTool::kVariety, "Towel"})
    EXPECT_NE(std::find(white.begin(), white.end(), variety), white.end()) << variety;
}

TEST(ContentSalonHairTest, TheChairIsAShampooChairWhoseSettingsNameItsOwnParts) {
  // Kept in a local variable because `chair` points into this vector.
  const std::vector<json> toys = ContentSalonHair::SceneToys(ContentSalon::kScenePath);
  const json* chair = nullptr;
  for (const json& toy : toys)
    if (toy["name"] == ContentSalonHair::kChairName) chair = &toy;
  ASSERT_NE(chair, nullptr);
  EXPECT_EQ((*Component(*chair, "SandboxObject"))["fields"]["_variety"], "ShampooChair") << "the towel and the seat tell it by this";
  // The chair's settings hold full paths that start at AnchorWorld, while At searches below the
  // chair. The prefix is checked first and then cut off, so "AnchorWorld/", the chair's name and
  // "/TapOn" leave "TapOn". A setting that names a node of another toy fails at the prefix.
  const std::string root = std::string("AnchorWorld/") + ContentSalonHair::kChairName + "/";
  const json& fields = (*Component(*chair, CustomActionShampooChair::kTypeName))["fields"];
  for (const char* field : {"childSlot", "adultSlot", "stopcockGO", "emptyGO", "waterSlot", "liquidTf", "ps", "ps2"}) {
    const std::string path = fields[field];
    ASSERT_EQ(path.rfind(root, 0), 0u) << field;
    EXPECT_NE(At(*chair, path.substr(root.size())), nullptr) << field << " " << path;
  }
  // A node without an "active" key counts as switched on, so the tap must carry an explicit false.
  EXPECT_EQ(At(*chair, "TapOn")->value("active", true), false) << "the water is off at first";
  EXPECT_FLOAT_EQ(fields["maxProgress"].get<float>(), 0.74f);
}

TEST(ContentSalonHairTest, EverySoundTheToolsAndTheTapPlayIsSynthesised) {
  std::set<std::string> synthesised;
  for (const ContentSounds::Sound& sound : ContentSounds::All()) {
    const std::string& path = sound.contentPath;
    // Keeps the file name without folder and extension, since toys name sounds that way. For
    // "Sounds/tap.wav" the slash is at 6 and the dot at 10, so substr starts at 7 and takes 10 - 6
    // - 1 = 3 characters, "tap".
    synthesised.insert(path.substr(path.rfind('/') + 1, path.rfind('.') - path.rfind('/') - 1));
  }
  const std::map<std::string, std::string> files = Files();
  std::vector<std::string> played;
  for (const ContentSalonHair::Tool& tool : ContentSalonHair::Tools()) {
    const json prefab = json::parse(files.at(ContentSalonHair::PrefabPath(tool.name)));
    played.push_back((*Component(prefab, "SandboxObject"))["fields"]["_configs"]["sound"]["customDragSound"]);
  }
  for (const json& toy : ContentSalonHair::SceneToys(ContentSalon::kScenePath))
    if (toy["name"] == ContentSalonHair::kChairName) {
      const json& tap = (*Component(*At(toy, "TapOn"), "PlaySoundOnEnable"))["fields"];
      played.push_back(tap["soundEventNamePlayOnEnable"]);
      played.push_back(tap["soundEventNamePlayOnDisable"]);
    }
  // Each tool adds one sound and the chair's tap adds two, for on and off. Without this count, a
  // chair missing from the scene would leave its sounds unchecked and the test would still pass.
  ASSERT_EQ(played.size(), ContentSalonHair::Tools().size() + 2);
  for (const std::string& name : played) EXPECT_TRUE(synthesised.count(name)) << name;
}

}  // namespace

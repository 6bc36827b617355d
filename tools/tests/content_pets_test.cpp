// The committed pet content is what the drawing program makes, every clip the pet's states play is
// a state of its animator and an animation of each grade's skeleton, and only the pet's main slot
// and mouth are touched.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/file_io.h"
#include "tools/content_pets.h"
#include "tools/tests/committed_files.h"

namespace {

const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

TEST(ContentPetsTest, TheCommittedFilesAreWhatTheDrawingProgramMakes) {
  ExpectCommittedFiles(kContent, ContentPets::Files());
}

TEST(ContentPetsTest, EveryClipTheStatesPlayIsAnAnimatorStateAndASkeletonAnimation) {
  nlohmann::json animator, skeletons[3];
  for (const auto& [path, bytes] : ContentPets::Files()) {
    if (path == ContentPets::kAnimatorPath) animator = nlohmann::json::parse(bytes);
    if (path == "Spines/Pet/Egg_SkeletonData.asset") skeletons[0] = nlohmann::json::parse(bytes);
    if (path == "Spines/Pet/Dog001Kid_SkeletonData.asset") skeletons[1] = nlohmann::json::parse(bytes);
    if (path == "Spines/Pet/Dog001Grown_SkeletonData.asset") skeletons[2] = nlohmann::json::parse(bytes);
  }
  for (const char* clip : {"aniIdle", "aniIn", "aniIn001", "aniIn002", "aniDrag", "aniSleep", "aniEat", "aniShit",
                           "aniShow001", "aniDance001", "aniJump001"}) {
    bool state = false;
    for (const auto& s : animator["layers"][0]["states"]) state = state || s["name"] == clip;
    EXPECT_TRUE(state) << clip;
    for (const nlohmann::json& skeleton : skeletons) EXPECT_TRUE(skeleton["skeletonJson"]["animations"].contains(clip)) << clip;
  }
}

// The boxes of a template's nodes, each with its node's path and whether it is switched on.
struct BoxOf {
  std::string node;
  bool on;
  nlohmann::json size;
};

void CollectBoxes(const nlohmann::json& node, const std::string& path, std::vector<BoxOf>& boxes) {
  for (const nlohmann::json& c : node["components"])
    if (c["type"] == "BoxCollider2D") boxes.push_back({path, c.value("enabled", true), c["fields"]["size"]});
  for (const nlohmann::json& child : node["children"])
    CollectBoxes(child, path.empty() ? child["name"].get<std::string>() : path + "/" + child["name"].get<std::string>(), boxes);
}

// The grade boxes give the grown pet's main slot its size. Switched on, they were touched too: the
// egg on the snow took a press on the snowball lying beside it (the grown dog's box is more than
// twice the egg's width), and a blocked pet, whose main box is off, was still picked up.
TEST(ContentPetsTest, OnlyTheMainSlotAndTheMouthAreTouchedTheGradeBoxesOnlyGiveSizes) {
  nlohmann::json pet;
  for (const auto& [path, bytes] : ContentPets::Files())
    if (path == ContentPets::kPetPath) pet = nlohmann::json::parse(bytes);
  ASSERT_TRUE(pet.is_object());
  std::vector<BoxOf> boxes;
  CollectBoxes(pet, "", boxes);
  std::vector<std::string> on, off;
  for (const BoxOf& box : boxes) {
    (box.on ? on : off).push_back(box.node);
    EXPECT_GT(box.size["x"].get<float>(), 0.0f) << box.node;
  }
  EXPECT_EQ(on, (std::vector<std::string>{"Main", "Mouth"}));
  EXPECT_EQ(off, (std::vector<std::string>{"Main/egg", "Main/child", "Main/adult"}));
}

}  // namespace

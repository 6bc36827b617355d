// The committed pet content is what the drawing program makes, and every clip the pet's states
// play is a state of its animator and an animation of each grade's skeleton.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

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

}  // namespace

// The committed doll content is what the drawing program makes, and its skeletons name every slot
// the dressing puts pictures into, each with a picture at set-up.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/file_io.h"
#include "engine/core/game_object.h"
#include "engine/core/json_fields.h"
#include "engine/core/scriptable_object.h"
#include "engine/testing/test_host.h"
#include "tools/content_dolls.h"
#include "tools/tests/committed_files.h"

namespace {

const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

TEST(ContentDollsTest, TheCommittedDollFilesAreWhatTheDrawingProgramMakes) {
  ExpectCommittedFiles(kContent, ContentDolls::Files());
}

TEST(ContentDollsTest, BothSkeletonsHaveEveryDressedSlotWithASetupPictureMeshesAndArmIk) {
  for (bool mermaid : {false, true}) {
    SCOPED_TRACE(mermaid ? "mermaid" : "child");
    const nlohmann::json asset = nlohmann::json::parse(ContentDolls::SkeletonAsset(mermaid));
    const nlohmann::json& doc = asset["skeletonJson"];
    std::set<std::string> slots;
    for (const nlohmann::json& slot : doc["slots"]) {
      const std::string name = slot["name"];
      slots.insert(name);
      // Must hold before the next line reads the key, because operator[] on a const JSON object
      // may not be used with a missing key.
      ASSERT_TRUE(slot.contains("attachment")) << name;
      // The set-up picture has to be an entry of the first skin under the same slot, or the slot
      // would name a picture that the skin does not have.
      EXPECT_TRUE(doc["skins"][0]["attachments"][name].contains(slot["attachment"].get<std::string>())) << name;
    }
    for (const char* needed : {"TSarmL", "armSSLX", "skirtTH", "faH", "fasR", "hatH", "shoeRC", "eyeballL", "nose",
                               "mouthX", "tearsR", "tail"})
      EXPECT_TRUE(slots.count(needed)) << needed;
    std::set<std::string> meshes;
    // Attachments are nested by slot and then by name. The set keeps slot names, so a slot with
    // several meshes counts once, and an attachment without a type is not taken for a mesh.
    for (const auto& [slot, entries] : doc["skins"][0]["attachments"].items())
      for (const auto& [name, attachment] : entries.items())
        if (attachment.value("type", "") == "mesh") meshes.insert(slot);
    EXPECT_TRUE(meshes.count("body") && meshes.count("faH"));
    // Both skeletons need a tail slot, but just one of the two meshes: the child has the skirt's
    // and the mermaid the tail's.
    EXPECT_EQ(meshes.count("skirt"), mermaid ? 0u : 1u);
    EXPECT_EQ(meshes.count("tail"), mermaid ? 1u : 0u);
    std::set<std::string> ik;
    for (const nlohmann::json& c : doc["ik"]) {
      ik.insert(c["name"].get<std::string>());
      // The arms' ragdolls fade their IKs in from nothing.
      if (c["name"].get<std::string>().rfind("armIK", 0) == 0) {
        EXPECT_EQ(c["mix"].get<float>(), 0.0f);
      }
    }
    // An exact match, so an additional constraint fails as well as a missing one.
    EXPECT_EQ(ik, (std::set<std::string>{"ikL", "ikR", "armIK", "armIKL"}));
    std::set<std::string> bones;
    for (const nlohmann::json& b : doc["bones"]) bones.insert(b["name"].get<std::string>());
    for (const char* bone : {"ragdollL", "ragdollR", "armIK", "armIKL"}) EXPECT_TRUE(bones.count(bone)) << bone;
    for (const char* animation : {"aniIdle", "aniDrag", "aniShow001", "aniShow002", "aniShow003", "faceIdle"})
      EXPECT_TRUE(doc["animations"].contains(animation)) << animation;
  }
}

// The idle rule asks for a show by setting the body number to 31, 32 or 33: each leads the doll's
// controller to its show, which plays once and goes back to the idle.
TEST(ContentDollsTest, TheBodyNumbersOfTheIdleRuleLeadToTheirShowsAndBackToTheIdle) {
  engine::testing::TestHost host;
  auto* controller = engine::ScriptableObject::CreateInstance<engine::AnimatorController>();
  for (const auto& [path, bytes] : ContentDolls::Files()) {
    if (path.ends_with("Npc_Animator.asset")) {
      ASSERT_TRUE(engine::OverwriteFromJsonText(bytes, *controller, "test"));
    }
  }
  auto* animator = engine::GameObject::Create("Doll")->AddComponent<engine::Animator>();
  animator->SetRuntimeAnimatorController(controller);
  // Lets the animator take up its first state, which the loop's first pass asserts to be aniIdle.
  host.Step();
  for (int show = 1; show <= 3; ++show) {
    const std::string name = "aniShow00" + std::to_string(show);
    SCOPED_TRACE(name);
    ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("aniIdle"));
    // For show = 2 this sets 32, which has to lead to aniShow002.
    animator->SetInteger("aniBodyNum", 30 + show);
    // Half a second is enough to enter the show but not to finish it.
    host.StepSeconds(0.5f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(name));
    // Reset while the show is still playing, so that the number no longer asks for a show once the
    // idle is back.
    animator->SetInteger("aniBodyNum", 0);
    // Leaves time for the show to end; the next pass starts by asserting the idle.
    host.StepSeconds(2.0f);
  }
  // The last show has no following pass, so its return to the idle is checked here.
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("aniIdle"));
}

}  // namespace

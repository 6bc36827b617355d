// The committed toys the girl reacts to are what the drawing program makes, and they are where the
// doll's reactions look for them: the gum's bubble at the path its number names, the effects at the
// doll's own paths, the bed's quilt under the bed.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/file_io.h"
#include "pets/actions/custom_action_adult.h"
#include "tools/content_reactions.h"
#include "tools/tests/committed_files.h"

namespace {

// Ties the drawn reaction toys to the code that looks them up. Document fetches a made file by
// path and Fields picks one component's settings from it. The tests then compare these with the
// paths and names CustomActionAdult works out or holds as constants, and with the quilt nodes
// under the bed.
const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

TEST(ContentReactionsTest, TheCommittedFilesAreWhatTheDrawingProgramMakes) {
  ExpectCommittedFiles(kContent, ContentReactions::Files());
}

// Gives JSON null for a path that is not made, which is what the effects check below tests for.
nlohmann::json Document(const std::string& path) {
  for (const auto& [file, bytes] : ContentReactions::Files())
    if (file == path) return nlohmann::json::parse(bytes);
  return nullptr;
}

// Returns the fields of the first component of that type, or null. The pointer leads into `node`,
// so callers keep the document in a local variable while they use it.
const nlohmann::json* Fields(const nlohmann::json& node, const std::string& type) {
  for (const nlohmann::json& component : node["components"])
    if (component["type"] == type) return &component["fields"];
  return nullptr;
}

TEST(ContentReactionsTest, TheGumsBubbleAndTheDollsEffectsAreAtThePathsTheDollAsksFor) {
  const nlohmann::json gum = Document(ContentReactions::kGum);
  const nlohmann::json* object = Fields(gum, "SandboxObject");
  ASSERT_TRUE(object);
  // The bubble's path is built from two sources: the number read from the gum's name and the
  // variety number in its fields. Renaming the gum or changing its variety number can therefore
  // break the link to its bubble.
  const std::optional<int32_t> number = Sandbox::CustomActionAdult::GumNumber(gum["name"]);
  ASSERT_TRUE(number) << gum["name"];
  EXPECT_EQ((*object)["_subvariety"], "BubbleGum");
  EXPECT_EQ(Sandbox::CustomActionAdult::BubblePath((*object)["_varietyNumber"], *number), ContentReactions::kBubble);
  EXPECT_EQ(Document(ContentReactions::kBubble)["name"], "Bubble_P105_003");
  for (const char* effect : {Sandbox::CustomActionAdult::kObjectOnEffect, Sandbox::CustomActionAdult::kEatEffect,
                             Sandbox::CustomActionAdult::kEatHappyEffect})
    EXPECT_FALSE(Document(effect).is_null()) << effect;
}

TEST(ContentReactionsTest, TheBedsQuiltLiesFlatUntilASleeperDrawsItUp) {
  const nlohmann::json bed = Document(ContentReactions::kBed);
  const nlohmann::json* quilt = Fields(bed, "CustomActionBed");
  ASSERT_TRUE(quilt);
  EXPECT_EQ((*quilt)["QuiltRoot"], "QuiltRoot");
  for (const nlohmann::json& child : bed["children"]) {
    if (child["name"] != "QuiltRoot") continue;
    ASSERT_EQ(child["children"].size(), 2u);
    EXPECT_EQ(child["children"][0]["name"], "Quilt");
    // The flat quilt must have no "active" key at all, so even an explicit true would fail here.
    // The folded one must carry the key with the value false.
    EXPECT_FALSE(child["children"][0].contains("active"));
    EXPECT_EQ(child["children"][1]["name"], "QuiltFold");
    EXPECT_EQ(child["children"][1]["active"], false);
    // Leaves the test once QuiltRoot has been checked, so the failure after the loop is reached
    // only when no child has that name.
    return;
  }
  ADD_FAILURE() << "no QuiltRoot under the bed";
}

}  // namespace

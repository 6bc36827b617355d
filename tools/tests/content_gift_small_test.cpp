// The committed shelf of small toys is what the drawing program makes; the gift shop's save puts
// the toys on the shelf; the camera's four photographs, the jack-in-the-box's animations and the
// sounds the toys name are all in the content; the cup and its lid carry the varieties the cup's
// component tells apart.

#include "tools/content_gift_small.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/json_fields.h"
#include "engine/core/log.h"
#include "engine/core/scriptable_object.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/testing/test_host.h"
#include "scenes/p153_gift/gift_small_toys.h"
#include "tools/content_market.h"
#include "tools/tests/committed_files.h"

namespace {

using nlohmann::json;

// Reads the templates the drawing program returns and checks that the names in them lead to things
// that exist. TemplateFields finds a file by path, parses it and digs out the fields of one
// component type, and the tests compare those fields with the toys' own constants, with sound
// events on disk or with the animations of a loaded skeleton. The shelf's placement is checked in
// the gift shop's save, which comes from the market's drawing program instead.
const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

std::string FileOf(const std::string& wanted) {
  // A path that was not drawn gives empty text; json::parse throws on that, so callers that want a
  // plain failure test for emptiness first.
  for (const auto& [path, bytes] : ContentGiftSmall::Files())
    if (path == wanted) return bytes;
  return {};
}

// The fields of the first component of `type` in a template, searched through its children.
json FieldsOf(const json& node, const std::string& type) {
  // The node's own components are tried before its children. A component of the right type without
  // fields gives an empty object, so null is left to mean that the type was not found.
  for (const json& c : node.value("components", json::array()))
    if (c["type"] == type) return c.value("fields", json::object());
  // A null from one child sends the search on to the next sibling; the first match, depth first,
  // wins.
  for (const json& child : node.value("children", json::array()))
    if (json found = FieldsOf(child, type); !found.is_null()) return found;
  return nullptr;
}
json TemplateFields(const char* path, const std::string& type) { return FieldsOf(json::parse(FileOf(path)), type); }

bool SoundEventExists(const std::string& name) {
  return std::filesystem::exists(kContent / ("Resources/Sound/QVSound/Events/" + name + ".asset"));
}

TEST(ContentGiftSmallTest, TheCommittedFilesAreWhatTheDrawingProgramMakes) { ExpectCommittedFiles(kContent, ContentGiftSmall::Files()); }

TEST(ContentGiftSmallTest, TheGiftShopsSavePutsTheToysOnTheShelf) {
  std::string save;
  for (const auto& [path, bytes] : ContentMarket::Files())
    if (path == ContentMarket::kGiftDesignerSavePath) save = bytes;
  ASSERT_FALSE(save.empty());
  // Toys name their shelf by object id, not by path: here the id is the shelf's template path
  // followed by "_P153_-1". If the id format changed, the count below would fall to 0.
  const std::string shelfId = std::string(ContentGiftSmall::kShelfPrefab) + "_P153_-1";
  int onShelf = 0;
  bool shelf = false;
  const json records = json::parse(save)["objects"];
  for (const json& record : records) {
    shelf = shelf || record["Path"] == ContentGiftSmall::kShelfPrefab;
    // Records that sit in no slot lack "BelongSlot", which must be tested before the const record
    // is indexed.
    if (record.contains("BelongSlot") && record["BelongSlot"]["ObjId"] == shelfId) {
      ++onShelf;
      EXPECT_EQ(record["BelongSlot"]["BehaviourType"], "Sandbox.SandboxBehaviourPlace") << record["Path"];
    }
  }
  EXPECT_TRUE(shelf);
  EXPECT_EQ(onShelf, 4) << "the camera, the jack-in-the-box, the cup and the lid";
}

TEST(ContentGiftSmallTest, TheCameraPrintsPhotographsDrawnHere) {
  const json camera = TemplateFields(ContentGiftSmall::kCameraPrefab, "CustomActionAfterClickToyCamera");
  ASSERT_TRUE(camera.is_object());
  EXPECT_EQ(camera["slot"], "Body");
  EXPECT_GT(camera["DelayTime"].get<float>(), 0.0f);
  engine::testing::TestHost host;
  std::vector<std::string> assets;
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  // The list of photographs is asked of the component itself, so adding one there without drawing
  // it fails here.
  holder->AddComponent<CustomActionAfterClickToyCamera>()->GetRequiredAssets(assets);
  ASSERT_EQ(assets.size(), 4u);
  for (const std::string& path : assets) {
    const std::string photo = FileOf(path);
    ASSERT_FALSE(photo.empty()) << path;
    // The path stored inside the photograph must equal the path it was found under, or a saved
    // photograph would point to a different template.
    EXPECT_EQ(FieldsOf(json::parse(photo), "SandboxObject")["_path"], path) << "a photograph saves under its own template";
  }
  engine::Object::Destroy(holder);
}

TEST(ContentGiftSmallTest, TheJackInTheBoxPlaysAnimationsItsSkeletonHas) {
  const json tap = TemplateFields(ContentGiftSmall::kSpineToyPrefab, "ClickToPlaySkeletonAnimation");
  const json skeleton = TemplateFields(ContentGiftSmall::kSpineToyPrefab, "SkeletonAnimation");
  ASSERT_TRUE(tap.is_object() && skeleton.is_object());
  EXPECT_EQ(TemplateFields(ContentGiftSmall::kSpineToyPrefab, "CustomActionAfterDragSpineToy")["scpt"], "Body")
      << "the drag frees the tap animation on the main slot";
  EXPECT_TRUE(SoundEventExists(tap["soundKey"]));

  engine::testing::TestHost host;
  engine::LogCapture quiet;  // the pages' pictures are served by the content build, not here
  auto* asset = engine::ScriptableObject::CreateInstance<engine::SkeletonDataAsset>();
  // The skeleton's path is taken from the toy's own template, so a wrong reference there fails
  // here even if the right skeleton was drawn.
  engine::OverwriteFromJson(engine::Json::parse(FileOf(skeleton["skeletonDataAsset"])), *asset);
  std::shared_ptr<const engine::SkeletonData> data = asset->GetSkeletonData();
  ASSERT_TRUE(data);
  // Covers the tap, the idle and the animation the skeleton component itself names, since these
  // are three separate fields that could drift apart.
  for (const json& name : {tap["clickAni"], tap["idleAni"], skeleton["AnimationName"]})
    EXPECT_NE(data->FindAnimation(name.get<std::string>()), nullptr) << name;
  // The tap has to last longer than half a second; exactly 0.5 fails.
  EXPECT_GT(data->FindAnimation(tap["clickAni"].get<std::string>())->duration, 0.5f);
}

TEST(ContentGiftSmallTest, TheLidAndTheCupCarryTheVarietiesTheCupTellsApart) {
  using Cup = CustomActionAfterPlaceCupCover;
  // The template's text is compared with the constants in the cup's component, so renaming a
  // variety on one side alone is caught.
  EXPECT_EQ(TemplateFields(ContentGiftSmall::kCupPrefab, "SandboxObject")["_variety"], Cup::kOpenVariety);
  EXPECT_EQ(TemplateFields(ContentGiftSmall::kLidPrefab, "SandboxObject")["_variety"], Cup::kLidVariety);
  const json cover = TemplateFields(ContentGiftSmall::kCupPrefab, "CustomActionAfterPlaceCupCover");
  ASSERT_TRUE(cover.is_object());
  EXPECT_EQ(cover["obj"], "") << "the component covers its own cup";
  EXPECT_TRUE(SoundEventExists(cover["cupCloseSound"]));
}

}  // namespace

// The party stage's looks in the built content: a holder read from the stage's template finds the
// looks' atlas, which holds every picture the stage and the speaker pick by name in both looks
// (back wall, curtains, floor glow, speaker, and the counting sign's 1 to 16), and the holders'
// settings are among the built-in resources, so a holder draws the picture on its renderer; the
// spotlights' and stars' skeletons have a skin for each look and the animation they loop.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "assets/content_components.h"
#include "assets/dynamic_texture.h"
#include "assets/dynamic_texture_holder.h"
#include "assets/dynamic_texture_setting_asset.h"
#include "engine/core/file_io.h"
#include "engine/core/game_object.h"
#include "engine/core/json_fields.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/testing/test_host.h"
#include "scenes/p005_party/change_stage.h"
#include "tools/content_party_stage.h"
#include "tools/tests/built_game_content.h"

namespace {

namespace fs = std::filesystem;
using QVLibraryUnityDynamicTexture::DynamicTextureHolder;
using QVLibraryUnityDynamicTexture::DynamicTextureSettingAsset;

const fs::path kContent = MOSSFOLD_CONTENT_DIR;

// The fields of the first holder on the template node of that name, or null.
nlohmann::json HolderFields(const nlohmann::json& node, const std::string& name) {
  if (node.value("name", "") == name)
    for (const nlohmann::json& component : node["components"])
      if (component.value("type", "") == "DynamicTextureHolder") return component["fields"];
  if (node.contains("children"))
    for (const nlohmann::json& child : node["children"]) {
      nlohmann::json found = HolderFields(child, name);
      if (!found.is_null()) return found;
    }
  return nullptr;
}

class PartyStageContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(content_.Build(kContent, host_.Root() / "data"));
    OSTREL::Addressable::RegisterContentComponents();
    content_.ServeAssets();
    DynamicTextureSettingAsset::_instance.Reset();
  }
  void TearDown() override {
    DynamicTextureSettingAsset::_instance.Reset();
    BuiltGameContent::StopServing();
  }

  // A renderer with a holder whose fields are those of the template node of that name.
  DynamicTextureHolder* HolderLike(const std::string& templatePath, const std::string& node) {
    const nlohmann::json document =
        nlohmann::json::parse(engine::ReadFile(kContent / templatePath).value_or(""), nullptr, false);
    const nlohmann::json fields = HolderFields(document, node);
    EXPECT_TRUE(fields.is_object()) << templatePath << " " << node;
    engine::GameObject* go = engine::GameObject::Create(node);
    renderer_ = go->AddComponent<engine::SpriteRenderer>();
    auto* holder = go->AddComponent<DynamicTextureHolder>();
    EXPECT_TRUE(engine::OverwriteFromJson(fields, *holder));
    return holder;
  }

  engine::testing::TestHost host_;
  BuiltGameContent content_;
  engine::SpriteRenderer* renderer_ = nullptr;
};

TEST_F(PartyStageContentTest, EveryPictureTheStageAndTheSpeakerPickIsInTheLooksAtlas) {
  engine::LogCapture log;
  struct Case {
    const char* templatePath;
    const char* node;
  };
  const std::vector<std::string> centres = [] {
    std::vector<std::string> all;
    for (int n = 1; n <= ChangeStage::kCenterPictures; ++n) all.push_back(ChangeStage::CenterSpriteName(n));
    return all;
  }();
  for (const Case& c :
       {Case{ContentPartyStage::kStagePath, "Backdrop"}, Case{ContentPartyStage::kStagePath, "Centre"},
        Case{ContentPartyStage::kSpeakerPath, "Look"}}) {
    DynamicTextureHolder* holder = HolderLike(c.templatePath, c.node);
    ASSERT_NE(holder->dynamicTextureAsset(), nullptr) << c.node << " finds its atlas";
    std::vector<std::string> names = centres;
    for (int look = 1; look <= ContentPartyStage::kLooks; ++look)
      for (const char* ending : {"001", "002", "007"})
        names.push_back(fmt::format("Bu_P005_Stage00{}_{}", look, ending));
    for (int look = 1; look <= ContentPartyStage::kLooks; ++look)
      names.push_back(fmt::format("Mask_P005_Stage00{}_008", look));
    std::vector<const engine::Sprite*> shown;
    for (const std::string& name : names) {
      holder->SetSpriteName(name);
      const engine::Sprite* sprite = renderer_->sprite();
      ASSERT_NE(sprite, nullptr) << c.node << " shows " << name;
      EXPECT_EQ(sprite->Name(), name);
      EXPECT_GT(sprite->rect().width, 0.0f);
      for (const engine::Sprite* earlier : shown)
        EXPECT_NE(earlier, sprite) << name << " is a picture of its own";
      shown.push_back(sprite);
    }
    engine::Object::DestroyImmediate(holder->gameObject());
  }
  EXPECT_FALSE(log.Contains("No DynamicTextureSetting in Resources"));
}

TEST_F(PartyStageContentTest, TheSpotlightsAndStarsHaveASkinForEachLookAndTheirLoop) {
  struct Case {
    const char* path;
    const char* skinPrefix;
    const char* animation;
  };
  for (const Case& c :
       {Case{"Spines/P005Stage/P005StageSpotlight_SkeletonData.asset", "ColorSpotlight00", "aniSweep"},
        Case{"Spines/P005Stage/P005StageTurn_SkeletonData.asset", "aniTurn00", "aniTurn"}}) {
    auto* asset = dynamic_cast<engine::SkeletonDataAsset*>(
        content_.LoadAsset(c.path, typeid(engine::SkeletonDataAsset)));
    ASSERT_NE(asset, nullptr) << c.path;
    std::shared_ptr<const engine::SkeletonData> data = asset->GetSkeletonData();
    ASSERT_TRUE(data) << c.path;
    for (int look = 1; look <= ContentPartyStage::kLooks; ++look)
      EXPECT_NE(data->FindSkin(c.skinPrefix + std::to_string(look)), nullptr) << c.path << " look " << look;
    EXPECT_NE(data->FindAnimation(c.animation), nullptr) << c.path;
  }
}

}  // namespace

// The game's own content sources: they build, their pictures are what the drawing program draws,
// and their scenes and templates use only component types the engine knows.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "assets/addressable_settings.h"
#include "assets/asset_bundle.h"
#include "assets/main_manifest.h"
#include "config/config_tables.h"
#include "config/init_config_tables.h"
#include "config/table_byte_source.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/object_template.h"
#include "engine/physics2d/physics2d_components.h"
#include "engine/render/render_components.h"
#include "engine/testing/test_host.h"
#include "foundation/invariant.h"
#include "tools/content_builder.h"
#include "tools/content_pictures.h"

namespace fs = std::filesystem;
using OSTREL::Addressable::AssetBundle;
using OSTREL::Addressable::MainManifest;

namespace {

const fs::path kContent = MOSSFOLD_CONTENT_DIR;

// Serves the tables from the built table bundle, as the asset system does at start-up.
class BundleTableSource : public ITableByteSource {
 public:
  BundleTableSource(std::unique_ptr<AssetBundle> bundle, std::string prefixPath)
      : bundle_(std::move(bundle)), prefixPath_(std::move(prefixPath)) {}
  std::optional<std::string> LoadContent(std::string_view contentPath) override {
    const std::string* bytes =
        bundle_->LoadAsset(Invariant::ToLower(prefixPath_ + "/" + std::string(contentPath)));
    if (!bytes) return std::nullopt;
    return *bytes;
  }
  std::optional<std::string> LoadPackaged(std::string_view) override { return std::nullopt; }

 private:
  std::unique_ptr<AssetBundle> bundle_;
  std::string prefixPath_;
};

TEST(GameContentTest, TheCommittedPicturesAreWhatTheDrawingProgramDraws) {
  for (const ContentPictures::Picture& picture : ContentPictures::All()) {
    std::optional<std::string> committed = engine::ReadFile(kContent / picture.contentPath);
    ASSERT_TRUE(committed) << picture.contentPath << " is missing: run draw_content_pictures";
    EXPECT_TRUE(*committed == ContentPictures::Draw(picture))
        << picture.contentPath << " is out of date: run draw_content_pictures";
  }
}

// The game's content built into a test folder, and its manifest.
class GameContentBuildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ContentBuilder::Build(kContent, host_.Root() / "data"));
    manifest_ = MainManifest::FromBytes(engine::ReadFile(pack_ / "groups.manifest").value_or(""));
  }
  // The bundle of a record, loaded and checked as the game loads it.
  std::unique_ptr<AssetBundle> Load(const OSTREL::Addressable::GroupManifest& record) const {
    return AssetBundle::LoadFromFile(pack_ / (record.name + "_" + std::to_string(record.crc)), record.crc);
  }

  engine::testing::TestHost host_;
  const fs::path pack_ = host_.Root() / "data/StreamingAssets/AddressableAssetBundles";
  std::unique_ptr<MainManifest> manifest_;
};

TEST_F(GameContentBuildTest, TheContentBuildsAndItsScenesAndTemplatesLoadCleanly) {
  engine::RegisterRenderComponents();
  engine::RegisterPhysics2DComponents();
  ASSERT_TRUE(manifest_);
  for (const char* scene : {"p100welcome", "p101main", "p102snow"})
    EXPECT_TRUE(manifest_->ContainsSceneName(0, scene)) << scene;

  engine::LogCapture log;
  int documents = 0;
  for (const auto& [name, record] : manifest_->manifestMap) {
    std::unique_ptr<AssetBundle> bundle = Load(*record);
    ASSERT_TRUE(bundle) << name;
    for (const std::string& path : bundle->GetAllAssetNames()) {
      const bool scene = path.ends_with(".scene");
      if (!scene && !path.ends_with(".prefab")) continue;
      const nlohmann::json document = nlohmann::json::parse(*bundle->LoadAsset(path));
      for (const nlohmann::json& root : scene ? document["roots"] : nlohmann::json::array({document})) {
        engine::GameObject* made = engine::ObjectTemplate::FromJson(root, path);
        EXPECT_TRUE(made) << path;
        if (made) engine::Object::DestroyImmediate(made);
        ++documents;
      }
    }
  }
  EXPECT_GT(documents, 0);
  for (const engine::LogCapture::Entry& entry : log.Entries())
    if (entry.level != engine::LogLevel::Message) ADD_FAILURE() << entry.line;
}

TEST_F(GameContentBuildTest, TheStartUpFindsEveryTableInTheContent) {
  ASSERT_TRUE(manifest_);
  const OSTREL::Addressable::GroupManifest* tables = nullptr;
  ASSERT_TRUE(manifest_->TryGetManifestByName("configtables_assets", tables));
  std::unique_ptr<OSTREL::Addressable::AddressableSettings> settings =
      OSTREL::Addressable::AddressableSettings::FromJson(
          engine::ReadFile(kContent / "Resources/AddressableSettings.json").value_or(""));
  ASSERT_TRUE(settings);
  BundleTableSource source(Load(*tables), settings->prefixPath);
  ITableByteSource::Install(&source);
  InitConfigTables::ResetForTesting();
  engine::LogCapture log;
  InitConfigTables::Init();
  EXPECT_TRUE(InitConfigTables::IsInitialized());
  for (const engine::LogCapture::Entry& entry : log.Entries())
    if (entry.level != engine::LogLevel::Message) ADD_FAILURE() << entry.line;
  EXPECT_EQ(CommonTemplateByte::GetChannelInfo("GOOGLE_PLAY").PACKAGE_NAME, "com.mossfold.game");
  EXPECT_FALSE(StringsTemplateByte::TemOrDefault("Tips:ResetTxt").text.empty());
  ITableByteSource::Install(nullptr);
  InitConfigTables::ResetForTesting();
}

}  // namespace

// The game's own content sources: they build, their pictures are what the drawing program draws,
// and their scenes and templates use only component types the engine knows.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "assets/addressable_settings.h"
#include "assets/asset_bundle.h"
#include "assets/asset_bundle_assets.h"
#include "assets/content_components.h"
#include "assets/main_manifest.h"
#include "config/config_tables.h"
#include "config/init_config_tables.h"
#include "config/table_byte_source.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/object_template.h"
#include "engine/core/ref_json.h"
#include "engine/core/scene_manager.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/png_codec.h"
#include "engine/render/render_device.h"
#include "engine/render/screen.h"
#include "engine/testing/test_host.h"
#include "flow/input_components.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/physics2d/collider2d.h"
#include "flow/clickable.h"
#include "flow/pages/p100_welcome.h"
#include "flow/pages/ui_popup_reset_data.h"
#include "flow/pages/pages_start_up.h"
#include "foundation/animation_curve_asset.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "foundation/invariant.h"
#include "sandbox/behaviours/objects/object_behaviour_support.h"
#include "sandbox/sandbox_start_up.h"
#include "scene/scene_start_up.h"
#include "sound/container_tree_element.h"
#include "sound/folder_sound_asset_loader.h"
#include "sound/qv_sound_resources.h"
#include "sound/sound_environment.h"
#include "sound/sound_event.h"
#include "sound/sound_sfx_container.h"
#include "tools/content_builder.h"
#include "tools/content_pictures.h"
#include "tools/content_sounds.h"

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

// The component types the content names: the engine's and the game code's, as its start-up names them.
void RegisterGameComponents() {
  OSTREL::Addressable::RegisterContentComponents();
  RegisterInputComponents();
  Sandbox::SandboxStartUp::Run();
  Sandbox::SceneStartUp::Run();
  PagesStartUp::Run();
}

TEST(GameContentTest, TheCommittedPicturesAreWhatTheDrawingProgramDraws) {
  for (const ContentPictures::Picture& picture : ContentPictures::All()) {
    std::optional<std::string> committed = engine::ReadFile(kContent / picture.contentPath);
    ASSERT_TRUE(committed) << picture.contentPath << " is missing: run draw_content_pictures";
    EXPECT_TRUE(*committed == ContentPictures::Draw(picture))
        << picture.contentPath << " is out of date: run draw_content_pictures";
  }
}

TEST(GameContentTest, TheCommittedSoundsAreWhatTheSynthesiserMakes) {
  for (const ContentSounds::Sound& sound : ContentSounds::All()) {
    std::optional<std::string> committed = engine::ReadFile(kContent / sound.contentPath);
    ASSERT_TRUE(committed) << sound.contentPath << " is missing: run make_content_sounds";
    EXPECT_TRUE(*committed == ContentSounds::Encode(sound))
        << sound.contentPath << " is out of date: run make_content_sounds";
    // Each is a clean, short mono clip the mixer can decode.
    std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Decode(*committed, sound.contentPath);
    ASSERT_TRUE(clip) << sound.contentPath;
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), ContentSounds::kSampleRate);
  }
  for (const ContentSounds::Document& document : ContentSounds::Documents()) {
    std::optional<std::string> committed = engine::ReadFile(kContent / document.contentPath);
    ASSERT_TRUE(committed) << document.contentPath << " is missing: run make_content_sounds";
    EXPECT_EQ(*committed, document.text) << document.contentPath << " is out of date: run make_content_sounds";
  }
}

// The game's content built into a test folder, and its manifest.
class GameContentBuildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ContentBuilder::Build(kContent, host_.Root() / "data"));
    manifest_ = MainManifest::FromBytes(engine::ReadFile(pack_ / "groups.manifest").value_or(""));
  }
  void TearDown() override { engine::AssetPathResolver::Install({}); }

  static std::unique_ptr<OSTREL::Addressable::AddressableSettings> Settings() {
    return OSTREL::Addressable::AddressableSettings::FromJson(
        engine::ReadFile(kContent / "Resources/AddressableSettings.json").value_or(""));
  }

  // Serves content paths from every asset bundle of the build, as the asset layer serves them
  // from the loaded bundles in the game.
  void ServeAssetsFromTheBundles() {
    ASSERT_TRUE(manifest_);
    std::unique_ptr<OSTREL::Addressable::AddressableSettings> settings = Settings();
    ASSERT_TRUE(settings);
    for (const auto& [name, record] : manifest_->manifestMap)
      if (!record->isScene) assetBundles_.push_back(Load(*record));
    engine::AssetPathResolver::Install(
        [this, prefix = settings->prefixPath](std::string_view path, std::type_index type) -> engine::Object* {
          const std::string stored = Invariant::ToLower(prefix + "/" + std::string(path));
          for (const std::shared_ptr<AssetBundle>& bundle : assetBundles_) {
            if (!bundle || !bundle->LoadAsset(stored)) continue;
            if (type == typeid(engine::Sprite))
              return OSTREL::Addressable::AssetBundleAssets::LoadAsset<engine::Sprite>(bundle, stored);
            if (type == typeid(engine::Texture2D))
              return OSTREL::Addressable::AssetBundleAssets::LoadAsset<engine::Texture2D>(bundle, stored);
          }
          return nullptr;
        });
  }
  // The bundle of a record, loaded and checked as the game loads it.
  std::unique_ptr<AssetBundle> Load(const OSTREL::Addressable::GroupManifest& record) const {
    return AssetBundle::LoadFromFile(pack_ / (record.name + "_" + std::to_string(record.crc)), record.crc);
  }

  engine::testing::TestHost host_;
  const fs::path pack_ = host_.Root() / "data/StreamingAssets/AddressableAssetBundles";
  std::unique_ptr<MainManifest> manifest_;
  std::vector<std::shared_ptr<AssetBundle>> assetBundles_;
};

TEST_F(GameContentBuildTest, TheContentBuildsAndItsScenesAndTemplatesLoadCleanly) {
  RegisterGameComponents();
  ServeAssetsFromTheBundles();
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

// The welcome page's logo plays "aniIn" then "aniIdle" from either language's skeleton data, and
// the start button bounces on the common curve: each is a document the bundles hand out as its asset.
TEST_F(GameContentBuildTest, TheWelcomePageFindsItsLogoAnimationsAndTheBounceCurve) {
  ASSERT_TRUE(manifest_);
  std::unique_ptr<OSTREL::Addressable::AddressableSettings> settings = Settings();
  ASSERT_TRUE(settings);
  engine::LogCapture log;
  // The bundle holding the content path, loaded as the game loads it, and the path stored in it.
  auto bundleOf = [&](const std::string& contentPath, std::string& stored) -> std::shared_ptr<AssetBundle> {
    MainManifest::VariantValue value;
    stored = Invariant::ToLower(settings->prefixPath + "/" + contentPath);
    if (!manifest_->TryGetValueByAssetPathAndVariant(stored, 0, value) || !value.manifest) return nullptr;
    stored = value.assetPath;
    return Load(*value.manifest);
  };
  for (const char* path : {P100Welcome::kLogoSkeleton, P100Welcome::kLogoSkeletonCn}) {
    std::string stored;
    std::shared_ptr<AssetBundle> bundle = bundleOf(path, stored);
    ASSERT_TRUE(bundle) << path << " is not in the content";
    auto* data = OSTREL::Addressable::AssetBundleAssets::LoadAsset<engine::SkeletonDataAsset>(bundle, stored);
    ASSERT_NE(data, nullptr) << path;
    for (const char* animation : {"aniIn", "aniIdle"}) {
      const engine::SkeletonDataAsset::Animation* found = data->FindAnimation(animation);
      ASSERT_NE(found, nullptr) << path << " lacks " << animation;
      EXPECT_GT(found->duration, 0.0f) << path << " " << animation;
    }
  }
  std::string stored;
  std::shared_ptr<AssetBundle> common = bundleOf(Function::kBounceCurvePath, stored);
  ASSERT_TRUE(common) << Function::kBounceCurvePath << " is not in the content";
  auto* curve = OSTREL::Addressable::AssetBundleAssets::LoadAsset<AnimationCurveAsset>(common, stored);
  ASSERT_NE(curve, nullptr);
  // A squash and stretch: from the rest scale out to the full bounce and back to rest.
  ASSERT_GE(curve->curve.length(), 3);
  EXPECT_FLOAT_EQ(curve->curve.Evaluate(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(curve->curve.Evaluate(curve->curve.keys.back().time), 0.0f);
  float peak = 0.0f;
  for (const Keyframe& key : curve->curve.keys) peak = std::max(peak, key.value);
  EXPECT_FLOAT_EQ(peak, 1.0f);
  for (const engine::LogCapture::Entry& entry : log.Entries())
    if (entry.level != engine::LogLevel::Message) ADD_FAILURE() << entry.line;
}

// The erase popup the welcome page's reset button opens: a "View" that scales in and out, and the
// "Reset" and "Close" buttons the popup binds, each one a button a finger can tap.
TEST_F(GameContentBuildTest, TheErasePopupTemplateHoldsWhatThePopupBinds) {
  ASSERT_TRUE(manifest_);
  RegisterGameComponents();
  ServeAssetsFromTheBundles();
  std::unique_ptr<OSTREL::Addressable::AddressableSettings> settings = Settings();
  ASSERT_TRUE(settings);
  const std::string stored = Invariant::ToLower(settings->prefixPath + "/" + UIPopupResetData::kPrefabPath);
  MainManifest::VariantValue value;
  ASSERT_TRUE(manifest_->TryGetValueByAssetPathAndVariant(stored, 0, value) && value.manifest)
      << UIPopupResetData::kPrefabPath << " is not in the content";
  std::unique_ptr<AssetBundle> bundle = Load(*value.manifest);
  ASSERT_TRUE(bundle);
  engine::GameObject* popup = engine::ObjectTemplate::FromJson(
      nlohmann::json::parse(*bundle->LoadAsset(value.assetPath)), UIPopupResetData::kPrefabPath);
  ASSERT_NE(popup, nullptr);
  EXPECT_NE(popup->transform()->Find("View"), nullptr);
  for (const char* name : {"Reset", "Close"}) {
    engine::Transform* button = TransformUtility::GetChildByNameRecursively(popup->transform(), name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_NE(button->gameObject()->GetComponent<Clickable>(), nullptr) << name;
    EXPECT_NE(button->gameObject()->GetComponent<engine::Collider2D>(), nullptr) << name;
  }
  engine::Object::DestroyImmediate(popup);
}

TEST_F(GameContentBuildTest, TheStartUpFindsEveryTableInTheContent) {
  ASSERT_TRUE(manifest_);
  const OSTREL::Addressable::GroupManifest* tables = nullptr;
  ASSERT_TRUE(manifest_->TryGetManifestByName("configtables_assets", tables));
  std::unique_ptr<OSTREL::Addressable::AddressableSettings> settings = Settings();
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

// The snow village as the game shows it: its scene and pictures from the built bundles, drawn
// offscreen at the pictures' own size (100 pixels a unit, 640 x 360 for the camera's 3.6 units).
TEST_F(GameContentBuildTest, TheSnowVillageDrawsItsPicturesFromTheBuiltBundles) {
  ASSERT_TRUE(manifest_);
  ASSERT_TRUE(engine::RenderDevice::StartHeadless()) << "no offscreen OpenGL ES 3 context (EGL, Mesa)";
  RegisterGameComponents();
  ServeAssetsFromTheBundles();
  const OSTREL::Addressable::GroupManifest* scenesRecord = nullptr;
  ASSERT_TRUE(manifest_->TryGetManifestByName("p102snow_scenes", scenesRecord));
  std::shared_ptr<AssetBundle> scenes = Load(*scenesRecord);
  ASSERT_TRUE(scenes);

  engine::LogCapture log;
  OSTREL::Addressable::AssetBundleAssets::RegisterScenes(scenes, "P102Snow");
  engine::Screen::SetResolution(640, 360);
  engine::SceneManager::LoadScene("P102Snow");
  host_.Step();
  engine::FrameRenderer::Render();
  const fs::path shot = fs::path(MOSSFOLD_SCREENSHOT_DIR) / "P102Snow.png";
  EXPECT_TRUE(engine::FrameRenderer::WriteScreenshot(shot.string()));
  std::cout << "snow village screenshot: " << shot.string() << "\n";
  // The page script starts its page flow here without the game's root, which the main job's test
  // plays through; what this test holds the content to is that its parts load and draw.
  for (const engine::LogCapture::Entry& entry : log.Entries())
    if (entry.level != engine::LogLevel::Message &&
        (entry.line.find("[Template]") != std::string::npos || entry.line.find("[Addressable]") != std::string::npos ||
         entry.line.find("[Renderer]") != std::string::npos))
      ADD_FAILURE() << entry.line;

  // The colour the picture has at a screen pixel when drawn 1:1 centred on (x, y) in units.
  auto pictureAt = [](const char* contentPath, float x, float y, int sx, int sy) {
    std::optional<engine::PngCodec::Image> image =
        engine::PngCodec::Decode(engine::ReadFile(kContent / contentPath).value_or(""));
    EXPECT_TRUE(image) << contentPath;
    if (!image) return engine::Color32();
    const int px = sx - static_cast<int>(std::lround(320 + x * 100 - image->width / 2.0));
    const int py = sy - static_cast<int>(std::lround(180 + y * 100 - image->height / 2.0));
    EXPECT_TRUE(px >= 0 && py >= 0 && px < image->width && py < image->height) << contentPath;
    return image->pixels[static_cast<size_t>(py) * image->width + px];
  };
  auto near = [](engine::Color32 a, engine::Color32 b) {
    return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
  };
  auto describe = [](engine::Color32 c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
  };
  struct Sample {
    const char* what;
    const char* picture;
    float x, y;  // where the scene places the picture
    int sx, sy;  // the screen pixel, rows from the bottom
  };
  const Sample samples[] = {
      {"the ground between the toy box and the table",
       "Contents/P102Snow/Textures/Buildings/Ground_P102_001.png", 0.0f, -1.0f, 355, 145},
      {"the ball in the toy box", "Contents/P102Snow/Textures/Objects/Obj_P102_Toy001.png", -0.9f, -0.9f, 230, 90},
      {"the snowman's hat", "Contents/P102Snow/Textures/Objects/Obj_P102_Toy003.png", 2.4f, -1.1f, 560, 95},
  };
  for (const Sample& s : samples) {
    SCOPED_TRACE(s.what);
    const engine::Color32 expected = pictureAt(s.picture, s.x, s.y, s.sx, s.sy);
    const engine::Color32 behind =
        pictureAt("Contents/P102Snow/Textures/Bg_P102_001.png", 0.0f, 0.0f, s.sx, s.sy);
    ASSERT_FALSE(near(expected, behind)) << "the sample would not tell the picture from the background";
    const std::vector<engine::Color32> drawn = engine::FrameRenderer::ReadScreenPixels(s.sx, s.sy, 1, 1);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_TRUE(near(drawn[0], expected)) << "drawn " << describe(drawn[0]) << ", picture " << describe(expected);
  }
  engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  engine::RenderDevice::Shutdown();
}

}  // namespace

// The sounds the drag and the landing ask for by name are found in the built content and play a
// clip, as the launcher hands the sound library the packaged resources folder.
TEST_F(GameContentBuildTest, TheDragAndLandingSoundEventsResolveToTheirClips) {
  using namespace QVLibraryUnitySound;
  SoundEnvironment::SetAssetLoader(std::make_shared<FolderSoundAssetLoader>(host_.Root() / "data/Resources"));
  QVSoundResources::ResetInstance();
  using Sandbox::SandboxObjectConfigs;
  const std::string names[] = {
      Sandbox::ObjectBehaviourSupport::DragSoundName(SandboxObjectConfigs::DragSound::Common_Drag_01),
      Sandbox::ObjectBehaviourSupport::FallSoundName(SandboxObjectConfigs::FallSound::Common_FallIn_01)};
  for (const std::string& name : names) {
    std::shared_ptr<QVSoundResources> resources = QVSoundResources::instance();
    ASSERT_TRUE(resources) << "no sound library in the built content";
    std::shared_ptr<SoundEvent> event = resources->GetSoundEventByName(name);
    ASSERT_TRUE(event) << name;
    ASSERT_EQ(event->elementList.size(), 1u) << name;
    EXPECT_EQ(event->elementList[0]->executeSoundType, ExecuteSoundType::Play);
    std::shared_ptr<ContainerTreeElement> element =
        event->elementList[0]->referenceContainerBox.GetContainerTreeElement();
    ASSERT_TRUE(element) << name;
    auto sfx = std::dynamic_pointer_cast<SoundSfxContainer>(element->referenceContainer());
    ASSERT_TRUE(sfx) << name;
    std::shared_ptr<engine::AudioClip> clip = sfx->GetClip();
    ASSERT_TRUE(clip) << name;
    EXPECT_GT(clip->samples(), 0) << name;
  }
  SoundEnvironment::SetAssetLoader(nullptr);
  QVSoundResources::ResetInstance();
}

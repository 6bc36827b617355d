// The game's own content sources: they build, their pictures are what the drawing program draws,
// and their scenes and templates use only component types the engine knows.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <functional>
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
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_settings.h"
#include "engine/audio/headless_audio_output.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/object_template.h"
#include "engine/core/ref_json.h"
#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/png_codec.h"
#include "engine/render/render_device.h"
#include "engine/render/screen.h"
#include "engine/testing/test_host.h"
#include "flow/button_base.h"
#include "flow/input_components.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/physics2d/collider2d.h"
#include "flow/clickable.h"
#include "flow/pages/p100_welcome.h"
#include "flow/pages/ui_popup_reset_data.h"
#include "dolls/animator_deployer.h"
#include "dolls/cloth_deployer.h"
#include "dolls/deployers_generator.h"
#include "dolls/dolls_start_up.h"
#include "flow/pages/pages_start_up.h"
#include "flow/pages/references_loading_curtain.h"
#include "foundation/function.h"
#include "foundation/animation_curve_asset.h"
#include "foundation/transform_utility.h"
#include "foundation/utilities.h"
#include "foundation/invariant.h"
#include "engine/render/sprite_renderer.h"
#include "sandbox/behaviours/objects/object_behaviour_support.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_world.h"
#include "state/sandbox_save_format.h"
#include "tools/designer_save_builder.h"
#include "sandbox/sandbox_start_up.h"
#include "painting/painting_start_up.h"
#include "scene/scene_start_up.h"
#include "sound/container_tree_element.h"
#include "sound/folder_sound_asset_loader.h"
#include "sound/play_container_manager.h"
#include "sound/qv_sound_resources.h"
#include "sound/qv_sound_script.h"
#include "sound/sound_enter_script.h"
#include "sound/sound_environment.h"
#include "sound/sound_event.h"
#include "sound/sound_manager.h"
#include "sound/sound_sfx_container.h"
#include "tools/content_builder.h"
#include "tools/tests/built_game_content.h"
#include "pets/actions/pets_actions_start_up.h"
#include "scenes/p102_snow/snow_toys_start_up.h"
#include "scenes/p104_sweets/p104_sweets_start_up.h"
#include "scenes/p103_farm/farm_start_up.h"
#include "scenes/p105_snowpark/p105_snowpark_start_up.h"
#include "scenes/p106_horse/horse_stable_start_up.h"
#include "scenes/p003_bedroom/bedroom_start_up.h"
#include "scenes/p003_bedroom/custum_action_after_place_ashbin.h"
#include "scenes/p003_bedroom/star_manager.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "flow/pointer_click_trigger.h"
#include "scenes/p004_garden/garden_start_up.h"
#include "scenes/p005_party/party_start_up.h"
#include "scenes/p006_pet_room/pet_room_start_up.h"
#include "scenes/p007_magic/magic_start_up.h"
#include "scenes/p151_market/market_start_up.h"
#include "scenes/p152_cloth/cloth_start_up.h"
#include "scenes/hair_machines/hair_machines_start_up.h"
#include "scenes/p153_gift/gift_start_up.h"
#include "scenes/p154_salon/salon_start_up.h"
#include "scenes/p106_horse/snow_shovel_start_up.h"
#include "scenes/p005_party/balloon_start_up.h"
#include "scenes/p006_pet_room/pet_room_play_start_up.h"
#include "scenes/shared/scenes_shared_start_up.h"
#include "scenes/p102_snow/snowballs_start_up.h"
#include "pets/pets_start_up.h"
#include "effects/foldcloth/fold_cloth_start_up.h"
#include "effects/shadertoy/shader_toy_start_up.h"
#include "effects/ragdoll/ragdoll_start_up.h"
#include "effects/triggers/triggers_start_up.h"
#include "painting/tools/painting_tools_start_up.h"
#include "foundation/utilities.h"
#include "tools/content_pictures.h"
#include "tools/doodling_page_pictures.h"
#include "tools/painting_board_pictures.h"
#include "tools/content_sounds.h"
#include "panels/toolkit/toolkit_components.h"

namespace fs = std::filesystem;
using OSTREL::Addressable::AssetBundle;
using OSTREL::Addressable::MainManifest;

namespace {

const fs::path kContent = MOSSFOLD_CONTENT_DIR;


// The component types the content names: the engine's and the game code's, as its start-up names them.
void RegisterGameComponents() {
  OSTREL::Addressable::RegisterContentComponents();
  RegisterInputComponents();
  Sandbox::SandboxStartUp::Run();
  Sandbox::SceneStartUp::Run();
  SkeletonPainter::PaintingStartUp::Run();
  PagesStartUp::Run();
  DollsStartUp::Run();
  PetsStartUp::Run();
  PetsActionsStartUp::Run();
  ScenesSharedStartUp::Run();
  SnowballsStartUp::Run();
  SnowToysStartUp::Run();
  P104SweetsStartUp::Run();
  FarmStartUp::Run();
  P105SnowParkStartUp::Run();
  HorseStableStartUp::Run();
  BedroomStartUp::Run();
  GardenStartUp::Run();
  PartyStartUp::Run();
  PetRoomStartUp::Run();
  MagicStartUp::Run();
  MarketStartUp::Run();
  ClothStartUp::Run();
  HairMachinesStartUp::Run();
  GiftStartUp::Run();
  SalonStartUp::Run();
  SnowShovelStartUp::Run();
  BalloonStartUp::Run();
  PetRoomPlayStartUp::Run();
  OSTREL::PointCache::FoldClothStartUp::Run();
  ShaderToyStartUp::Run();
  TriggersStartUp::Run();
  RagdollStartUp::Run();
  PaintingToolsStartUp::Run();
  RegisterToolkitComponents();
}

TEST(GameContentTest, TheCommittedPicturesAreWhatTheDrawingProgramDraws) {
  std::vector<ContentPictures::Picture> pictures = ContentPictures::All();
  const std::vector<ContentPictures::Picture>& board = PaintingBoardPictures::All();
  pictures.insert(pictures.end(), board.begin(), board.end());
  const std::vector<ContentPictures::Picture>& page = DoodlingPagePictures::All();
  pictures.insert(pictures.end(), page.begin(), page.end());
  for (const auto& [contentPath, text] : DoodlingPagePictures::Documents())
    EXPECT_EQ(engine::ReadFile(kContent / contentPath).value_or(""), text) << contentPath << ": run draw_content_pictures";
  for (const ContentPictures::Picture& picture : pictures) {
    std::optional<std::string> committed = engine::ReadFile(kContent / picture.contentPath);
    ASSERT_TRUE(committed) << picture.contentPath << " is missing: run draw_content_pictures";
    EXPECT_TRUE(*committed == ContentPictures::Draw(picture))
        << picture.contentPath << " is out of date: run draw_content_pictures";
    const std::string sprites = ContentPictures::SpriteList(picture);
    std::optional<std::string> committedSprites = engine::ReadFile(kContent / (picture.contentPath + ".meta"));
    EXPECT_EQ(committedSprites.value_or(""), sprites)
        << picture.contentPath << ".meta is out of date: run draw_content_pictures";
  }
}

// Drawn at more pixels, a picture still shows at the place and size it is laid out for: its sprite
// spans as many units as its drawing has hundreds of drawing units, centred, and a sliced one keeps
// its edges' size in those units.
TEST(GameContentTest, EveryPictureShowsAtTheSizeItIsLaidOutFor) {
  for (const ContentPictures::Picture& picture : ContentPictures::All()) {
    std::optional<std::string> png = engine::ReadFile(kContent / picture.contentPath);
    ASSERT_TRUE(png) << picture.contentPath;
    std::optional<engine::PngCodec::Image> image = engine::PngCodec::Decode(*png);
    ASSERT_TRUE(image) << picture.contentPath;
    float pixelsPerUnit = 100, borderLeft = 0;
    if (std::optional<std::string> meta = engine::ReadFile(kContent / (picture.contentPath + ".meta"))) {
      engine::Json sprites = engine::Json::parse(*meta, nullptr, false);
      ASSERT_TRUE(sprites.is_object()) << picture.contentPath;
      const engine::Json& first = sprites["sprites"][0];
      EXPECT_EQ(first["rect"]["width"].get<int>(), image->width) << picture.contentPath;
      EXPECT_EQ(first["rect"]["height"].get<int>(), image->height) << picture.contentPath;
      EXPECT_FALSE(first.contains("pivot")) << picture.contentPath << ": the pivot stays in the middle";
      pixelsPerUnit = first.value("pixelsPerUnit", 100.0f);
      if (first.contains("border")) borderLeft = first["border"]["x"].get<float>();
    }
    EXPECT_FLOAT_EQ(image->width / pixelsPerUnit, picture.width / 100.0f) << picture.contentPath;
    EXPECT_FLOAT_EQ(image->height / pixelsPerUnit, picture.height / 100.0f) << picture.contentPath;
    EXPECT_FLOAT_EQ(borderLeft / pixelsPerUnit, picture.border.x / 100.0f) << picture.contentPath;
  }
}

// The start button's round face, read across its middle row: its rim passes through colours
// between the button's green and the clear outside, not a staircase from one to the other.
TEST(GameContentTest, ThePicturesEdgesAreSmooth) {
  std::optional<std::string> png = engine::ReadFile(kContent / "Contents/P100Welcome/Textures/Btn_P100_Start.png");
  ASSERT_TRUE(png);
  std::optional<engine::PngCodec::Image> image = engine::PngCodec::Decode(*png);
  ASSERT_TRUE(image);
  const int row = image->height / 2;
  int partial = 0;
  for (int x = 0; x < image->width / 4; ++x) {
    const engine::Color32 p = image->pixels[static_cast<size_t>(row) * image->width + x];
    if (p.a > 0 && p.a < 255) ++partial;
  }
  EXPECT_GE(partial, 1);
  EXPECT_LE(partial, 8);  // soft over a few pixels (the shadow's rim and the face's), not blurred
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
    if (sound.kind == ContentSounds::Kind::Music) {
      // A tune loops without a click: its notes end within it, and it starts and ends in silence.
      for (const ContentSounds::Note& note : sound.notes)
        EXPECT_LE((note.beat + note.beats) * sound.beatSeconds, sound.seconds + 1e-4f) << sound.contentPath;
      const std::vector<float> samples = ContentSounds::Synthesise(sound);
      ASSERT_FALSE(samples.empty());
      EXPECT_NEAR(samples.front(), 0.0f, 1e-3f) << sound.contentPath;
      EXPECT_NEAR(samples.back(), 0.0f, 1e-3f) << sound.contentPath;
    }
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
    ASSERT_TRUE(content_.Build(kContent, host_.Root() / "data"));
    manifest_ = content_.manifest();
  }
  void TearDown() override { engine::AssetPathResolver::Install({}); }

  static std::unique_ptr<OSTREL::Addressable::AddressableSettings> Settings() {
    return OSTREL::Addressable::AddressableSettings::FromJson(
        engine::ReadFile(kContent / "Resources/AddressableSettings.json").value_or(""));
  }

  // Serves content paths from every asset bundle of the build, as the asset layer serves them
  // from the loaded bundles in the game.
  ~GameContentBuildTest() override { Utilities::SetAssetAccess({}); }

  void ServeAssetsFromTheBundles() {
    // Components that load by content path in code (the shader toy's settings asset, the fold
    // player's meshes) are served from the same bundles.
    content_.ServeAssets();
  }
  std::unique_ptr<AssetBundle> Load(const OSTREL::Addressable::GroupManifest& record) const {
    return content_.Load(record);
  }

  // Opens the snow village from the built scene bundle, its assets served from the asset bundles.
  void LoadSnowVillage() {
    RegisterGameComponents();
    ServeAssetsFromTheBundles();
    const OSTREL::Addressable::GroupManifest* scenesRecord = nullptr;
    ASSERT_TRUE(manifest_->TryGetManifestByName("p102snow_scenes", scenesRecord));
    std::shared_ptr<AssetBundle> scenes = Load(*scenesRecord);
    ASSERT_TRUE(scenes);
    OSTREL::Addressable::AssetBundleAssets::RegisterScenes(scenes, "P102Snow");
    engine::SceneManager::LoadScene("P102Snow");
    host_.Step();
  }

  // The records of a page's built designer save file.
  std::vector<Sandbox::SandboxObjectDataPtr> DesignerRecords(const std::string& page) const {
    const OSTREL::Addressable::GroupManifest* record = nullptr;
    if (!manifest_->TryGetManifestByName("objectserializedatas_assets", record)) return {};
    std::unique_ptr<AssetBundle> bundle = Load(*record);
    if (!bundle) return {};
    const std::string* bytes = bundle->LoadAsset(content_.Stored(DesignerSaveBuilder::ContentPath(page)));
    if (!bytes) return {};
    Sandbox::RootDataPtr root = Sandbox::RootDataT::DeserializeFromBinary(*bytes);
    if (!root || !root->SandboxObjectDataList || root->SandboxObjectDataList->empty()) return {};
    return *root->SandboxObjectDataList->front()->SandboxObjects;
  }

  // The document at a content path in the built asset bundles, or null.
  nlohmann::json BuiltDocument(const std::string& contentPath) const {
    for (const auto& [name, record] : manifest_->manifestMap) {
      std::unique_ptr<AssetBundle> bundle = Load(*record);
      const std::string* bytes = bundle ? bundle->LoadAsset(content_.Stored(contentPath)) : nullptr;
      if (bytes) return nlohmann::json::parse(*bytes, nullptr, false);
    }
    return nullptr;
  }

  engine::testing::TestHost host_;
  BuiltGameContent content_;
  MainManifest* manifest_ = nullptr;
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
  engine::LogCapture log;
  // The bundle holding the content path, loaded as the game loads it, and the path stored in it.
  auto bundleOf = [&](const std::string& contentPath, std::string& stored) -> std::shared_ptr<AssetBundle> {
    MainManifest::VariantValue value;
    stored = content_.Stored(contentPath);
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
  const std::string stored = content_.Stored(UIPopupResetData::kPrefabPath);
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
  engine::LogCapture log;
  engine::Screen::SetResolution(640, 360);
  ASSERT_NO_FATAL_FAILURE(LoadSnowVillage());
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

  // The colour the picture has at a screen pixel's centre when drawn centred on (x, y) in units, at
  // 100 screen pixels a unit (the picture has `scale` pixels for each of them).
  auto pictureAt = [](const char* contentPath, float x, float y, int sx, int sy) {
    std::optional<engine::PngCodec::Image> image =
        engine::PngCodec::Decode(engine::ReadFile(kContent / contentPath).value_or(""));
    EXPECT_TRUE(image) << contentPath;
    if (!image) return engine::Color32();
    float scale = 1;
    for (const ContentPictures::Picture& picture : ContentPictures::All())
      if (picture.contentPath == contentPath) scale = picture.scale;
    const int px = static_cast<int>(std::floor((sx + 0.5f - 320 - x * 100) * scale + image->width / 2.0f));
    const int py = static_cast<int>(std::floor((sy + 0.5f - 180 - y * 100) * scale + image->height / 2.0f));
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
      {"the toy box's band", "Contents/P102Snow/Textures/Buildings/SandboxScrollList_P102_002.png", -0.6f, -1.15f,
       260, 62},
      {"a leg of the table", "Contents/P102Snow/Textures/Buildings/Bu_P102_Table.png", 1.4f, -0.5f, 388, 110},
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

// The ground behaviour ends a fall at height 0 of the world root: the snow village's world root
// must sit at the bottom of its ground, and every sandbox object stand under it.
TEST_F(GameContentBuildTest, TheSnowVillagesWorldRootSitsAtTheBottomOfItsGround) {
  ASSERT_TRUE(manifest_);
  ASSERT_NO_FATAL_FAILURE(LoadSnowVillage());
  engine::GameObject* world = engine::GameObject::Find("/Game/AnchorWorld");
  ASSERT_NE(world, nullptr);
  EXPECT_NE(world->GetComponent<Sandbox::SandboxWorld>(), nullptr) << "the world root of dragged and dropped toys";
  engine::GameObject* ground = engine::GameObject::Find("Ground_P102_001");
  ASSERT_NE(ground, nullptr);
  auto* picture = ground->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(picture, nullptr);
  EXPECT_NEAR(world->transform()->Position().y, picture->bounds().Min().y, 1e-4f);
  // The ground's own area starts at the world root too: a toy let go on the snow stays there.
  auto* area = ground->transform()->Find("Body")->gameObject()->GetComponent<engine::Collider2D>();
  ASSERT_NE(area, nullptr);
  EXPECT_NEAR(area->bounds().Min().y, world->transform()->Position().y, 1e-4f);

  int objects = 0;
  for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
    for (Sandbox::SandboxObject* obj : root->GetComponentsInChildren<Sandbox::SandboxObject>(true)) {
      ++objects;
      EXPECT_TRUE(obj->transform()->IsChildOf(world->transform())) << obj->gameObject()->Name();
      // A toy the child drags comes from the saved data, never from the scene.
      EXPECT_FALSE(obj->configs().drag.isGiver) << obj->gameObject()->Name() << " is a toy in the scene";
    }
  }
  EXPECT_GE(objects, 4);
}

// The toy box is a scroll list: the designer save puts more toys into its list slot than its view
// shows, in order, each restored by the list; their templates are in the content.
TEST_F(GameContentBuildTest, TheToyBoxListsMoreToysThanItShows) {
  ASSERT_TRUE(manifest_);
  const std::string box = "Contents/P102Snow/Scenes/P102Snow.scene/SandboxScrollList_P102_002_P102_-1";
  const std::vector<Sandbox::SandboxObjectDataPtr> records = DesignerRecords("P102");
  ASSERT_FALSE(records.empty());
  Sandbox::SandboxObjectDataPtr holder;
  for (const Sandbox::SandboxObjectDataPtr& r : records)
    if (r->ObjectId == box) holder = r;
  ASSERT_TRUE(holder && holder->SlotObjects) << "the toy box's record";

  std::vector<double> priorities;
  for (const std::string& id : *holder->SlotObjects) {
    SCOPED_TRACE(id);
    Sandbox::SandboxObjectDataPtr toy;
    for (const Sandbox::SandboxObjectDataPtr& r : records)
      if (r->ObjectId == id) toy = r;
    ASSERT_TRUE(toy);
    ASSERT_TRUE(toy->BelongSlotInfo);
    EXPECT_EQ(toy->BelongSlotInfo->ObjId, box);
    EXPECT_EQ(toy->BelongSlotInfo->SlotId, "ToyList");
    EXPECT_EQ(toy->BelongSlotInfo->BehaviourType, "Sandbox.SandboxBehaviourScrollList");
    EXPECT_EQ(toy->CreatedType, Sandbox::CreatedType::Preset) << "made from its template";
    EXPECT_FALSE(toy->Deserializable) << "the list brings it back, not the page";
    const nlohmann::json prefab = BuiltDocument(toy->Path.value_or(""));
    ASSERT_TRUE(prefab.is_object()) << "no template " << toy->Path.value_or("");
    priorities.push_back(toy->ListPriority);
  }
  EXPECT_TRUE(std::is_sorted(priorities.begin(), priorities.end()));

  // The list's view and cells, as the scene sets them.
  const nlohmann::json scene = BuiltDocument("Contents/P102Snow/Scenes/P102Snow.scene");
  ASSERT_TRUE(scene.is_object());
  float viewWidth = 0.0f, cellWidth = 0.0f;
  std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
    for (const nlohmann::json& c : node.value("components", nlohmann::json::array())) {
      if (c.value("type", "") == "SandboxScrollListArgs") cellWidth = c["fields"]["itemSize"]["x"].get<float>();
      if (c.value("type", "") == "RectTransform" && node.value("name", "") == "View")
        viewWidth = c["fields"]["sizeDelta"]["x"].get<float>();
    }
    for (const nlohmann::json& child : node.value("children", nlohmann::json::array())) walk(child);
  };
  for (const nlohmann::json& root : scene["roots"]) walk(root);
  ASSERT_GT(cellWidth, 0.0f);
  EXPECT_GT(static_cast<float>(priorities.size()) * cellWidth, viewWidth) << "the child has something to scroll";
}

// The puff a toy raises landing on the snow: a short burst of small white dots that dies out.
TEST_F(GameContentBuildTest, TheSnowPuffIsAShortBurstOfWhiteDots) {
  ASSERT_TRUE(manifest_);
  RegisterGameComponents();
  const nlohmann::json document = BuiltDocument("Particles/Prefabs/p102/P102_SnowDown.prefab");
  ASSERT_TRUE(document.is_object());
  engine::GameObject* puffTemplate = engine::ObjectTemplate::FromJson(document, "P102_SnowDown.prefab");
  ASSERT_NE(puffTemplate, nullptr);
  engine::GameObject* puff = engine::Object::Instantiate(puffTemplate, nullptr);
  auto* effect = puff->GetComponent<engine::ParticleSystem>();
  ASSERT_NE(effect, nullptr);
  EXPECT_FALSE(effect->main().loop);
  host_.StepSeconds(0.1f);
  ASSERT_GT(effect->particleCount(), 5);
  for (const engine::Particle& dot : effect->particles()) {
    EXPECT_LT(dot.size, 0.1f) << "a dot, not a blob";
    const engine::Color colour = effect->ColorOf(dot);
    EXPECT_GT(std::min({colour.r, colour.g, colour.b}), 0.95f) << "snow is white";
  }
  host_.StepSeconds(2.0f);
  EXPECT_FALSE(effect->IsAlive()) << "over within two seconds";
  engine::Object::DestroyImmediate(puff);
  engine::Object::DestroyImmediate(puffTemplate);
}

// The templates the sandbox page, the snow landing, the dolls' expressions and their form changes ask
// for by path are in the content.
TEST_F(GameContentBuildTest, ThePickerAndTheSnowPuffTemplatesAreInTheContent) {
  ASSERT_TRUE(manifest_);
  struct Case {
    const char* path;
    const char* component;
  };
  for (const Case& c : {Case{"Contents/Common/Prefabs/SandboxScrollListNpc.prefab", "SandboxScrollListNpc"},
                        Case{"Particles/Prefabs/p102/P102_SnowDown.prefab", "ParticleSystem"},
                        Case{"Particles/Prefabs/Common/Npc/EmojiHappy.prefab", "ParticleSystem"},
                        Case{"Particles/Prefabs/Common/Npc/EmojiAnger.prefab", "ParticleSystem"},
                        Case{"Particles/Prefabs/Common/Npc/EmojiSad.prefab", "ParticleSystem"},
                        Case{"Particles/Prefabs/Common/Npc/EmojiSups.prefab", "ParticleSystem"},
                        Case{"Particles/Prefabs/Common/Npc/EmojiFunny.prefab", "ParticleSystem"},
                        Case{"Particles/Prefabs/Common/Npc/EmojiEmbas.prefab", "ParticleSystem"},
                        Case{"Particles/Prefabs/Common/Npc/EmojiDefault.prefab", "ParticleSystem"},
                        Case{"Particles/Prefabs/P007Magic/P007_BeChild.prefab", "ParticleSystem"},
                        Case{"Particles/Prefabs/P007Magic/P007_BeMermaid.prefab", "ParticleSystem"},
                        Case{"Particles/Prefabs/P007Magic/P007_MagicBuling.prefab", "ParticleSystem"}}) {
    SCOPED_TRACE(c.path);
    const nlohmann::json document = BuiltDocument(c.path);
    ASSERT_TRUE(document.is_object());
    bool found = false;
    for (const nlohmann::json& component : document.value("components", nlohmann::json::array()))
      found = found || component.value("type", "") == c.component;
    EXPECT_TRUE(found) << "no " << c.component;
  }
}

}  // namespace

// The sounds the game asks for by name (the drag and the landing, the pages, the common buttons and
// the loading curtain) are found in the built content and play a clip, as the launcher hands the
// sound library the packaged resources folder; the music loops in the music group.
TEST_F(GameContentBuildTest, TheSoundEventsTheGameAsksForResolveToTheirClips) {
  using namespace QVLibraryUnitySound;
  SoundEnvironment::SetAssetLoader(std::make_shared<FolderSoundAssetLoader>(host_.Root() / "data/Resources"));
  QVSoundResources::ResetInstance();
  using Sandbox::SandboxObjectConfigs;
  struct Asked {
    std::string name;
    bool music = false;
  };
  std::vector<Asked> asked = {
      {Sandbox::ObjectBehaviourSupport::DragSoundName(SandboxObjectConfigs::DragSound::Common_Drag_01)},
      {Sandbox::ObjectBehaviourSupport::FallSoundName(SandboxObjectConfigs::FallSound::Common_FallIn_01)},
      {"BGM_Welcome", true},
      {"P000Welcome_Letter"},
      {"P000Welcome_Logo"},
      {"CommonUI_Popup"},
      {"CommonUI_Close"},
      {"UI_ClickIcon"},
      {"P000Welcome_ResetClock"},
      {"UI_CloseWindow"},
      {"BGM_MainScene", true},
      {"Particle_Main"},
      {ButtonBase::kClickSound},
      {Function::kBounceSoundEvent},
      {"P005Party_music01", true},
      {"P005Party_music02", true},
  };
  // The curtain's seven icons: notes 01 to 06, and 04 again.
  for (int icon = 0; icon < 7; ++icon) asked.push_back({ReferencesLoadingCurtain::NoteSoundName(icon)});
  std::shared_ptr<QVSoundResources> resources = QVSoundResources::instance();
  ASSERT_TRUE(resources) << "no sound library in the built content";
  std::vector<int> musicIds;
  for (const Asked& sound : asked) {
    SCOPED_TRACE(sound.name);
    std::shared_ptr<SoundEvent> event = resources->GetSoundEventByName(sound.name);
    ASSERT_TRUE(event);
    ASSERT_EQ(event->elementList.size(), 1u);
    EXPECT_EQ(event->elementList[0]->executeSoundType, ExecuteSoundType::Play);
    std::shared_ptr<ContainerTreeElement> element =
        event->elementList[0]->referenceContainerBox.GetContainerTreeElement();
    ASSERT_TRUE(element);
    auto sfx = std::dynamic_pointer_cast<SoundSfxContainer>(element->referenceContainer());
    ASSERT_TRUE(sfx);
    std::shared_ptr<engine::AudioClip> clip = sfx->GetClip();
    ASSERT_TRUE(clip);
    EXPECT_GT(clip->samples(), 0);
    EXPECT_EQ(element->containerType == ContainerType::BGM, sound.music);
    EXPECT_EQ(sfx->IsLoop(), sound.music);
    EXPECT_EQ(sfx->mSoundSourceConfig.mAudioMixerGroupBox.audioGroupName, sound.music ? "BGM" : "");
    if (sound.music) musicIds.push_back(element->m_ID);
  }
  // The curtain's stop reaches every tune: it fades out the mixer container that holds them.
  std::shared_ptr<SoundEvent> stop = resources->GetSoundEventByName(ContentSounds::kStopMusicEvent);
  ASSERT_TRUE(stop);
  ASSERT_EQ(stop->elementList.size(), 1u);
  EXPECT_EQ(stop->elementList[0]->executeSoundType, ExecuteSoundType::Stop);
  EXPECT_GT(stop->elementList[0]->mFade, 0.0f);
  std::shared_ptr<ContainerTreeElement> music = stop->elementList[0]->referenceContainerBox.GetContainerTreeElement();
  ASSERT_TRUE(music);
  EXPECT_EQ(music->containerType, ContainerType::ActorMixer);
  std::vector<int> below;
  for (const std::shared_ptr<TreeElement>& child : music->children()) below.push_back(child->m_ID);
  EXPECT_EQ(below, musicIds);
  // The party stage's stop ends its tunes the same way.
  std::shared_ptr<SoundEvent> stageStop = resources->GetSoundEventByName("P005Party_music_Stop");
  ASSERT_TRUE(stageStop);
  ASSERT_EQ(stageStop->elementList.size(), 1u);
  EXPECT_EQ(stageStop->elementList[0]->executeSoundType, ExecuteSoundType::Stop);
  EXPECT_EQ(stageStop->elementList[0]->referenceContainerBox.GetContainerTreeElement(), music);
  SoundEnvironment::SetAssetLoader(nullptr);
  QVSoundResources::ResetInstance();
}

// The welcome page's music as the page plays it: it sounds, runs on past the end of its clip, a
// second play while it runs starts no second tune, and the curtain's stop fades it out.
TEST_F(GameContentBuildTest, TheWelcomeMusicLoopsUntilTheStopFadesItOut) {
  using namespace QVLibraryUnitySound;
  engine::AudioMixer mixer(ContentSounds::kSampleRate, 1);
  engine::HeadlessAudioOutput output;
  ASSERT_TRUE(output.Open(mixer));
  engine::AudioSettings::SetMixer(&mixer);
  SoundEnvironment::SetAssetLoader(std::make_shared<FolderSoundAssetLoader>(host_.Root() / "data/Resources"));
  QVSoundResources::ResetInstance();
  QVSoundScript* script = SoundEnterScript::SoundObjectInit();
  ASSERT_TRUE(script && script->ContainerManager());
  auto playing = [script] {
    std::shared_ptr<PlayContainerCache> set = script->ContainerManager()->FindPlayContainerCache("BGM_Welcome");
    return set ? set->GetContainerListCacheData().size() : 0u;
  };
  // The loudness (RMS) of the next seconds, each frame's sound rendered before the frame as the
  // launcher renders it.
  const int framesPerStep =
      static_cast<int>(std::lround(ContentSounds::kSampleRate * engine::testing::TestHost::kDefaultFrameTime));
  auto loudness = [&](double seconds) {
    double sum = 0.0;
    size_t count = 0;
    for (double t = 0.0; t < seconds; t += engine::testing::TestHost::kDefaultFrameTime) {
      for (float sample : output.Render(framesPerStep)) sum += static_cast<double>(sample) * sample, ++count;
      host_.Step();
    }
    return count ? std::sqrt(sum / static_cast<double>(count)) : 0.0;
  };

  ASSERT_TRUE(SoundManager::ExecuteEvent("BGM_Welcome", {}, nullptr));
  EXPECT_GT(loudness(1.0), 0.01) << "the music sounds";
  EXPECT_EQ(playing(), 1u);
  std::shared_ptr<engine::AudioClip> clip =
      SoundManager::LoadAudioClip(std::string(ContentSounds::kSoundRoot) + "Clips/BGM_Welcome.wav");
  ASSERT_TRUE(clip);
  loudness(clip->length());
  EXPECT_GT(loudness(1.0), 0.01) << "the music runs on past the end of its clip";
  EXPECT_EQ(playing(), 1u);
  ASSERT_TRUE(SoundManager::ExecuteEvent("BGM_Welcome", {}, nullptr));
  loudness(0.2);
  EXPECT_EQ(playing(), 1u) << "one tune at a time";

  ASSERT_TRUE(SoundManager::ExecuteEvent(ContentSounds::kStopMusicEvent, {}, nullptr));
  loudness(ContentSounds::kStopMusicFadeSeconds + 0.3);
  EXPECT_EQ(playing(), 0u);
  EXPECT_LT(loudness(0.5), 1e-4) << "the stop fades the music out";

  engine::Object::DestroyImmediate(script->gameObject());
  SoundEnvironment::SetAssetLoader(nullptr);
  QVSoundResources::ResetInstance();
  engine::AudioSettings::SetMixer(nullptr);
  output.Close();
}

// The snow village's girl from the built content, dressed by her own deployers and drawn offscreen:
// from her outfit row, then in suit 2, with hair 7 and with the angry face. The four pictures are
// kept beside the test ("Dressing_*.png").
TEST_F(GameContentBuildTest, TheGirlIsDressedFromHerRowThenChangesSuitHairAndFace) {
  ASSERT_TRUE(manifest_);
  ASSERT_TRUE(engine::RenderDevice::StartHeadless()) << "no offscreen OpenGL ES 3 context (EGL, Mesa)";
  engine::Screen::SetResolution(300, 300);
  RegisterGameComponents();
  ServeAssetsFromTheBundles();
  const OSTREL::Addressable::GroupManifest* tables = nullptr;
  ASSERT_TRUE(manifest_->TryGetManifestByName("configtables_assets", tables));
  BundleTableSource source(Load(*tables), Settings()->prefixPath);
  ITableByteSource::Install(&source);
  InitConfigTables::ResetForTesting();
  InitConfigTables::Init();

  auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(0.75f);
  camera->transform()->SetLocalPosition({0, 0.62f, -10});
  engine::LogCapture log;
  auto* doll = dynamic_cast<engine::GameObject*>(content_.LoadAsset("Contents/P102Snow/Prefabs/Npc/Npc012.prefab",
                                                                    typeid(engine::GameObject)));
  ASSERT_NE(doll, nullptr);
  engine::GameObject* girl = engine::Object::Instantiate(doll);
  girl->SetActive(true);
  auto* generator = girl->transform()->Find("Main")->GetComponent<DeployersGenerator>();
  ASSERT_NE(generator, nullptr);
  for (int i = 0; i < 30 && !(generator->animatorDeployer() && generator->animatorDeployer()->IsAniInitCompleted()); ++i)
    host_.Step(1);
  ASSERT_TRUE(generator->animatorDeployer() && generator->animatorDeployer()->IsAniInitCompleted());
  for (const char* fault : {"no outfit row", "no NpcEmoji row", "no BodyConfig row", "no loader"})
    EXPECT_FALSE(log.Contains(fault)) << fault;

  // How many pixels of the shot are near the colour.
  auto shoot = [this](const char* name) {
    host_.Step(1);
    engine::FrameRenderer::Render();
    const fs::path shot = fs::path(MOSSFOLD_SCREENSHOT_DIR) / name;
    EXPECT_TRUE(engine::FrameRenderer::WriteScreenshot(shot.string()));
    std::cout << "dressing screenshot: " << shot.string() << "\n";
    return engine::PngCodec::Decode(engine::ReadFile(shot).value_or("")).value_or(engine::PngCodec::Image{});
  };
  auto count = [](const engine::PngCodec::Image& image, engine::Color32 colour) {
    int n = 0;
    for (const engine::Color32& p : image.pixels)
      n += std::abs(p.r - colour.r) <= 12 && std::abs(p.g - colour.g) <= 12 && std::abs(p.b - colour.b) <= 12;
    return n;
  };
  const engine::Color32 pink(236, 108, 146, 255), blue(70, 130, 220, 255), brown(122, 74, 44, 255),
      blond(236, 180, 70, 255), skin(255, 218, 188, 255);
  ::ClothDeployer* cloth = generator->clothDeployer();
  ::AnimatorDeployer* face = generator->animatorDeployer();

  const engine::PngCodec::Image row = shoot("Dressing_1_row.png");
  EXPECT_GT(count(row, skin), 500) << "her face from her row";
  EXPECT_GT(count(row, brown), 500) << "her brown hair, style 12";
  EXPECT_GT(count(row, pink), 500) << "her own pink dress";

  cloth->ChangeCloth(2, false);
  const engine::PngCodec::Image suit = shoot("Dressing_2_suit.png");
  EXPECT_LT(count(suit, pink), 50);
  EXPECT_GT(count(suit, blue), 500) << "the blue coat of suit 2";

  cloth->ChangeHair(7, false);
  const engine::PngCodec::Image hair = shoot("Dressing_3_hair.png");
  EXPECT_GT(count(hair, blond), 500) << "the blond bob of style 7";
  EXPECT_LT(count(hair, brown), count(suit, brown) / 2) << "the brown hair went (the brows stay)";

  face->DoFacialExpression("Angry", false, false, false, false, false, false);
  const engine::PngCodec::Image angry = shoot("Dressing_4_angry.png");
  int changed = 0;
  for (size_t i = 0; i < angry.pixels.size(); ++i)
    changed += std::abs(angry.pixels[i].r - hair.pixels[i].r) + std::abs(angry.pixels[i].g - hair.pixels[i].g) > 60;
  EXPECT_GT(changed, 30) << "the brows and the mouth changed";
  EXPECT_GT(count(angry, blue), 500) << "the suit stays";

  Utilities::SetAssetAccess({});
  ITableByteSource::Install(nullptr);
  InitConfigTables::ResetForTesting();
}

// The bedroom's ash bin plays its lid, a skeleton of its own: it flips open and falls shut again.
TEST_F(GameContentBuildTest, TheAshBinsLidFlipsOpenAndFallsShutWhenTheBinPlaysIt) {
  RegisterGameComponents();
  ServeAssetsFromTheBundles();
  const std::string path = "Contents/P003BedRoom/Prefabs/Object/Obj_P003_Ashbin.prefab";
  const nlohmann::json document = BuiltDocument(path);
  ASSERT_TRUE(document.is_object()) << path;
  // The bin's object asks for the game's root, which this test does not bring up: only the lid's
  // own complaints count.
  engine::LogCapture log;
  engine::GameObject* design = engine::ObjectTemplate::FromJson(document, path);
  ASSERT_NE(design, nullptr);
  engine::GameObject* bin = engine::Object::Instantiate(design);
  engine::Object::DestroyImmediate(design);
  host_.Step();
  PlaySkeletonAnimationOnce* lid = bin->GetComponent<CustumActionAfterPlaceAshbin>()->m_player.Get();
  ASSERT_NE(lid, nullptr) << "the bin's lid is bound";
  ASSERT_TRUE(lid->skeletonAnimation) << "the lid plays its own skeleton";
  ASSERT_NE(lid->skeletonAnimation->skeleton(), nullptr);
  engine::Bone* hinge = lid->skeletonAnimation->skeleton()->FindBone("lid");
  ASSERT_NE(hinge, nullptr);
  lid->PlayAni(false);
  host_.StepSeconds(0.2f);
  EXPECT_GT(hinge->rotation, 20.0f) << "open";
  host_.StepSeconds(0.8f);
  EXPECT_NEAR(hinge->rotation, 0.0f, 0.5f) << "shut";
  EXPECT_FALSE(lid->isPlaying());
  for (const engine::LogCapture::Entry& entry : log.Entries())
    EXPECT_EQ(entry.line.find("Skeleton"), std::string::npos) << entry.line;
  engine::Object::DestroyImmediate(bin);
}

// The first-use star from the content: a picture on its "sprite", which a tap finds.
TEST_F(GameContentBuildTest, TheFirstUseStarIsAPictureATapFinds) {
  RegisterGameComponents();
  ServeAssetsFromTheBundles();
  const nlohmann::json document = BuiltDocument(StarManager::kStarPrefab);
  ASSERT_TRUE(document.is_object()) << StarManager::kStarPrefab;
  engine::GameObject* star = engine::ObjectTemplate::FromJson(document, StarManager::kStarPrefab);
  ASSERT_NE(star, nullptr);
  engine::Transform* sprite = TransformUtility::GetChildByNameRecursively(star->transform(), "sprite");
  ASSERT_NE(sprite, nullptr);
  auto* look = sprite->gameObject()->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(look, nullptr);
  EXPECT_NE(look->sprite(), nullptr);
  EXPECT_NE(sprite->gameObject()->GetComponent<engine::Collider2D>(), nullptr);
  EXPECT_NE(sprite->gameObject()->GetComponent<PointerClickTrigger>(), nullptr);
  EXPECT_LT(sprite->LocalPosition().z, 0.0f) << "in front of the doll it drops to";
  engine::Object::DestroyImmediate(star);
}

/*
 * Tests the static helper that looks up and loads content by path, scene name or bundle name.
 * Tests that need content call UseLocalManifest first, which puts three bundles on the device as
 * version 1 and runs Preload; after it the ui bundle is in memory while the p003 pair is listed
 * but not yet loaded. Return values, result codes and log messages are then compared, the log
 * telling apart different reasons for a null result. Asset access and the path resolver are set
 * through static calls, so the tests that install them clear them at their end.
 */
#include "assets/addressable_helper.h"

#include <gtest/gtest.h>

#include "assets/content_components.h"
#include "assets/lru_manager.h"
#include "assets/tests/delivery_fixture.h"
#include "engine/core/object_template.h"
#include "engine/core/ref_json.h"
#include "engine/core/scene_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/png_codec.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "foundation/animation_curve_asset.h"
#include "assets/utilities_textures.h"
#include "foundation/utilities.h"

namespace OSTREL::Addressable::test {
namespace {

class AddressableHelperTest : public DeliveryFixture {
 protected:
  // Version 1 on the device and in use: a sprite sheet, a table, and a scene bundle.
  void UseLocalManifest() {
    // A picture 20 by 10 in one colour. The .meta entry beside it splits it into Left at x 0 and
    // Right at x 10, each 10 by 10, so sprites are told apart by name and rectangle, not by their
    // pixels.
    std::vector<engine::Color32> pixels(20 * 10, engine::Color32{1, 2, 3, 255});
    // p003_assets names ui_assets as its dependency, which is what the tests of dependency loading
    // rest on. Keys are in lower case because lookups lower-case the requested path.
    Local("1",
          {MakeBundle("ui_assets",
                      {{"assets/game/ui/sheet.png", engine::PngCodec::Encode(pixels, 20, 10, true)},
                       {"assets/game/ui/sheet.png.meta",
                        R"({"sprites": [{"name": "Left", "rect": {"x": 0, "y": 0, "width": 10, "height": 10}},
                                             {"name": "Right", "rect": {"x": 10, "y": 0, "width": 10, "height": 10}}]})"},
                       {"assets/game/tables/words.bytes", "words"},
                       {"assets/game/spines/logo_skeletondata.asset",
                        R"({"animations": [{"name": "aniIn", "duration": 0.8}, {"name": "aniIdle", "duration": 2}]})"},
                       {"assets/game/animations/btnq.asset",
                        R"({"curve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}})"}},
                      true),
           MakeBundle("p003_assets", {{"assets/game/p003/bed.txt", "bed"}}, false, false, {"ui_assets"}),
           SceneBundle()});
    // Starts as Unknown so that a preload which ends without calling back fails the check for
    // None.
    EErrorCode code = EErrorCode::Unknown;
    ASSERT_TRUE(Run(AddressableManager::Preload([&](EErrorCode c) { code = c; }, nullptr)));
    ASSERT_EQ(code, EErrorCode::None);
  }
  static TestBundle SceneBundle() {
    // The scene is a JSON document with one root object, Bed, which the scene test looks for by
    // name once the scene is loaded.
    TestBundle b = MakeBundle("p003_scenes",
                              {{"assets/game/scenes/p003bedroom.unity", R"({"roots": [{"name": "Bed"}]})"}});
    b.isScene = true;
    return b;
  }
};

TEST_F(AddressableHelperTest, FixAssetPathCompletesAndLowerCases) {
  // The tag is an ampersand and 33 characters, 34 in all. It is dropped when Assets/ follows it.
  // Before anything else it stays, in lower case, and the path gets no assets/game/ prefix. The
  // shorter &short does not count as a tag and is completed like an ordinary relative path.
  const std::string tag = "&" + std::string(33, 'T');
  struct Case {
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"Contents/UI/a.png", "assets/game/contents/ui/a.png"},
      {"Assets/X.png", "assets/x.png"},
      {"assets/Y.png", "assets/y.png"},
      {tag + "Assets/Tagged.png", "assets/tagged.png"},
      {tag + "Other/Tagged.png", "&" + std::string(33, 't') + "other/tagged.png"},
      {"&short", "assets/game/&short"},
  };
  for (const Case& c : cases) EXPECT_EQ(AddressableHelper::FixAssetPath(c.in), c.out) << c.in;
}

TEST_F(AddressableHelperTest, LookupsWithoutAManifestAnswerFalse) {
  EXPECT_FALSE(AddressableHelper::ContainsAsset<engine::TextAsset>("Tables/words.bytes"));
  EXPECT_FALSE(AddressableHelper::ContainsManifest("ui"));
  EXPECT_EQ(AddressableHelper::LoadAssetAtPath<engine::TextAsset>("Tables/words.bytes", ""), nullptr);
  // Development mode accepts even a name that no bundle has, as the next test shows, but only once
  // a manifest is in use.
  AddressableSettings::Instance()->mode = EMode::Development;
  EXPECT_FALSE(AddressableHelper::ContainsManifest("ui")) << "even in the development mode";
  EXPECT_FALSE(AddressableHelper::IsUsingAssetBundle());
}

TEST_F(AddressableHelperTest, LookupsInTheManifestInUse) {
  UseLocalManifest();
  // The request says Words and the bundle holds words, so this also covers the lower-casing of
  // lookups.
  EXPECT_TRUE(AddressableHelper::ContainsAsset<engine::TextAsset>("Tables/Words.bytes"));
  EXPECT_FALSE(AddressableHelper::ContainsAsset<engine::TextAsset>("Tables/none.bytes"));
  EXPECT_TRUE(AddressableHelper::ContainsManifest("UI"));
  EXPECT_TRUE(AddressableHelper::ContainsManifest("p003"));
  EXPECT_FALSE(AddressableHelper::ContainsManifest("p004"));
  EXPECT_TRUE(AddressableHelper::ContainsScene("P003Bedroom"));
  // A group name stands for up to two bundles, the name with _assets and with _scenes; for P003
  // both exist, so one call fills both pointers.
  const GroupManifest* assets = nullptr;
  const GroupManifest* scenes = nullptr;
  ASSERT_TRUE(AddressableHelper::TryGetManifestByName("P003", assets, scenes));
  EXPECT_EQ(assets->name, "p003_assets");
  EXPECT_EQ(scenes->name, "p003_scenes");
  const GroupManifest* byAsset = nullptr;
  ASSERT_TRUE(AddressableHelper::TryGetManifestByAsset("UI/sheet.png", byAsset));
  EXPECT_EQ(byAsset->name, "ui_assets");
  EXPECT_FALSE(AddressableHelper::IsAssetBundleOrItsDependenciesNeedLoad("ui")) << "loaded before the code";
  // Needing a load and needing a download are separate questions: p003 is on the device, so there
  // is nothing to fetch, but it is not in memory yet.
  EXPECT_TRUE(AddressableHelper::IsAssetBundleOrItsDependenciesNeedLoad("p003"));
  EXPECT_FALSE(AddressableHelper::IsAssetBundleOrItsDependenciesNeedDownload("p003")) << "on the device";
  AddressableSettings::Instance()->mode = EMode::Development;
  EXPECT_TRUE(AddressableHelper::ContainsManifest("anything"));
}

TEST_F(AddressableHelperTest, AssetsBySubAssetNameAndBundlesNotYetInMemory) {
  UseLocalManifest();
  auto* right = AddressableHelper::LoadAssetAtPath<engine::Sprite>("UI/sheet.png", "Right");
  ASSERT_NE(right, nullptr);
  // The rectangle starting at x 10 proves that the second sprite was chosen by name, not simply
  // the first of the sheet.
  EXPECT_EQ(right->rect(), engine::Rect(10, 0, 10, 10));
  // Emptied so that the error count below covers the lookup of Middle alone.
  log_.Clear();
  EXPECT_EQ(AddressableHelper::LoadAssetAtPath<engine::Sprite>("UI/sheet.png", "Middle"), nullptr);
  EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0) << "no message for an unknown sub-asset name";
  // Two null results with different causes, told apart by the log: bed.txt is in the manifest but
  // its bundle is not in memory, while none.txt is in no bundle at all.
  EXPECT_EQ(AddressableHelper::LoadAssetAtPath<engine::TextAsset>("P003/bed.txt", ""), nullptr);
  EXPECT_TRUE(log_.Contains("[Addressable]AB包p003_assets还没有准备好，不能加载资源"));
  EXPECT_EQ(AddressableHelper::LoadAssetAtPath<engine::TextAsset>("P003/none.txt", ""), nullptr);
  EXPECT_TRUE(
      log_.Contains("[Addressable]资源清单文件中找不到0变体组下的这个资源 assets/game/p003/none.txt"));
}

TEST_F(AddressableHelperTest, BundleListsLoadWithTheirDependencies) {
  UseLocalManifest();
  struct Case {
    std::vector<std::string> names;
    EErrorCode code;
    size_t bundles;
  };
  // An empty list succeeds with nothing loaded, and a list of unknown names ends with FileLost.
  // P003 gives 3 bundles: p003_assets, p003_scenes and ui_assets, the dependency, which is counted
  // although it is already in memory.
  const Case cases[] = {{{}, EErrorCode::None, 0},
                        {{"p004", "p005"}, EErrorCode::FileLost, 0},
                        {{"P003"}, EErrorCode::None, 3}};
  for (const Case& c : cases) {
    EErrorCode code = EErrorCode::Unknown;
    // 99 matches no case, so an expected count of 0 can come only from the callback.
    size_t count = 99;
    std::vector<int64_t> progress;
    ASSERT_TRUE(Run(AddressableHelper::LoadAssetBundles(
        true, c.names,
        [&](EErrorCode received, const AddressableHelper::Bundles& bundles) {
          code = received;
          count = bundles.size();
        },
        [&](const std::string& name, int64_t loaded, int64_t total) {
          EXPECT_EQ(name, "");
          // Stores the bytes still to come, so a last entry of 0 means that loaded reached total.
          progress.push_back(total - loaded);
        })));
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(count, c.bundles);
    if (c.bundles > 0) {
      ASSERT_FALSE(progress.empty());
      EXPECT_EQ(progress.back(), 0);
    }
  }
  // The last case loaded p003, so the path that gives null while the bundle is absent now gives
  // the asset; the bundles stay usable after the request has ended.
  EXPECT_NE(AddressableHelper::LoadAssetAtPath<engine::TextAsset>("P003/bed.txt", ""), nullptr);
}

TEST_F(AddressableHelperTest, ScenesLoadFromTheirBundleAndMissingOnesFromTheApplication) {
  UseLocalManifest();
  EErrorCode code = EErrorCode::Unknown;
  ASSERT_TRUE(Run(AddressableHelper::LoadSceneAsync(
      "P003Bedroom", [&](EErrorCode c) { code = c; }, engine::LoadSceneMode::Single, nullptr)));
  EXPECT_EQ(code, EErrorCode::None);
  // The result code arrives before this step; the scene's objects are looked for one frame later.
  host_.Step();
  EXPECT_NE(engine::GameObject::Find("Bed"), nullptr);
  EXPECT_TRUE(log_.Contains("[Addressable]场景P003Bedroom及其相关AB包准备就绪"));

  // Builtin is in no bundle and known only to the scene manager. The load logs that the manifest
  // lacks it, falls back to the application's scene and still ends with None.
  engine::SceneManager::RegisterScene("Builtin", [](engine::Scene) { engine::GameObject::Create("Splash"); });
  // Reset, or the None of the first load would pass for the result of the second.
  code = EErrorCode::Unknown;
  ASSERT_TRUE(Run(AddressableHelper::LoadSceneAsync(
      "Builtin", [&](EErrorCode c) { code = c; }, engine::LoadSceneMode::Single, nullptr)));
  EXPECT_EQ(code, EErrorCode::None);
  EXPECT_TRUE(log_.Contains("[Addressable]没有在资源清单文件中找到场景资源Builtin"));
  host_.Step();
  EXPECT_NE(engine::GameObject::Find("Splash"), nullptr);
}

TEST_F(AddressableHelperTest, HooksAnswerWithoutAndWithTheirSinks) {
  // With no hook installed even a request for 2^40 bytes is granted, and the Track call after it
  // only has to return without a sink.
  EXPECT_TRUE(AddressableHelper::RequireSpace(int64_t{1} << 40));
  AddressableHelper::Track(EHotUpdateAction::DownloadFailed, "a", "", 5);
  std::vector<AddressableHelper::TrackValue> seen;
  std::string event;
  AddressableHelper::SetTrack(
      [&](const std::string& name, const std::vector<AddressableHelper::TrackValue>& values) {
        event = name;
        seen = values;
      });
  AddressableHelper::Track(EHotUpdateAction::UpdateResourceVersion, "", "", 0);
  EXPECT_EQ(event, "hotUpdate");
  ASSERT_EQ(seen.size(), 4u);
  // The order and the types of the four values are part of what the sink receives: the action as
  // an int32_t comes first, the number as an int64_t last. Reading a value as another type than
  // the one it holds would throw.
  EXPECT_EQ(std::get<int32_t>(seen[0]), 4);
  EXPECT_EQ(std::get<std::string>(seen[2]), "");
  EXPECT_EQ(std::get<int64_t>(seen[3]), 0);
  // The comparison is strict, so 10 is the smallest amount this hook refuses.
  AddressableHelper::SetRequireSpace([](int64_t bytes) { return bytes < 10; });
  EXPECT_FALSE(AddressableHelper::RequireSpace(10));
  // The sink holds references to seen and event, so it must be removed before these locals end.
  AddressableHelper::SetTrack(nullptr);
}

TEST_F(AddressableHelperTest, UtilitiesLoadByContentPathAndOnlyWhatExists) {
  UseLocalManifest();
  // Utilities has no asset source of its own in this test; this call makes the helper its source,
  // and the SetAssetAccess at the end takes it out again.
  AddressableHelper::InstallUtilitiesAccess();
  auto* words = Utilities::LoadByRelativePath<engine::TextAsset>("Tables/words.bytes", "");
  ASSERT_NE(words, nullptr);
  EXPECT_EQ(words->Bytes(), "words");
  EXPECT_NE(Utilities::LoadByRelativePath<engine::Sprite>("UI/sheet.png", "Left"), nullptr);
  log_.Clear();
  EXPECT_EQ(Utilities::LoadByRelativePathIfExists<engine::TextAsset>("Tables/none.bytes"), nullptr);
  EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0) << "no load attempt for a path the catalogue lacks";
  // The picture that gave a sprite above is also found as a texture; one path serves both types.
  EXPECT_TRUE(Utilities::ContainsAsset<engine::Texture2D>("UI/sheet.png"));
  Utilities::SetAssetAccess({});
}

// Skeleton data and the bounce's curve are settings documents in the bundles; each has its loader.
TEST_F(AddressableHelperTest, UtilitiesLoadSkeletonDataAndCurveAssets) {
  UseLocalManifest();
  AddressableHelper::InstallUtilitiesAccess();
  auto* skeleton = Utilities::LoadByRelativePath<engine::SkeletonDataAsset>("Spines/Logo_SkeletonData.asset", "");
  ASSERT_NE(skeleton, nullptr);
  const engine::SkeletonDataAsset::Animation* in = skeleton->FindAnimation("aniIn");
  ASSERT_NE(in, nullptr);
  // The duration comes from the JSON text as 0.8, which has no exact binary form, hence the
  // comparison with a float tolerance.
  EXPECT_FLOAT_EQ(in->duration, 0.8f);
  EXPECT_NE(skeleton->FindAnimation("aniIdle"), nullptr);
  auto* curve = Utilities::LoadByRelativePath<AnimationCurveAsset>("Animations/BtnQ.asset", "");
  ASSERT_NE(curve, nullptr);
  // Time 1 lies on the curve's second key, so the expected 1 does not depend on how values between
  // keys are worked out.
  EXPECT_FLOAT_EQ(curve->curve.Evaluate(1.0f), 1.0f);
  EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0);
  Utilities::SetAssetAccess({});
}

TEST_F(AddressableHelperTest, TemplatesNameTheirPicturesByContentPathOnceTheContentIsRegistered) {
  UseLocalManifest();
  RegisterContentComponents();
  // Builds an object from a template whose sprite field holds the given path. It returns null if
  // no object was made, so callers check the renderer before they use it.
  auto rendererOf = [](const char* sprite) {
    engine::GameObject* made = engine::ObjectTemplate::FromJsonText(
        std::string(R"({"name": "Sign", "components": [{"type": "SpriteRenderer", "fields": {"sprite": ")") +
        sprite + R"("}}]})");
    return made ? made->GetComponent<engine::SpriteRenderer>() : nullptr;
  };
  engine::SpriteRenderer* sign = rendererOf("UI/sheet.png");
  ASSERT_NE(sign, nullptr);
  ASSERT_NE(sign->sprite(), nullptr);
  EXPECT_EQ(sign->sprite()->Name(), "Left") << "the first sprite of the sheet";
  // Compares pointers: the template and a direct load by path must share one sprite object, not
  // two equal ones.
  EXPECT_EQ(sign->sprite(), Utilities::LoadByRelativePath<engine::Sprite>("UI/sheet.png", ""));
  // The resolver gives back the content path as the template wrote it, not the lower-cased path
  // below assets/game.
  EXPECT_EQ(engine::AssetPathResolver::PathOf(sign->sprite()), "UI/sheet.png");
  EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0);

  // A picture that cannot be found does not spoil the template: the object and its renderer are
  // made, the sprite stays null and the log names the path.
  engine::SpriteRenderer* missing = rendererOf("UI/none.png");
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->sprite(), nullptr);
  EXPECT_TRUE(log_.Contains("UI/none.png"));
  Utilities::SetAssetAccess({});
  engine::AssetPathResolver::Install({});
}

TEST_F(AddressableHelperTest, DiskTexturesKeepOnlyPicturesLargerThanSixtyFourPixels) {
  struct Case {
    int width;
    int height;
    bool kept;
  };
  // The limit applies to the sides, not the area: 64 by 200 has 12800 pixels and is refused, while
  // 65 by 65 has 4225 and is kept.
  for (const Case& c : {Case{65, 65, true}, Case{64, 200, false}}) {
    auto* tex = engine::AssetStore::Create<engine::Texture2D>(c.width, c.height);
    std::string name = "shot" + std::to_string(c.width);
    UtilitiesTextures::SaveTextureToDisk(tex, "Photos", name);
    // The name is passed without an extension both ways; the log line checked below shows that the
    // file itself ends in .png.
    engine::Texture2D* back = UtilitiesTextures::GetTextureFromDisk("Photos", name);
    EXPECT_EQ(back != nullptr, c.kept) << c.width << "x" << c.height;
    if (back) {
      EXPECT_EQ(back->Width(), c.width);
    }
  }
  EXPECT_EQ(UtilitiesTextures::GetTextureFromDisk("Photos", "missing"), nullptr);
  EXPECT_TRUE(log_.Contains("SaveTextureToDisk: " + host_.Paths().persistentDataPath + "/Photos/shot65.png"));
  QVLibraryLRUCache::LRUManager::Release();
}

}  // namespace
}  // namespace OSTREL::Addressable::test

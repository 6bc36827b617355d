/*
 * Checks how the entries of an asset bundle turn into engine objects: raw bytes, textures,
 * sprites, templates, dynamic textures and scenes. The fixture builds a bundle in memory from good
 * and damaged entries and loads it under its own checksum; the tests then ask for entries by path
 * and type. Objects made from a bundle are shared between loads until it is unloaded, which is why
 * many checks compare pointers. The scene test builds a second bundle and steps the host so that
 * scene loads take effect.
 */
#include "assets/asset_bundle_assets.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/render/png_codec.h"
#include "engine/testing/test_host.h"

namespace {

using OSTREL::Addressable::AssetBundle;
using OSTREL::Addressable::AssetBundleAssets;
using QVLibraryUnityDynamicTexture::DynamicTexture;

std::string Png(int width, int height) {
  // The pixels all have the same opaque colour, so two pictures made here differ in size alone.
  // The product is taken in int before the cast, so the sides must stay small.
  std::vector<engine::Color32> pixels(static_cast<size_t>(width * height), engine::Color32{10, 20, 30, 255});
  return engine::PngCodec::Encode(pixels, width, height, true);
}

class AssetBundleAssetsTest : public ::testing::Test {
 protected:
  AssetBundleAssetsTest() {
    // The words entry is given its length, 4, because a string made from the bare literal would
    // end at the zero byte after "a". The meta entry cuts the 40 by 20 sheet into two halves of 20
    // by 20, and the .dyn entry names the same sheet by its path in this bundle.
    std::string bytes = AssetBundle::Build(
        "p003_assets",
        {
            {"assets/tables/words.bytes", std::string("a\0b\xff", 4)},
            {"assets/ui/icon.png", Png(4, 2)},
            {"assets/ui/sheet.png", Png(40, 20)},
            {"assets/ui/sheet.png.meta",
             R"({"sprites": [{"name": "Left", "rect": {"x": 0, "y": 0, "width": 20, "height": 20}},
                             {"name": "Right", "rect": {"x": 20, "y": 0, "width": 20, "height": 20},
                              "pivot": {"x": 0, "y": 0}, "pixelsPerUnit": 50}]})"},
            {"assets/ui/broken.png", "not a picture"},
            {"assets/prefabs/ball.prefab", R"({"name": "Ball", "children": [{"name": "Shadow"}]})"},
            {"assets/build/bu_hair.dyn",
             R"({"width": 40, "height": 20, "offset": {"x": 0, "y": 3}, "texture": "assets/ui/sheet.png",
                 "spriteInfos": [{"name": "bu_hair", "rect": {"x": 0, "y": 0, "width": 40, "height": 20}}]})"},
        });
    bundle = AssetBundle::LoadFromMemory(bytes, AssetBundle::Crc32(bytes));
  }

  // The host is declared first, so it exists before the bundle is loaded and is destroyed after
  // the bundle and the log capture have gone.
  engine::testing::TestHost host;
  engine::LogCapture log;
  std::shared_ptr<AssetBundle> bundle;
};

TEST_F(AssetBundleAssetsTest, TextAssetsAreTheStoredBytes) {
  // The bundle is loaded in the fixture's constructor, where ASSERT macros cannot be used, so a
  // failed load has to be caught in a test body.
  ASSERT_NE(bundle, nullptr);
  auto* text = AssetBundleAssets::LoadAsset<engine::TextAsset>(bundle, "assets/tables/words.bytes");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Bytes(), std::string("a\0b\xff", 4));
  EXPECT_EQ(text->Name(), "words");
  // Any stored file reads as bytes, a picture too.
  auto* picture = AssetBundleAssets::LoadAsset<engine::TextAsset>(bundle, "assets/ui/icon.png");
  ASSERT_NE(picture, nullptr);
  // Encoding the same pixels again has to give the same bytes for this comparison to hold.
  EXPECT_EQ(picture->Bytes(), Png(4, 2));
}

TEST_F(AssetBundleAssetsTest, APictureIsATextureWithOneWholeSprite) {
  auto* texture = AssetBundleAssets::LoadAsset<engine::Texture2D>(bundle, "assets/ui/icon.png");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->Width(), 4);
  EXPECT_EQ(texture->Height(), 2);
  EXPECT_EQ(texture->Name(), "icon");
  EXPECT_EQ(texture->GetWrapMode(), engine::TextureWrapMode::Clamp) << "a sprite's edges never bleed";
  auto* sprite = AssetBundleAssets::LoadAsset<engine::Sprite>(bundle, "assets/ui/icon.png");
  ASSERT_NE(sprite, nullptr);
  // Pointer equality: the sprite uses the texture object already handed out above, not a second
  // decode of the picture.
  EXPECT_EQ(sprite->texture(), texture);
  EXPECT_EQ(sprite->rect(), engine::Rect(0, 0, 4, 2));
  EXPECT_EQ(sprite->Name(), "icon");
}

TEST_F(AssetBundleAssetsTest, SubAssetsAreTheSpritesTheMetaEntryLists) {
  std::vector<engine::Sprite*> sprites =
      AssetBundleAssets::LoadAssetWithSubAssets<engine::Sprite>(bundle, "assets/ui/sheet.png");
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_EQ(sprites[0]->Name(), "Left");
  EXPECT_EQ(sprites[1]->Name(), "Right");
  // The second rect starts at x 20, where Left ends. Pixels per unit and pivot are read from the
  // same meta item; Left gives neither.
  EXPECT_EQ(sprites[1]->rect(), engine::Rect(20, 0, 20, 20));
  EXPECT_FLOAT_EQ(sprites[1]->PixelsPerUnit(), 50.0f);
  EXPECT_EQ(sprites[1]->NormalizedPivot(), engine::Vector2(0, 0));
  EXPECT_EQ(AssetBundleAssets::LoadAsset<engine::Texture2D>(bundle, "assets/ui/sheet.png"),
            sprites[0]->texture());
}

TEST_F(AssetBundleAssetsTest, TemplatesAndSettingsAssets) {
  auto* ball = AssetBundleAssets::LoadAsset<engine::GameObject>(bundle, "assets/prefabs/ball.prefab");
  ASSERT_NE(ball, nullptr);
  EXPECT_TRUE(ball->IsTemplate());
  EXPECT_EQ(ball->transform()->ChildCount(), 1);

  auto* hair = AssetBundleAssets::LoadAsset<DynamicTexture>(bundle, "assets/build/bu_hair.dyn");
  ASSERT_NE(hair, nullptr);
  EXPECT_EQ(hair->Name(), "bu_hair");
  EXPECT_TRUE(hair->IsTrimValid());
  auto* sheet = AssetBundleAssets::LoadAsset<engine::Texture2D>(bundle, "assets/ui/sheet.png");
  // The path inside the .dyn entry resolves to the same object as a direct load of the sheet,
  // although here the direct load comes second.
  EXPECT_EQ(hair->texture.Get(), sheet);
  ASSERT_NE(hair->GetSpriteInfo("bu_hair"), nullptr);
  engine::Sprite* sprite = hair->GetSpriteInfo("bu_hair")->sprite.Get();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->texture(), sheet);
}

TEST_F(AssetBundleAssetsTest, MissingAndDamagedFilesGiveNone) {
  EXPECT_EQ(AssetBundleAssets::LoadAsset<engine::TextAsset>(bundle, "assets/none.bytes"), nullptr);
  EXPECT_TRUE(log.Contains("holds no asset at assets/none.bytes"));
  EXPECT_EQ(AssetBundleAssets::LoadAsset<engine::Texture2D>(bundle, "assets/ui/broken.png"), nullptr);
  EXPECT_TRUE(log.Contains("assets/ui/broken.png in bundle p003_assets is damaged"));
  // The entry exists but does not hold what a dynamic texture is read from, so the wrong type
  // gives null just as a missing path does.
  EXPECT_EQ(AssetBundleAssets::LoadAsset<DynamicTexture>(bundle, "assets/ui/broken.png"), nullptr);
  // A null bundle is accepted and gives null.
  EXPECT_EQ(AssetBundleAssets::LoadAsset<engine::TextAsset>(nullptr, "assets/tables/words.bytes"), nullptr);
}

TEST_F(AssetBundleAssetsTest, ObjectsAreMadeOnceAndUnloadKeepsTakenOnes) {
  auto* first = AssetBundleAssets::LoadAsset<engine::Texture2D>(bundle, "assets/ui/icon.png");
  EXPECT_EQ(AssetBundleAssets::LoadAsset<engine::Texture2D>(bundle, "assets/ui/icon.png"), first);
  // Two loads of one picture leave a count of two, not four: the picture counts as its texture and
  // its one whole sprite.
  EXPECT_EQ(AssetBundleAssets::LoadedObjectCount(*bundle), 2u);

  // With false the bundle forgets its objects but leaves them alive. The next load therefore makes
  // a new texture, and the first one no longer belongs to the bundle.
  AssetBundleAssets::Unload(*bundle, false);
  EXPECT_TRUE(first->IsAlive());
  EXPECT_EQ(AssetBundleAssets::LoadedObjectCount(*bundle), 0u);
  auto* second = AssetBundleAssets::LoadAsset<engine::Texture2D>(bundle, "assets/ui/icon.png");
  EXPECT_NE(second, first);

  // The reference turns false when its object is destroyed, so the check below need not touch the
  // raw pointer, which is stale by then.
  engine::Ref<engine::Texture2D> taken = second;
  // With true the objects the bundle still holds are destroyed. That covers the second texture but
  // not the first, which was let go by the earlier unload.
  AssetBundleAssets::Unload(*bundle, true);
  EXPECT_FALSE(taken);
  EXPECT_TRUE(first->IsAlive());
}

TEST_F(AssetBundleAssetsTest, ScenesOfASceneBundleLoadByName) {
  std::string bytes = AssetBundle::Build(
      "p003_scenes",
      {{"assets/scenes/p003bedroom.unity", R"({"roots": [{"name": "Bed", "children": [{"name": "Pillow"}]},
                                                         {"name": "Lamp"}]})"}});
  std::shared_ptr<AssetBundle> scenes = AssetBundle::LoadFromMemory(bytes, AssetBundle::Crc32(bytes));
  ASSERT_NE(scenes, nullptr);
  // A scene's name is its file name without folder and extension.
  EXPECT_EQ(AssetBundleAssets::RegisterScenes(scenes), std::vector<std::string>{"p003bedroom"});

  engine::SceneManager::LoadScene("p003bedroom");
  // The scene is looked at after a frame has run, since the load is carried out by the step.
  host.Step();
  engine::Scene scene = engine::SceneManager::GetActiveScene();
  EXPECT_EQ(scene.Name(), "p003bedroom");
  ASSERT_EQ(scene.RootCount(), 2);
  EXPECT_EQ(scene.GetRootGameObjects()[0]->Name(), "Bed");
  EXPECT_NE(engine::GameObject::Find("Bed/Pillow"), nullptr);

  // Dropping this pointer is enough to unload the bundle, so registering its scenes must not keep
  // it alive. The later load then reports the lost bundle in the log.
  scenes.reset();
  engine::SceneManager::LoadScene("p003bedroom");
  host.Step();
  EXPECT_TRUE(log.Contains("the bundle of scene p003bedroom is no longer loaded"));
}

}  // namespace

/*
 * Exercises DynamicTexture, its SpriteInfo entries and DynamicTextureHolder against a test host,
 * with no real scene. The fixture builds small assets whose entries are 10 x 10 cells of one
 * texture. The holder tests put a target component on a game object, add the holder, hand it an
 * asset and a sprite name, and then read the result back from the target or the transform. The
 * holder reaches its target through an adapter that depends on a settings resource, so the fixture
 * writes that resource before a test body runs.
 */
#include "assets/dynamic_texture.h"

#include <gtest/gtest.h>

#include "assets/dynamic_texture_holder.h"
#include "assets/dynamic_texture_setting_asset.h"
#include "assets/dynamic_texture_targets.h"
#include "engine/core/asset_store.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/test_host.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Texture2D;
using engine::Vector2;
using engine::Vector3;
using QVLibraryUnityDynamicTexture::DynamicTexture;
using QVLibraryUnityDynamicTexture::DynamicTextureHolder;
using QVLibraryUnityDynamicTexture::DynamicTextureSettingAsset;
using QVLibraryUnityDynamicTexture::SpriteInfo;
namespace Adapters = QVLibraryUnityDynamicTexture::Adapters;

// A UI image as the adapters see it, placed by a rectangle transform.
class FakeImage : public engine::Behaviour, public Adapters::IUiImage, public Adapters::IUiRectTransform {
 public:
  engine::Sprite* sprite() const override { return shown.Get(); }
  void SetSprite(engine::Sprite* s) override { shown = s; }
  void SetRectSize(const Vector2& size) override { rectSize = size; }
  void SetAllDirty() override { ++dirtyCount; }

  engine::Ref<engine::Sprite> shown;
  Vector2 rectSize;
  // Counts redraw requests, so a test can tell that showing a sprite marks the image dirty once
  // and not several times.
  int dirtyCount = 0;
};

class DynamicTextureTest : public ::testing::Test {
 protected:
  // The settings file must exist before a holder looks for its adapter. The settings instance is
  // static and would outlive a test, so it is dropped here; otherwise the test that deletes the
  // file could still find settings cached by an earlier one.
  DynamicTextureTest() {
    host.WriteResource("DynamicTextureSetting.json", "{}");
    DynamicTextureSettingAsset::_instance.Reset();
  }

  // An asset named "Bu_Hair" whose entries are the given names, each a 10 x 10 cell of one texture.
  DynamicTexture* MakeAsset(std::initializer_list<const char*> names, int textureWidth = 64) {
    auto* dt = engine::ScriptableObject::CreateInstance<DynamicTexture>();
    dt->SetName("Bu_Hair");
    Texture2D* tex = engine::AssetStore::Create<Texture2D>(textureWidth, 32);
    dt->texture = tex;
    // The asset is 30 x 20 while a cell is 10 x 10. The differences of 20 and 10 are what the raw
    // image shift is computed from.
    dt->width = 30;
    dt->height = 20;
    float x = 0;
    for (const char* name : names) {
      dt->Add(name, Rect(x, 0, 10, 10), tex);
      // The sprite is built here and stored in the entry, so later lookups can compare the sprite
      // a target shows with the stored one.
      dt->spriteInfos.back().CreateSprite(tex, false);
      // Cells lie side by side: three names give x = 0, 10 and 20. Five names end at 50, still
      // inside the default width of 64.
      x += 10;
    }
    return dt;
  }

  engine::testing::TestHost host;
  engine::LogCapture log;
};

TEST_F(DynamicTextureTest, TrimIsValidOnlyForANonZeroOffset) {
  struct Case {
    Vector2 offset;
    bool valid;
  };
  // One non-zero axis is enough, and its sign does not matter.
  for (const Case& c : {Case{{0, 0}, false}, Case{{0, 0.5f}, true}, Case{{-3, 0}, true}}) {
    DynamicTexture dt;
    dt.offset = c.offset;
    EXPECT_EQ(dt.IsTrimValid(), c.valid) << c.offset.x << "," << c.offset.y;
  }
}

TEST_F(DynamicTextureTest, LooksUpEntriesByExactName) {
  // The repeated name shows that a lookup returns the first match, and the lower case one that
  // case counts.
  DynamicTexture* dt = MakeAsset({"Hair", "hair", "Hair"});
  EXPECT_EQ(dt->GetSpriteInfo("hair"), dt->RectAt(1));
  EXPECT_EQ(dt->GetSpriteInfo("Hair"), dt->RectAt(0));
  EXPECT_EQ(dt->GetSpriteInfo("HAIR"), nullptr);
  EXPECT_TRUE(dt->Contains("hair"));
  EXPECT_FALSE(dt->Contains("Hai"));
  // An index equal to the count and a negative index both give null instead of reading outside the
  // list.
  EXPECT_EQ(dt->RectAt(3), nullptr);
  EXPECT_EQ(dt->RectAt(-1), nullptr);
  EXPECT_EQ(dt->SpriteCount(), 3);
  // The origin size comes from the texture (64 wide), not from the 10 wide cell.
  EXPECT_EQ(dt->RectAt(0)->originWidth, 64);

  // Removing by name takes out the first match and leaves the duplicate: Hair, hair, Hair becomes
  // hair, Hair.
  dt->Remove("Hair");
  EXPECT_EQ(dt->SpriteCount(), 2);
  EXPECT_EQ(dt->RectAt(1)->name, "Hair");
  dt->Remove("missing");
  // The argument is the very list being shortened, so the removal must cope with entries moving
  // while it reads the names.
  dt->Remove(dt->spriteInfos);  // its own list, each name once
  EXPECT_EQ(dt->SpriteCount(), 0);
}

TEST_F(DynamicTextureTest, CenterOffsetOfARawImageAddsTheFirstRectangleShift) {
  DynamicTexture* dt = MakeAsset({"A"});
  dt->offset = Vector2(4, 6);
  dt->texSizeScale = 2;
  // Without the raw image flag the offset comes back as it is, untouched by texSizeScale.
  EXPECT_EQ(dt->GetCenterOffset(false), Vector2(4, 6));
  // ((30 - 10) * 2 * 0.5, (20 - 10) * 2 * 0.5) = (20, 10)
  EXPECT_EQ(dt->GetCenterOffset(true), Vector2(24, -4));
}

TEST_F(DynamicTextureTest, ListOfSpritesMatchesEveryWordInAnyCase) {
  DynamicTexture* dt = MakeAsset({"Red_Hat_Big", "Blue_Hat", "big_red_shoe", "RedHatSmall", ""});
  // The extra spaces must not count as words. Blue_Hat has just one of the two words and
  // big_red_shoe just the other, so both drop out, and the matches keep the order of the entries.
  std::vector<SpriteInfo*> found = dt->GetListOfSprites("  HAT   red ");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0]->name, "Red_Hat_Big");
  EXPECT_EQ(found[1]->name, "RedHatSmall");
  EXPECT_EQ(dt->GetListOfSprites("").size(), 5u);
}

TEST_F(DynamicTextureTest, CreateSpriteCoversClampsAndDefaults) {
  Texture2D* tex = engine::AssetStore::Create<Texture2D>(100, 50);
  struct Case {
    const char* name;
    Rect rect;
    Rect expected;
  };
  // With a 100 x 50 texture, the zero width at (20, 10) gives 100 - 20 = 80 by 50 - 10 = 40, and
  // the height of 30 is ignored. From (90, 40), 30 x 30 would end at (120, 70) and is cut to 10 x
  // 10. From (-5, -5), 10 x 10 keeps the 5 x 5 that lies inside.
  const Case cases[] = {
      {"zero width covers from x and y to the edges", Rect(20, 10, 0, 30), Rect(20, 10, 80, 40)},
      {"past the edges is cut", Rect(90, 40, 30, 30), Rect(90, 40, 10, 10)},
      {"negative origin is cut", Rect(-5, -5, 10, 10), Rect(0, 0, 5, 5)},
  };
  for (const Case& c : cases) {
    SpriteInfo info;
    info.name = "Cell";
    info.rect = c.rect;
    // Zero pixels per unit is replaced by 100, and the replacement is written back to the entry as
    // well as used for the sprite.
    info.pixelsPerUnit = 0;
    engine::Sprite* s = info.CreateSprite(tex, false);
    ASSERT_NE(s, nullptr) << c.name;
    EXPECT_EQ(s->rect(), c.expected) << c.name;
    EXPECT_EQ(info.pixelsPerUnit, 100) << c.name;
    EXPECT_FLOAT_EQ(s->PixelsPerUnit(), 100.0f);
    EXPECT_EQ(s->Name(), "Cell");
    EXPECT_EQ(s->Extrude(), 1u);
  }
}

TEST_F(DynamicTextureTest, CreateSpriteReusesTheStoredSpriteUntilForcedOrDirty) {
  Texture2D* tex = engine::AssetStore::Create<Texture2D>(16, 16);
  tex->SetName("Sheet");
  SpriteInfo info;
  EXPECT_EQ(info.CreateSprite(nullptr, false), nullptr);
  engine::Sprite* first = info.CreateSprite(tex, false);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Name(), "Sheet");  // an unnamed entry takes the texture's name
  EXPECT_EQ(info.CreateSprite(tex, false), first);
  EXPECT_NE(info.CreateSprite(tex, true), first);
  engine::Sprite* second = info.sprite.Get();
  // The dirty flag forces one rebuild even when the caller does not ask for it, and the rebuild
  // clears the flag so that later calls can reuse the sprite again.
  info.isDirty = true;
  EXPECT_NE(info.CreateSprite(tex, false), second);
  EXPECT_FALSE(info.isDirty);
}

TEST_F(DynamicTextureTest, SpriteNameNeedsAnAssetAndANewAssetClearsIt) {
  auto* holder = GameObject::Create("Holder")->AddComponent<DynamicTextureHolder>();
  // With no asset there is nothing to look the name up in, so the holder does not keep it.
  holder->SetSpriteName("A");
  EXPECT_EQ(holder->spriteName(), "");

  DynamicTexture* first = MakeAsset({"A", "B"});
  holder->SetDynamicTextureAsset(first);
  holder->SetSpriteName("B");
  // Setting the asset already in use must change nothing: the name B and its cell at x = 10
  // survive.
  holder->SetDynamicTextureAsset(first);
  EXPECT_EQ(holder->spriteName(), "B");
  EXPECT_EQ(holder->rect(), Rect(10, 0, 10, 10));
  // A different asset resets both name and rectangle, even though the new asset has entries of its
  // own.
  holder->SetDynamicTextureAsset(MakeAsset({"A"}));
  EXPECT_EQ(holder->spriteName(), "");
  EXPECT_EQ(holder->rect(), Rect());
}

TEST_F(DynamicTextureTest, SetContentShowsTheSpriteNamedLikeTheAsset) {
  GameObject* go = GameObject::Create("Holder");
  auto* renderer = go->AddComponent<engine::SpriteRenderer>();
  renderer->SetSize(Vector2(3, 4));
  go->transform()->SetLocalScale(Vector3(2, 2, 2));
  auto* holder = go->AddComponent<DynamicTextureHolder>();
  holder->isAutoNativeSize = true;
  // The matching entry comes second, so simply taking the first entry would fail the test.
  DynamicTexture* dt = MakeAsset({"Other", "Bu_Hair"});

  holder->SetContent(dt, "");
  EXPECT_EQ(holder->spriteName(), "Bu_Hair");
  EXPECT_EQ(renderer->sprite(), dt->GetSpriteInfo("Bu_Hair")->sprite.Get());
  // For a sprite renderer, automatic native size resets the local scale to one and leaves the
  // renderer's size alone; the UI image test expects the rectangle to be resized.
  EXPECT_EQ(renderer->Size(), Vector2(3, 4));
  EXPECT_EQ(go->transform()->LocalScale(), Vector3::One());
  EXPECT_TRUE(holder->IsUsingAtlas());

  // A name the asset does not have clears the target instead of leaving the previous sprite
  // visible.
  holder->SetSpriteName("missing");
  EXPECT_EQ(renderer->sprite(), nullptr);
}

TEST_F(DynamicTextureTest, ComplexModeMovesTheHolderTwiceAndItsPlainChildBack) {
  GameObject* go = GameObject::Create("Holder");
  go->AddComponent<FakeImage>();
  go->transform()->SetLocalPosition(Vector3(5, 5, 0));
  GameObject* child = GameObject::Create("Label", go->transform());
  child->transform()->SetLocalPosition(Vector3(1, 2, 0));
  auto* holder = go->AddComponent<DynamicTextureHolder>();
  holder->offsetMode = DynamicTextureHolder::EOffsetMode::Complex;
  holder->applyOffset = true;
  DynamicTexture* dt = MakeAsset({"Bu_Hair"});
  dt->offset = Vector2(10, 0);
  holder->SetDynamicTextureAsset(dt);
  // Called while the holder is still at (5, 5) and the child at (1, 2), because those are the
  // positions the revert below has to restore.
  holder->UpdateOriginalPositionComplex(false);

  holder->SetSpriteName("Bu_Hair");  // the image adapter applies the offset
  // The offset of 10 counts twice for the holder, 5 + 2 * 10 = 25, and is taken once from the
  // child, 1 - 10 = -9.
  EXPECT_EQ(go->transform()->LocalPosition(), Vector3(25, 5, 0));
  EXPECT_EQ(child->transform()->LocalPosition(), Vector3(-9, 2, 0));

  holder->RevertToOriginalPositionComplex();
  EXPECT_EQ(go->transform()->LocalPosition(), Vector3(5, 5, 0));
  EXPECT_EQ(child->transform()->LocalPosition(), Vector3(1, 2, 0));
}

TEST_F(DynamicTextureTest, SimpleModeShiftsAWorldObjectByAHundredthOfTheOffset) {
  GameObject* go = GameObject::Create("Holder");
  go->AddComponent<engine::SpriteRenderer>();
  go->transform()->SetLocalPosition(Vector3(1, 1, 0));
  go->transform()->SetLocalScale(Vector3(2, 1, 1));
  auto* holder = go->AddComponent<DynamicTextureHolder>();
  holder->applyOffset = true;
  DynamicTexture* dt = MakeAsset({"Bu_Hair"});
  // A hundredth of the offset is (0.5, -1). The x part is multiplied by the local scale of 2, so
  // the holder moves by (1, -1) from (1, 1) to (2, 0).
  dt->offset = Vector2(50, -100);
  holder->SetContent(dt, "");
  EXPECT_EQ(go->transform()->LocalPosition(), Vector3(2, 0, 0));
  holder->SetSpriteName("Bu_Hair");  // always from the first position
  // Adding to the current position would have given (3, -1).
  EXPECT_EQ(go->transform()->LocalPosition(), Vector3(2, 0, 0));
  holder->RevertToOriginalPositionSimple();
  EXPECT_EQ(go->transform()->LocalPosition(), Vector3(1, 1, 0));
}

TEST_F(DynamicTextureTest, AnAtlasOfSeveralEntriesNeverMovesItsHolder) {
  for (auto mode : {DynamicTextureHolder::EOffsetMode::Simple, DynamicTextureHolder::EOffsetMode::Complex}) {
    GameObject* go = GameObject::Create("Holder");
    go->AddComponent<FakeImage>();
    auto* holder = go->AddComponent<DynamicTextureHolder>();
    holder->offsetMode = mode;
    holder->applyOffset = true;
    DynamicTexture* dt = MakeAsset({"A", "B"});
    dt->offset = Vector2(10, 10);
    holder->SetContent(dt, "A");
    // Both apply methods are called directly in both modes, so the rule for several entries has to
    // hold inside them and not just on the way through SetContent.
    holder->ApplyOffsetToPositionSimple();
    holder->ApplyOffsetToPositionComplex();
    EXPECT_EQ(go->transform()->LocalPosition(), Vector3::Zero());
  }
}

TEST_F(DynamicTextureTest, ImageSizedToTheUntrimmedSizeAndZeroSizeReported) {
  GameObject* go = GameObject::Create("Icon");
  auto* image = go->AddComponent<FakeImage>();
  auto* holder = go->AddComponent<DynamicTextureHolder>();
  holder->isAutoNativeSize = true;
  DynamicTexture* dt = MakeAsset({"Bu_Hair", "Flat"});
  // The untrimmed size of 40 x 30 differs from the 10 x 10 cell, which shows which of the two the
  // image's rectangle receives.
  dt->GetSpriteInfo("Bu_Hair")->originWidth = 40;
  dt->GetSpriteInfo("Bu_Hair")->originHeight = 30;
  // One zero side is enough to be reported, as the width is still that of the texture.
  dt->GetSpriteInfo("Flat")->originHeight = 0;

  holder->SetContent(dt, "");
  EXPECT_EQ(image->rectSize, Vector2(40, 30));
  EXPECT_EQ(image->dirtyCount, 1);
  EXPECT_FALSE(log.Contains("SetSprite Failed"));
  holder->SetSpriteName("Flat");
  EXPECT_TRUE(log.Contains("Icon  SetSprite Failed: size == 0"));
  // The failure is logged, yet the image is still marked dirty for the new sprite.
  EXPECT_EQ(image->dirtyCount, 2);
}

TEST_F(DynamicTextureTest, MeshRendererKeepsALargeTextureAlreadyInPlace) {
  struct Case {
    int width;
    bool setAgain;
  };
  for (const Case& c : {Case{128, false}, Case{64, true}}) {
    GameObject* go = GameObject::Create("Quad");
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    auto* material = engine::AssetStore::Create<engine::Material>(nullptr);
    renderer->SetSharedMaterials({material});
    auto* holder = go->AddComponent<DynamicTextureHolder>();
    holder->materialIndex = 0;
    // The texture is written to a slot other than the main texture, so the test can see whether a
    // write took place.
    holder->nameId = "_PaintTex";
    DynamicTexture* dt = MakeAsset({"Bu_Hair"}, c.width);
    // The asset's texture is already the material's main texture. At width 128 the holder leaves
    // the material alone; at 64 it sets the texture again, so the size limit lies between the two.
    material->SetMainTexture(dt->texture.Get());

    holder->SetDynamicTextureAsset(dt);
    EXPECT_EQ(material->GetTexture("_PaintTex") == dt->texture.Get(), c.setAgain) << c.width;
  }
}

TEST_F(DynamicTextureTest, MissingSettingsAssetMakesNoAdapter) {
  // The constructor wrote this file. It has to go before SetContent, which is where the adapter is
  // first needed.
  std::filesystem::remove(std::filesystem::path(host.Paths().dataPath) / "Resources" /
                          "DynamicTextureSetting.json");
  GameObject* go = GameObject::Create("Holder");
  auto* renderer = go->AddComponent<engine::SpriteRenderer>();
  auto* holder = go->AddComponent<DynamicTextureHolder>();
  holder->SetContent(MakeAsset({"Bu_Hair"}), "");
  EXPECT_EQ(holder->adapter(), nullptr);
  EXPECT_EQ(renderer->sprite(), nullptr);
  EXPECT_TRUE(log.Contains("No DynamicTextureSetting in Resources"));
}

TEST_F(DynamicTextureTest, NoTargetComponentMeansNoAdapterAndNoError) {
  auto* holder = GameObject::Create("Bare")->AddComponent<DynamicTextureHolder>();
  holder->SetContent(MakeAsset({"Bu_Hair"}), "");
  EXPECT_EQ(holder->adapter(), nullptr);
  // Having nothing to draw on is a valid state: the holder still resolves and keeps the sprite
  // name.
  EXPECT_EQ(holder->spriteName(), "Bu_Hair");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace

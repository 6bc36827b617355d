// A doll's pictures drawn offscreen under a sprite mask: the switcher gives the slot's material the
// stencil of the mask over the doll, so the picture shows everywhere, only inside the mask or only
// outside it.

#include <gtest/gtest.h>

#include "dolls/dolls_start_up.h"
#include "dolls/spine_attachment_switch_ex.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/tests/draw_fixture.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "sandbox/sandbox_object_maskable.h"

namespace {

using engine::Color32;
using engine::GameObject;
using engine::SpriteMaskInteraction;
using engine::Vector2;
using engine::Vector3;
using namespace render_test;

class DollPixelsTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    DollsStartUp::Run();
    // A mask whose left half is opaque and right half clear, over the middle of the screen.
    auto* t = engine::AssetStore::Create<engine::Texture2D>(2, 1, engine::TextureFormat::RGBA32, false);
    t->SetPixels32(std::vector<Color32>{kWhite, kClear});
    t->SetFilterMode(engine::FilterMode::Point);
    t->Apply();
    auto* mask = GameObject::Create("Mask")->AddComponent<engine::SpriteMask>();
    mask->SetSprite(engine::Sprite::Create(t, engine::Rect(0, 0, 2, 1), Vector2(0.5f, 0.5f), 2.0f));

    // A doll of one slot, a picture two units square over the whole screen.
    auto* data = engine::AssetStore::Create<engine::SkeletonDataAsset>();
    data->skeletonJson = {
        {"bones", {{{"name", "root"}}}},
        {"slots", {{{"name", "body"}, {"bone", "root"}, {"attachment", "body"}}}},
        {"skins", {{{"name", "default"},
                    {"attachments", {{"body", {{"body", {{"type", "region"}, {"width", 200}, {"height", 200}}}}}}}}}}};
    data->atlases = {{{"pages", {{{"name", "p"}, {"texture", "Test/page.png"}, {"width", 256}, {"height", 256}}}},
                      {"regions", {{{"name", "body"}, {"page", "p"}, {"x", 0}, {"y", 0}, {"width", 200}, {"height", 200}}}}}};
    GameObject* doll = GameObject::Create("Npc001");
    maskable = doll->AddComponent<Sandbox::SandboxObjectMaskable>();
    GameObject* main = GameObject::Create("Main", doll->transform());
    auto* renderer = main->AddComponent<engine::SkeletonRenderer>();
    renderer->skeletonDataAsset = data;
    renderer->Initialize(true);
    switcher = main->AddComponent<SpineAttachmentSwitchEx>();
    host.Step(1);

    // Pictures show at 100 pixels a unit: this one covers the screen as the setup picture did.
    auto* red = engine::AssetStore::Create<engine::Texture2D>(200, 200, engine::TextureFormat::RGBA32, false);
    red->SetPixels32(std::vector<Color32>(200 * 200, kRed));
    red->SetFilterMode(engine::FilterMode::Point);
    red->Apply();
    red->SetName("cloth001_body");
    picture = engine::AssetStore::Create<QVLibraryUnityDynamicTexture::DynamicTexture>();
    picture->texture = red;
    picture->width = picture->height = picture->originWidth = picture->originHeight = 200;
  }

  Sandbox::SandboxObjectMaskable* maskable = nullptr;
  SpineAttachmentSwitchEx* switcher = nullptr;
  QVLibraryUnityDynamicTexture::DynamicTexture* picture = nullptr;
};

TEST_F(DollPixelsTest, TheDollShowsEverywhereOnlyInsideOrOnlyOutsideTheMaskOverIt) {
  struct Case {
    SpriteMaskInteraction interaction;
    Color32 insideMask, outsideMask;
  };
  // A switch between inside and outside passes through none.
  const Case cases[] = {{SpriteMaskInteraction::None, kRed, kRed},
                        {SpriteMaskInteraction::VisibleInsideMask, kRed, kBlack},
                        {SpriteMaskInteraction::None, kRed, kRed},
                        {SpriteMaskInteraction::VisibleOutsideMask, kBlack, kRed}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.interaction));
    maskable->SetMask(c.interaction, true, false);
    switcher->ChangeTexture("body", picture, false, 1.0f, true);
    host.Step(1);
    Draw();
    EXPECT_TRUE(Near(PixelAt(-0.25f, 0.0f), c.insideMask)) << "the mask's opaque half";
    EXPECT_TRUE(Near(PixelAt(0.25f, 0.0f), c.outsideMask)) << "its clear half";
    EXPECT_TRUE(Near(PixelAt(-0.75f, 0.75f), c.outsideMask)) << "beyond the mask";
  }
}

}  // namespace

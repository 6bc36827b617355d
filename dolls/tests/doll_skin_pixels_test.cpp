// The skin colour drawn offscreen: a doll's skin slots (face, hands) draw with materials of their
// own, so colouring the skin tints the face and the hands and leaves a dress of the very same
// picture as it was.

#include <gtest/gtest.h>

#include "dolls/animator_deployer.h"
#include "dolls/dolls_start_up.h"
#include "dolls/spine_attachment_switch_ex.h"
#include "engine/render/shader.h"
#include "engine/render/tests/draw_fixture.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/skeleton/skeleton_renderer.h"

namespace {

using engine::Color32;
using engine::GameObject;
using namespace render_test;

const Color32 kGrey(200, 200, 200, 255);

class DollSkinPixelsTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    DollsStartUp::Run();
    // The face at the upper left, a hand at the upper right, the dress across the bottom; 100
    // pixels a unit.
    auto region = [](int w, int h, int x, int y) {
      return engine::Json{{"type", "region"}, {"width", w}, {"height", h}, {"x", x}, {"y", y}};
    };
    auto* data = engine::AssetStore::Create<engine::SkeletonDataAsset>();
    data->skeletonJson = {
        {"bones", {{{"name", "root"}}}},
        {"slots",
         {{{"name", "body"}, {"bone", "root"}, {"attachment", "body"}},
          {{"name", "face"}, {"bone", "root"}, {"attachment", "face"}},
          {{"name", "armLX"}, {"bone", "root"}, {"attachment", "armLX"}}}},
        {"skins",
         {{{"name", "default"},
           {"attachments",
            {{"body", {{"body", region(200, 100, 0, -50)}}},
             {"face", {{"face", region(100, 100, -50, 50)}}},
             {"armLX", {{"armLX", region(100, 100, 50, 50)}}}}}}}}};
    data->atlases = {{{"pages", {{{"name", "p"}, {"texture", "Test/page.png"}, {"width", 256}, {"height", 256}}}},
                      {"regions",
                       {{{"name", "body"}, {"page", "p"}, {"x", 0}, {"y", 0}, {"width", 200}, {"height", 100}},
                        {{"name", "face"}, {"page", "p"}, {"x", 0}, {"y", 100}, {"width", 100}, {"height", 100}},
                        {{"name", "armLX"}, {"page", "p"}, {"x", 100}, {"y", 100}, {"width", 100}, {"height", 100}}}}}};
    GameObject* doll = GameObject::Create("Npc001");
    GameObject* main = GameObject::Create("Main", doll->transform());
    auto* renderer = main->AddComponent<engine::SkeletonRenderer>();
    renderer->skeletonDataAsset = data;
    renderer->Initialize(true);
    switcher = main->AddComponent<SpineAttachmentSwitchEx>();
    host.Step(1);
  }

  // A grey picture; the dress and the face show the same one.
  QVLibraryUnityDynamicTexture::DynamicTexture* Grey(int w, int h, const char* name) {
    auto* t = engine::AssetStore::Create<engine::Texture2D>(w, h, engine::TextureFormat::RGBA32, false);
    t->SetPixels32(std::vector<Color32>(static_cast<size_t>(w * h), kGrey));
    t->SetFilterMode(engine::FilterMode::Point);
    t->Apply();
    t->SetName(name);
    auto* picture = engine::AssetStore::Create<QVLibraryUnityDynamicTexture::DynamicTexture>();
    picture->texture = t;
    picture->width = picture->originWidth = static_cast<float>(w);
    picture->height = picture->originHeight = static_cast<float>(h);
    return picture;
  }

  // What the face deployer does to the body's skin.
  void ColourSkin(engine::Color colour) {
    for (engine::Material* m : switcher->SkinMaterials()) {
      m->SetShader(engine::Shader::Find(AnimatorDeployer::kFaceShaderName));
      m->SetFloat("_HSVRangeMin", 0.45f);
      m->SetColor("_ResultColor", colour);
    }
  }

  SpineAttachmentSwitchEx* switcher = nullptr;
};

TEST_F(DollSkinPixelsTest, ASkinColourTintsTheFaceAndHandsAndLeavesTheDress) {
  const Color32 tinted(255, 176, 125, 255);
  // The setup pictures first, then pictures put in; the face's picture is the dress's.
  for (bool changed : {false, true}) {
    SCOPED_TRACE(changed ? "changed pictures" : "setup pictures");
    if (changed) {
      switcher->ChangeTexture("body", Grey(200, 100, "grey"), false, 1.0f, true);
      switcher->ChangeTexture("face", Grey(100, 100, "grey"), false, 1.0f, true);
      switcher->ChangeTexture("armLX", Grey(100, 100, "hand"), false, 1.0f, true);
      host.Step(1);
    }
    ColourSkin(engine::Color(0, 0, 0, 0));
    Draw();
    const Color32 dress = PixelAt(0, -0.5f);
    ColourSkin(engine::Color(1.0f, 0.6f, 0.4f, 1.0f));
    Draw();
    if (changed) {
      EXPECT_TRUE(Near(PixelAt(-0.5f, 0.5f), tinted, 8)) << "the face";
      EXPECT_TRUE(Near(PixelAt(0.5f, 0.5f), tinted, 8)) << "the hand";
      EXPECT_TRUE(Near(dress, kGrey, 3)) << "the dress before";
    }
    EXPECT_TRUE(Near(PixelAt(0, -0.5f), dress, 1)) << "the dress keeps its colour";
  }
}

}  // namespace

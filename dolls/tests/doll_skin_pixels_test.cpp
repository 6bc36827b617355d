// A doll's colours drawn offscreen. The skin: the skin slots (face, hands) draw with materials of
// their own, so colouring the skin tints the face and the hands and leaves a dress of the very same
// picture as it was. The hair dyes of the content: a dyed hair slot changes along the gradient its
// mesh carries; an undyed one keeps its colours.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "dolls/animator_deployer.h"
#include "dolls/cloth_manager.h"
#include "dolls/hair_set_asset.h"
#include "engine/core/file_io.h"
#include "engine/render/material_file.h"
#include "engine/render/mesh.h"
#include "foundation/utilities.h"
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

class DollHairDyePixelsTest : public DollSkinPixelsTest {
 protected:
  void TearDown() override {
    Utilities::SetAssetAccess({});
    DollSkinPixelsTest::TearDown();
  }

  // The content's dye materials, served by their content paths.
  void ServeContentDyes() {
    Utilities::SetAssetAccess({[this](std::string_view name, std::string_view, std::type_index) -> engine::Object* {
                                 const std::string path(name);
                                 if (auto it = dyes.find(path); it != dyes.end()) return it->second;
                                 std::optional<std::string> bytes =
                                     engine::ReadFile(std::filesystem::path(MOSSFOLD_CONTENT_DIR) / path);
                                 if (!bytes) return nullptr;
                                 return dyes[path] = engine::MaterialFile::Decode(*bytes, path);
                               },
                               [](std::string_view name) {
                                 return std::filesystem::exists(std::filesystem::path(MOSSFOLD_CONTENT_DIR) / name);
                               }});
  }

  std::map<std::string, engine::Material*> dyes;
};

TEST_F(DollHairDyePixelsTest, ADyedHairChangesAlongItsGradientAndAnUndyedOneStays) {
  ServeContentDyes();
  const Color32 brown(122, 74, 44, 255);
  // The back hair over the left half, the bangs over the right half, both brown.
  auto hair = [&](const char* name) {
    auto* picture = Grey(100, 100, name);
    picture->texture->SetPixels32(std::vector<Color32>(100 * 100, brown));
    picture->texture->Apply();
    return picture;
  };
  switcher->ChangeTexture("face", hair("cloth001_faH"), false, 1.0f, true);
  switcher->ChangeTexture("armLX", hair("cloth001_faD"), false, 1.0f, true);
  host.Step(1);
  // The gradient frame of the whole style, as a hair set gives it: the mesh's box.
  engine::Mesh* mesh = switcher->skeletonRenderer()->mesh();
  ASSERT_NE(mesh, nullptr);
  HairSet set;
  set.xMin = mesh->bounds().Min().x;
  set.xMax = mesh->bounds().Max().x;
  set.yMin = mesh->bounds().Min().y;
  set.yMax = mesh->bounds().Max().y;
  mesh->SetUVs(7, set.GetUV(*mesh));

  struct Case {
    int dye;
    Color32 low, high;  // the gradient's two colours (bottom, top)
  };
  const Case cases[] = {{1, Color32(0xFF, 0x5F, 0xA8, 255), Color32(0x9B, 0x59, 0xE8, 255)},
                        {2, Color32(0x2F, 0xA8, 0xFF, 255), Color32(0x5F, 0xF0, 0xC8, 255)},
                        {3, Color32(0xFF, 0xC8, 0x3C, 255), Color32(0xF0, 0x4A, 0x3C, 255)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dye);
    ClothManager::ChangeMultiColor({"face"}, c.dye, switcher);
    Draw();
    const Color32 low = PixelAt(-0.5f, 0.1f), high = PixelAt(-0.5f, 0.95f);
    auto distance = [](Color32 a, Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); };
    EXPECT_GT(distance(low, brown), 60) << "the dyed hair takes the dye";
    EXPECT_GT(distance(low, high), 40) << "and changes along its gradient";
    EXPECT_LT(distance(low, c.low), distance(high, c.low)) << "the lower hair nearer the first colour";
    EXPECT_LT(distance(high, c.high), distance(low, c.high)) << "the upper hair nearer the second";
    EXPECT_TRUE(Near(PixelAt(0.5f, 0.5f), brown, 2)) << "the undyed bangs keep their colour";
  }
  const int before = static_cast<int>(dyes.size());
  ClothManager::ChangeMultiColor({"armLX"}, 9, switcher);
  Draw();
  EXPECT_EQ(static_cast<int>(dyes.size()), before);
  EXPECT_TRUE(Near(PixelAt(0.5f, 0.5f), brown, 2)) << "a dye the content lacks changes nothing";
}

}  // namespace

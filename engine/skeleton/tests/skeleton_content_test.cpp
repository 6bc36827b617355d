// Skeleton data as content: atlases whose pages load by content path, data assets loaded by path,
// linked meshes in the document, and what a renderer does while it is not seen.
#include <gtest/gtest.h>

#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref_json.h"
#include "engine/render/texture_2d.h"
#include "engine/skeleton/attachment_tools.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/tests/skeleton_fixture.h"
#include "engine/testing/test_host.h"

namespace {

using engine::Json;

// Each test gets a 64 x 32 page texture, the doll's data asset and a resolver that knows one path
// for each. Both are made anew per test, so changing the doll's atlases does not carry over to the
// next test.
class SkeletonContentTest : public ::testing::Test {
 protected:
  SkeletonContentTest() {
    page = engine::AssetStore::Create<engine::Texture2D>(64, 32, engine::TextureFormat::RGBA32, false);
    doll = skeleton_test::DollAsset();
    // Both the path and the requested type must match; anything else gives null, which the failed
    // load below relies on. The lambda captures this, so it must not outlive the fixture.
    engine::AssetPathResolver::Install([this](std::string_view path, std::type_index type) -> engine::Object* {
      if (path == "Spines/Doll/doll.png" && type == typeid(engine::Texture2D)) return page;
      if (path == "Spines/Doll/Doll_SkeletonData.asset" && type == typeid(engine::SkeletonDataAsset)) return doll;
      return nullptr;
    });
  }
  // Replaces the resolver that holds this fixture's pointer; a later load would otherwise call
  // into a destroyed object.
  ~SkeletonContentTest() override { engine::AssetPathResolver::Install({}); }

  engine::testing::TestHost host;
  engine::Texture2D* page = nullptr;
  engine::SkeletonDataAsset* doll = nullptr;
};

TEST_F(SkeletonContentTest, AtlasPagesLoadTheirTextureByPathAndRegionsTheirCorners) {
  doll->atlases = {Json::parse(R"({
    "pages": [{"name": "doll.png", "texture": "Spines/Doll/doll.png", "width": 64, "height": 32}],
    "regions": [{"name": "hat", "page": "doll.png", "x": 16, "y": 8, "width": 32, "height": 16,
                 "originalWidth": 40, "originalHeight": 20, "offsetX": 4, "offsetY": 2}]
  })")};
  const auto& atlases = doll->GetAtlases();
  ASSERT_EQ(atlases.size(), 1u);
  EXPECT_EQ(atlases[0]->pages[0]->texture(), page);
  ASSERT_TRUE(atlases[0]->PrimaryMaterial());
  EXPECT_EQ(atlases[0]->PrimaryMaterial()->MainTexture(), page);
  const engine::AtlasRegion* hat = atlases[0]->FindRegion("hat");
  ASSERT_TRUE(hat);
  // The region spans columns 16 to 48 of 64, giving 0.25 and 0.75. Rows count down from the top
  // while v counts up from the bottom, so the top edge is 1 - 8/32 = 0.75 and the bottom edge 1 -
  // 24/32 = 0.25.
  EXPECT_FLOAT_EQ(hat->u, 0.25f);
  EXPECT_FLOAT_EQ(hat->u2, 0.75f);
  EXPECT_FLOAT_EQ(hat->v, 0.75f) << "8 rows below the top";
  EXPECT_FLOAT_EQ(hat->v2, 0.25f);
  EXPECT_EQ(hat->originalWidth, 40);
  // The skeleton's hat attachment names the region and draws with the page's material.
  auto* renderer = engine::GameObject::Create("Doll")->AddComponent<engine::SkeletonRenderer>();
  renderer->skeletonDataAsset = doll;
  renderer->Initialize(false);
  // A region the atlas lacks leaves its slot without a material, but it stops neither the skeleton
  // from initialising nor the hat from finding its own.
  EXPECT_EQ(renderer->MaterialOf(*renderer->skeleton()->FindSlot("body")), nullptr) << "no region named body";
  engine::Material* hatMaterial = renderer->MaterialOf(*renderer->skeleton()->FindSlot("hat"));
  ASSERT_TRUE(hatMaterial);
  EXPECT_EQ(hatMaterial->MainTexture(), page);
}

TEST_F(SkeletonContentTest, AMaterialMakesAPageForAPictureOfItsOwn) {
  auto* material = engine::AssetStore::Create<engine::Material>(nullptr);
  material->SetMainTexture(page);
  std::shared_ptr<engine::AtlasRegion> region = engine::AttachmentTools::ToAtlasRegion(material);
  EXPECT_EQ(region->page->material.Get(), material);
  EXPECT_EQ(region->width, 64);
  EXPECT_EQ(region->originalHeight, 32);
  // The region covers the whole picture, so v runs from 1 at the top edge to 0 at the bottom.
  EXPECT_FLOAT_EQ(region->v, 1.0f);
  EXPECT_FLOAT_EQ(region->v2, 0.0f);
}

TEST_F(SkeletonContentTest, ARendererLoadsItsDataByContentPath) {
  auto* renderer = engine::GameObject::Create("Doll")->AddComponent<engine::SkeletonRenderer>();
  EXPECT_TRUE(renderer->LoadSkeletonData("Spines/Doll/Doll_SkeletonData.asset"));
  EXPECT_TRUE(renderer->valid());
  EXPECT_EQ(renderer->dataAsset(), doll);
  engine::LogCapture log;
  EXPECT_FALSE(renderer->LoadSkeletonData("Spines/None/None_SkeletonData.asset"));
  EXPECT_TRUE(log.Contains("no skeleton data at 'Spines/None/None_SkeletonData.asset'"));
  EXPECT_TRUE(renderer->valid()) << "a failed load leaves the skeleton it had";
}

TEST_F(SkeletonContentTest, LinkedMeshesShareTheirParentsGeometryAndDeform) {
  Json document = skeleton_test::DollDocument();
  document["skins"][0]["attachments"]["arm"]["sleeve"] = {{"type", "linkedmesh"}, {"parent", "arm"}};
  document["skins"][0]["attachments"]["arm"]["cuff"] = {{"type", "linkedmesh"}, {"parent", "arm"}, {"deform", false}};
  engine::SkeletonJson reader;
  auto data = reader.Read(document, "doll");
  ASSERT_TRUE(data) << reader.error();
  // Slots are numbered in document order (body 0, arm 1, hat 2), and both linked meshes were added
  // to the arm's slot beside their parent.
  auto* arm = static_cast<engine::MeshAttachment*>(data->defaultSkin->GetAttachment(1, "arm"));
  auto* sleeve = dynamic_cast<engine::MeshAttachment*>(data->defaultSkin->GetAttachment(1, "sleeve"));
  auto* cuff = dynamic_cast<engine::MeshAttachment*>(data->defaultSkin->GetAttachment(1, "cuff"));
  ASSERT_TRUE(sleeve && cuff);
  EXPECT_EQ(sleeve->parentMesh.get(), arm);
  EXPECT_EQ(sleeve->VertexCount(), 4);
  EXPECT_FLOAT_EQ(sleeve->width, 100) << "the size comes from the parent";
  // The sleeve leaves out "deform" and so takes the deforms keyed for its parent. The cuff sets it
  // to false and stays out of them, though it names the same parent.
  EXPECT_TRUE(sleeve->ApplyDeform(arm));
  EXPECT_FALSE(cuff->ApplyDeform(arm));
}

TEST_F(SkeletonContentTest, AnInvisibleSkeletonDoesWhatItsUpdateModeAllows) {
  struct Case {
    engine::SkeletonUpdateMode mode;
    bool timeMoves, poseMoves;
  };
  const Case cases[] = {
      {engine::SkeletonUpdateMode::Nothing, false, false},
      {engine::SkeletonUpdateMode::OnlyAnimationStatus, true, false},
      {engine::SkeletonUpdateMode::EverythingExceptMesh, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // A fresh skeleton for each mode starts the track at 0 s and armU at 0 degrees.
    auto* skeleton = engine::GameObject::Create("Doll")->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataAsset = doll;
    skeleton->Initialize(false);
    skeleton->SetAnimation(0, "wave", false);
    skeleton->updateWhenInvisible = c.mode;
    skeleton->OnBecameInvisible();
    host.StepSeconds(0.5f);
    // Half a second of "wave", at 90 degrees a second, gives about 0.5 s and 45 degrees. The
    // limits of 0.4 and 10 leave room for frame rounding and still tell moved from held.
    EXPECT_EQ(skeleton->GetCurrent(0)->trackTime() > 0.4f, c.timeMoves);
    EXPECT_EQ(skeleton->skeleton()->FindBone("armU")->rotation > 10.0f, c.poseMoves);
    skeleton->OnBecameVisible();
    // In the mode that holds everything, armU is still at 0 degrees here, so this single step has
    // to turn it by more than 1 degree. At 90 degrees a second that takes a step longer than about
    // 0.011 s.
    host.Step();
    EXPECT_GT(skeleton->skeleton()->FindBone("armU")->rotation, 1.0f) << "seen again, it moves on";
    engine::GameObject::DestroyImmediate(skeleton->gameObject());
  }
}

}  // namespace

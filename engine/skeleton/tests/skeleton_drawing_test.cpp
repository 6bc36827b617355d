// Skeletons drawn offscreen: what the child sees of a posed skeleton, and the stencil and blend
// state its slot materials give the draw batcher.
#include <gtest/gtest.h>

#include "engine/render/draw_batcher.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/tests/draw_fixture.h"
#include "engine/skeleton/skeleton_animation.h"

namespace {

using engine::Color32;
using engine::Json;
using namespace render_test;

class SkeletonDrawTest : public DrawTest {
 protected:
  // One bone at the origin with a 1 x 1 unit box whose left half is red and right half green, on
  // a page made from a 2 x 1 texture; `blend` is the slot's blend. MakeSkeleton draws another
  // document's attachments with the same picture.
  engine::SkeletonAnimation* MakeBox(const char* blend = "normal") {
    Json document = Json::parse(R"({
      "bones": [{"name": "root"}, {"name": "box", "parent": "root"}],
      "slots": [{"name": "box", "bone": "box", "attachment": "box"}],
      "skins": [{"name": "default", "attachments": {"box": {"box": {"width": 100, "height": 100}}}}]
    })");
    document["slots"][0]["blend"] = blend;
    return MakeSkeleton(document);
  }
  engine::SkeletonAnimation* MakeSkeleton(const Json& document) {
    auto* t = engine::AssetStore::Create<engine::Texture2D>(2, 1, engine::TextureFormat::RGBA32, false);
    t->SetPixels32(std::vector<Color32>{kRed, kGreen});
    t->SetFilterMode(engine::FilterMode::Point);
    t->Apply();
    page = engine::AtlasPage::FromTexture(t);
    page->width = 2;
    page->height = 1;
    auto* asset = engine::ScriptableObject::CreateInstance<engine::SkeletonDataAsset>();
    asset->skeletonJson = document;
    asset->atlases = {Json::parse(R"({"pages": [{"name": "p", "width": 2, "height": 1}],
                                      "regions": [{"name": "box", "page": "p", "width": 2, "height": 1}]})")};
    auto* skeleton = engine::GameObject::Create("Box")->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataAsset = asset;
    skeleton->Initialize(false);
    // The page read from the document has no texture here: draw the box with the test page.
    if (skeleton->valid())
      for (const auto& slot : skeleton->skeleton()->slots()) skeleton->CustomSlotMaterials()[slot.get()] = PageMaterial();
    return skeleton;
  }
  engine::Material* PageMaterial() const { return page->material.Get(); }

  std::shared_ptr<engine::AtlasPage> page;
};

TEST_F(SkeletonDrawTest, APosedSkeletonDrawsItsPicturesOnItsBones) {
  engine::SkeletonAnimation* box = MakeBox();
  ASSERT_TRUE(box->valid());
  box->UpdateMesh();
  Draw();
  EXPECT_TRUE(Near(PixelAt(-0.25f, 0.0f), kRed));
  EXPECT_TRUE(Near(PixelAt(0.25f, 0.0f), kGreen));
  EXPECT_TRUE(Near(PixelAt(0.75f, 0.0f), kBlack));

  // Turned a quarter: the picture's right half is on top.
  box->skeleton()->FindBone("box")->rotation = 90;
  box->skeleton()->UpdateWorldTransform();
  box->UpdateMesh();
  Draw();
  EXPECT_TRUE(Near(PixelAt(0.0f, 0.25f), kGreen));
  EXPECT_TRUE(Near(PixelAt(0.0f, -0.25f), kRed));
}

TEST_F(SkeletonDrawTest, AWeightedMeshFollowsTheBonesItIsWeightedTo) {
  // A unit quad on the root's slot, every vertex weighted wholly to the bone "hand".
  engine::SkeletonAnimation* skeleton = MakeSkeleton(Json::parse(R"({
    "bones": [{"name": "root"}, {"name": "hand", "parent": "root"}],
    "slots": [{"name": "glove", "bone": "root", "attachment": "box"}],
    "skins": [{"name": "default", "attachments": {"glove": {"box": {"type": "mesh",
      "uvs": [0,0, 1,0, 1,1, 0,1], "triangles": [0,1,2, 0,2,3],
      "vertices": [1, 1, -50, 50, 1,  1, 1, 50, 50, 1,  1, 1, 50, -50, 1,  1, 1, -50, -50, 1]}}}}]
  })"));
  ASSERT_TRUE(skeleton->valid());
  skeleton->skeleton()->FindBone("hand")->x = 0.5f;
  skeleton->skeleton()->UpdateWorldTransform();
  skeleton->UpdateMesh();
  Draw();
  EXPECT_TRUE(Near(PixelAt(-0.25f, 0.0f), kBlack)) << "the glove left with the hand";
  EXPECT_TRUE(Near(PixelAt(0.25f, 0.0f), kRed));
  EXPECT_TRUE(Near(PixelAt(0.75f, 0.0f), kGreen));
}

TEST_F(SkeletonDrawTest, SlotColoursTintThePicture) {
  engine::SkeletonAnimation* box = MakeBox();
  box->skeleton()->FindSlot("box")->color = engine::Color(0, 0, 1, 1);
  box->UpdateMesh();
  Draw();
  EXPECT_TRUE(Near(PixelAt(-0.25f, 0.0f), kBlack)) << "red times blue";
}

TEST_F(SkeletonDrawTest, SlotMaterialStencilValuesReachTheBatcher) {
  // The stencil buffer is clear (0): "less than 0" hides, "greater than 1"... passes as 1 > 0.
  struct Case {
    int comp, ref;
    bool visible;
  };
  for (const Case c : {Case{2, 0, false}, Case{5, 1, true}, Case{8, 0, true}}) {
    SCOPED_TRACE(c.comp);
    engine::SkeletonAnimation* box = MakeBox();
    PageMaterial()->SetFloat("_StencilComp", static_cast<float>(c.comp));
    PageMaterial()->SetFloat("_StencilRef", static_cast<float>(c.ref));
    box->UpdateMesh();
    Draw();
    EXPECT_TRUE(Near(PixelAt(-0.25f, 0.0f), c.visible ? kRed : kBlack));
    engine::GameObject::DestroyImmediate(box->gameObject());
  }
}

TEST(StencilStateTest, MaskStencilValuesGiveTheirCompareAndReference) {
  struct Case {
    float comp, ref;
    bool tested;
    GLenum func;
    GLint expectedRef;
  };
  // Outside any mask the test always passes and writes nothing: no test at all.
  const Case cases[] = {{2, 0, true, GL_LESS, 0}, {5, 1, true, GL_GREATER, 1}, {8, 0, false, GL_ALWAYS, 0}};
  for (const Case& c : cases) {
    engine::Material m(nullptr);
    m.SetFloat("_StencilComp", c.comp);
    m.SetFloat("_StencilRef", c.ref);
    engine::StencilState s = engine::StencilState::FromMaterial(&m);
    EXPECT_EQ(s.test, c.tested);
    EXPECT_EQ(s.func, c.func);
    EXPECT_EQ(s.ref, c.expectedRef);
  }
}

TEST(BlendStateTest, SrcAndDstBlendPropertiesChooseTheFactors) {
  struct Case {
    int src, dst;
    GLenum glSrc, glDst;
  };
  const Case cases[] = {{1, 10, GL_ONE, GL_ONE_MINUS_SRC_ALPHA}, {5, 1, GL_SRC_ALPHA, GL_ONE},
                        {2, 0, GL_DST_COLOR, GL_ZERO}, {42, -1, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.src);
    engine::Material m(nullptr);
    m.SetInt("_SrcBlend", c.src);
    m.SetInt("_DstBlend", c.dst);
    engine::BlendState b = engine::BlendState::FromMaterial(&m);
    EXPECT_EQ(b.src, c.glSrc);
    EXPECT_EQ(b.dst, c.glDst);
  }
  engine::BlendState none = engine::BlendState::FromMaterial(nullptr);
  EXPECT_EQ(none.src, static_cast<GLenum>(GL_SRC_ALPHA));
}

TEST_F(SkeletonDrawTest, SlotBlendsAndMaterialBlendFactorsMixWithWhatIsBehind) {
  struct Case {
    const char* blend;
    int src, dst;  // on the slot material; -1: none
    Color32 expected;
  };
  constexpr Color32 kMagenta{255, 0, 255, 255};
  const Case cases[] = {
      {"normal", -1, -1, kRed},
      {"additive", -1, -1, kMagenta},
      {"normal", 1, 1, kMagenta},  // one + one, from the material itself
  };
  camera->SetBackgroundColor(kBlue.ToColor());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.blend) + " " + std::to_string(c.src));
    engine::SkeletonAnimation* box = MakeBox(c.blend);
    if (c.src >= 0) {
      PageMaterial()->SetInt("_SrcBlend", c.src);
      PageMaterial()->SetInt("_DstBlend", c.dst);
    }
    box->UpdateMesh();
    Draw();
    EXPECT_TRUE(Near(PixelAt(-0.25f, 0.0f), c.expected));
    engine::GameObject::DestroyImmediate(box->gameObject());
  }
}

TEST_F(SkeletonDrawTest, APropertyBlockOverridesTheSharedMaterialForOneRenderer) {
  engine::SkeletonAnimation* box = MakeBox();
  box->UpdateMesh();
  engine::MaterialPropertyBlock block;
  block.SetColor("_Color", engine::Color(0, 0, 0, 1));
  box->meshRenderer()->SetPropertyBlock(block, 0);
  Draw();
  EXPECT_TRUE(Near(PixelAt(-0.25f, 0.0f), kBlack));
  EXPECT_EQ(PageMaterial()->GetColor("_Color").r, 1.0f) << "the shared material is left alone";

  box->meshRenderer()->SetPropertyBlock(engine::MaterialPropertyBlock(), 0);
  Draw();
  EXPECT_TRUE(Near(PixelAt(-0.25f, 0.0f), kRed)) << "an empty block removes the override";
}

}  // namespace

/*
 * Follows render targets from creation through release and destruction, and temporaries through
 * the pool behind GetTemporary and ReleaseTemporary. A released temporary may be handed out again
 * as the same object, so the pool tests compare pointers and count the live assets in AssetStore.
 */
#include "engine/render/render_texture.h"

#include "engine/render/tests/render_fixture.h"

namespace {

using engine::RenderTexture;
using engine::RenderTextureFormat;
using namespace render_test;

using RenderTextureTest = RenderTest;

TEST_F(RenderTextureTest, NewTargetsAreClearAndClampAtTheEdges) {
  RenderTexture* rt = MakeTarget(2, 3);
  EXPECT_EQ(rt->Width(), 2);
  EXPECT_EQ(rt->Height(), 3);
  EXPECT_EQ(Pixels(*rt), std::vector<engine::Color32>(6, kClear));
  EXPECT_EQ(rt->GetWrapMode(), engine::TextureWrapMode::Clamp);
  EXPECT_TRUE(rt->IsCreated());
}

TEST_F(RenderTextureTest, ReleaseDropsThePixels) {
  RenderTexture* rt = MakeTarget(1, 1);
  rt->MutablePixels()[0] = kRed;
  rt->Release();
  EXPECT_FALSE(rt->IsCreated());
  // Reading a released target gives clear pixels, not the old red, and making it active creates it
  // again.
  EXPECT_EQ(Pixels(*rt)[0], kClear);
  RenderTexture::SetActive(rt);
  EXPECT_TRUE(rt->IsCreated());
}

TEST_F(RenderTextureTest, TemporariesAreReusedBySizeAndFormat) {
  RenderTexture* a = RenderTexture::GetTemporary(4, 4);
  a->SetFilterMode(engine::FilterMode::Point);
  RenderTexture::ReleaseTemporary(a);
  EXPECT_NE(RenderTexture::GetTemporary(4, 2), a);  // another size
  RenderTexture* again = RenderTexture::GetTemporary(4, 4);
  EXPECT_EQ(again, a);
  EXPECT_EQ(again->GetFilterMode(), engine::FilterMode::Bilinear);  // reset on release
  EXPECT_NE(RenderTexture::GetTemporary(4, 4), a);                  // a is in use again
  // again and a are the same object, so a is free once more. The requests below still miss it
  // because depth and format must match as well as size.
  RenderTexture::ReleaseTemporary(again);
  EXPECT_NE(RenderTexture::GetTemporary(4, 4, 24), a);
  EXPECT_NE(RenderTexture::GetTemporary(4, 4, 0, RenderTextureFormat::ARGB32), a);
}

TEST_F(RenderTextureTest, OnlyTemporariesGoBackToThePool) {
  RenderTexture* own = MakeTarget(2, 2);
  RenderTexture::ReleaseTemporary(own);
  EXPECT_TRUE(log.Contains("not made by GetTemporary"));
  // The refused target never entered the pool, so a request of the same size gets another object.
  EXPECT_NE(RenderTexture::GetTemporary(2, 2), own);
}

TEST_F(RenderTextureTest, ThePoolKeepsABoundedNumber) {
  std::vector<RenderTexture*> all;
  for (size_t i = 0; i < RenderTexture::kMaxFreeTemporaries + 4; ++i)
    all.push_back(RenderTexture::GetTemporary(1, 1));
  // Counted while every temporary is in use. Releasing them keeps kMaxFreeTemporaries and destroys
  // the 4 beyond that; ReleaseUnusedTemporaries then destroys the kept ones, so the count drops by
  // all.size() in total.
  size_t before = engine::AssetStore::Count();
  for (RenderTexture* t : all) RenderTexture::ReleaseTemporary(t);
  EXPECT_EQ(engine::AssetStore::Count(), before - 4);
  RenderTexture::ReleaseUnusedTemporaries();
  EXPECT_EQ(engine::AssetStore::Count(), before - all.size());
}

TEST_F(RenderTextureTest, ADestroyedTargetIsNoLongerActive) {
  RenderTexture* rt = MakeTarget(1, 1);
  RenderTexture::SetActive(rt);
  // Destroying the active target resets Active to null, so no pointer to a dead object is left
  // there.
  engine::Object::DestroyImmediate(rt);
  EXPECT_EQ(RenderTexture::Active(), nullptr);
}

}  // namespace

/*
 * Checks a texture's pixels as code reads and writes them: the order of rows, the limits of
 * blocks, rounding into the stored format, wrapping, filtering and mip levels. Most tests fill a
 * tiny texture with known colours, change it and compare the pixels. Calls that go outside the
 * texture, or that use one no longer readable, leave the pixels as they were, so many checks read
 * the picture again after a refused call.
 */
#include "engine/render/texture_2d.h"

#include "engine/render/tests/render_fixture.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Texture2D;
using engine::TextureFormat;
using engine::TextureWrapMode;
using namespace render_test;

using Texture2DTest = RenderTest;

TEST_F(Texture2DTest, RowsRunBottomUp) {
  // 2 x 2: bottom row red, green; top row blue, white.
  Texture2D* t = MakeTexture(2, 2, {kRed, kGreen, kBlue, kWhite});
  EXPECT_EQ(Color32(t->GetPixel(0, 0)), kRed);
  EXPECT_EQ(Color32(t->GetPixel(1, 0)), kGreen);
  EXPECT_EQ(Color32(t->GetPixel(0, 1)), kBlue);
  // The arguments are x, y, width and height. The block comes back row by row from the bottom, so
  // a block one pixel wide lists its column upwards.
  std::vector<Color> top = t->GetPixels(0, 1, 2, 1);
  ASSERT_EQ(top.size(), 2u);
  EXPECT_EQ(Color32(top[1]), kWhite);
  std::vector<Color> column = t->GetPixels(1, 0, 1, 2);
  ASSERT_EQ(column.size(), 2u);
  EXPECT_EQ(Color32(column[0]), kGreen);
  EXPECT_EQ(Color32(column[1]), kWhite);
}

TEST_F(Texture2DTest, BlocksAreWrittenWhereAsked) {
  Texture2D* t = MakeTexture(3, 2, {kClear, kClear, kClear, kClear, kClear, kClear});
  std::vector<Color> block = {Color::Red(), Color::Green()};
  // The block starts at x 1 in the upper row. With 3 pixels to a row that is index 1 * 3 + 1 = 4,
  // so red and green land at 4 and 5.
  t->SetPixels(1, 1, 2, 1, block);
  EXPECT_EQ(t->GetPixels32(), (std::vector<Color32>{kClear, kClear, kClear, kClear, kRed, kGreen}));
  t->SetPixel(0, 0, Color::Blue());
  t->SetPixel(5, 5, Color::Blue());  // outside: dropped
  EXPECT_EQ(t->GetPixels32()[0], kBlue);
}

TEST_F(Texture2DTest, BadBlocksChangeNothing) {
  Texture2D* t = MakeTexture(2, 2, {kRed, kRed, kRed, kRed});
  struct Case {
    const char* name;
    int x, y, w, h;
    size_t count;
  };
  // Each case breaks one rule on a 2 x 2 texture: 3 colours for 4 pixels, columns 1 + 2 = 3 beyond
  // the width, a negative start, and rows 1 + 2 = 3 beyond the height.
  const Case cases[] = {
      {"too few colours", 0, 0, 2, 2, 3},
      {"block past the right edge", 1, 0, 2, 1, 2},
      {"negative origin", -1, 0, 1, 1, 1},
      {"block past the top", 0, 1, 1, 2, 2},
  };
  for (const Case& c : cases) {
    log.Clear();
    t->SetPixels(c.x, c.y, c.w, c.h, std::vector<Color>(c.count, Color::Blue()));
    // A bad block is refused as a whole: even the part that would fit is not written, and one
    // error is logged per call.
    EXPECT_EQ(t->GetPixels32(), std::vector<Color32>(4, kRed)) << c.name;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << c.name;
  }
  // Reading past the edge gives an empty list and not a clipped block, so callers must check the
  // size before using it.
  EXPECT_TRUE(t->GetPixels(1, 1, 2, 2).empty());
}

TEST_F(Texture2DTest, ColoursAreStoredInTheFormat) {
  Texture2D* rgba = MakeTexture(1, 1, {kClear});
  // Channels are limited to 0 to 1 and then rounded to bytes: 0.5 * 255 = 127.5 becomes 128, 0.25
  // * 255 = 63.75 becomes 64, 2.0 becomes 255 and -1.0 becomes 0.
  rgba->SetPixel(0, 0, Color(0.5f, 2.0f, -1.0f, 0.25f));
  EXPECT_EQ(rgba->GetPixels32()[0], Color32(128, 255, 0, 64));

  // RGB24 has no alpha, so the 0 given here is lost and the pixel reads back as opaque, both when
  // the texture is filled and when a pixel is set.
  Texture2D* rgb = MakeTexture(1, 1, {Color32(10, 20, 30, 0)}, TextureFormat::RGB24);
  EXPECT_EQ(rgb->GetPixels32()[0], Color32(10, 20, 30, 255));
  rgb->SetPixel(0, 0, Color(1, 1, 1, 0));
  EXPECT_FLOAT_EQ(rgb->GetPixel(0, 0).a, 1.0f);
}

TEST_F(Texture2DTest, CoordinatesOutsideFollowTheWrapMode) {
  // One row of four: 0 1 2 3 (red channel).
  Texture2D* t = MakeTexture(
      4, 1, {Color32(0, 0, 0, 255), Color32(1, 0, 0, 255), Color32(2, 0, 0, 255), Color32(3, 0, 0, 255)});
  struct Case {
    TextureWrapMode mode;
    int x;
    int expected;
  };
  // Repeat takes 5 to 1 and -1 to 3. Mirror runs back from the edge and repeats the edge pixel, so
  // 4 gives 3, 6 gives 1 and -1 gives 0. MirrorOnce reflects on the negative side, -2 giving 1,
  // but holds the last pixel at 7, where Mirror would give 0.
  const Case cases[] = {
      {TextureWrapMode::Repeat, 5, 1},     {TextureWrapMode::Repeat, -1, 3},
      {TextureWrapMode::Clamp, 9, 3},      {TextureWrapMode::Clamp, -4, 0},
      {TextureWrapMode::Mirror, 4, 3},     {TextureWrapMode::Mirror, 6, 1},
      {TextureWrapMode::Mirror, -1, 0},    {TextureWrapMode::MirrorOnce, -2, 1},
      {TextureWrapMode::MirrorOnce, 7, 3},
  };
  for (const Case& c : cases) {
    t->SetWrapMode(c.mode);
    EXPECT_EQ(Color32(t->GetPixel(c.x, 0)).r, c.expected) << static_cast<int>(c.mode) << " at " << c.x;
  }
}

TEST_F(Texture2DTest, SamplingFollowsTheFilterMode) {
  Texture2D* t = MakeTexture(2, 1, {kBlack, kWhite});
  t->SetWrapMode(TextureWrapMode::Clamp);
  t->SetFilterMode(engine::FilterMode::Point);
  // On a texture 2 wide, 0.5 * 2 = 1.0 falls on the second pixel and 0.25 * 2 = 0.5 on the first.
  EXPECT_EQ(Color32(t->Sample({0.5f, 0.5f})), kWhite);
  EXPECT_EQ(Color32(t->Sample({0.25f, 0.5f})), kBlack);
  EXPECT_NEAR(t->GetPixelBilinear(0.5f, 0.5f).r, 0.5f, 1e-5f);  // bilinear whatever the mode
  t->SetFilterMode(engine::FilterMode::Bilinear);
  // The pixel centres are at 0.25 and 0.75, so 0.5 lies halfway between black and white.
  EXPECT_NEAR(t->Sample({0.5f, 0.5f}).r, 0.5f, 1e-5f);
  EXPECT_EQ(Color32(t->Sample({0.25f, 0.5f})), kBlack);  // a texel centre reads that texel
  EXPECT_EQ(Color32(t->Sample({1.0f, 0.5f})), kWhite);   // clamped past the last centre
}

TEST_F(Texture2DTest, UnreadableTexturesRefuseCodeAccess) {
  Texture2D* t = MakeTexture(1, 1, {kRed});
  // The second argument gives up access from code. Reads then return a clear colour or an empty
  // list, and the write below is dropped, as the raw pixel at the end shows.
  t->Apply(false, true);
  EXPECT_FALSE(t->IsReadable());
  EXPECT_EQ(Color32(t->GetPixel(0, 0)), kClear);
  t->SetPixel(0, 0, Color::Blue());
  EXPECT_TRUE(t->GetPixels().empty());
  EXPECT_TRUE(t->EncodeToPNG().empty());
  EXPECT_TRUE(log.Contains("not readable"));
  EXPECT_EQ(t->RawPixels()[0], kRed);  // drawing still sees the pixels
}

TEST_F(Texture2DTest, ReinitializeGivesAClearPictureOfTheNewSize) {
  Texture2D* t = MakeTexture(2, 2, {kRed, kRed, kRed, kRed});
  ASSERT_TRUE(t->Reinitialize(3, 1));
  EXPECT_EQ(t->Width(), 3);
  EXPECT_EQ(t->Height(), 1);
  EXPECT_EQ(t->GetPixels32(), std::vector<Color32>(3, kClear));
  // The new format has no alpha, so the cleared pixel reads as opaque black where the RGBA one
  // above read as clear.
  ASSERT_TRUE(t->Reinitialize(1, 1, TextureFormat::RGB24, false));
  EXPECT_EQ(t->Format(), TextureFormat::RGB24);
  EXPECT_EQ(t->GetPixels32()[0], kBlack);

  // A zero side, a negative side and a side of 16385 are refused, and the texture keeps the size
  // it had.
  for (auto [w, h] : {std::pair{0, 4}, std::pair{4, -1}, std::pair{16385, 1}}) {
    EXPECT_FALSE(t->Resize(w, h));
    EXPECT_EQ(t->Width(), 1);
  }
}

TEST_F(Texture2DTest, MipChainCountsHalvings) {
  // The longer side sets the count: 256 halves eight times to reach 1, which makes 9 levels.
  // Without a chain there is the one full-size level.
  EXPECT_EQ(engine::AssetStore::Create<Texture2D>(256, 64)->MipmapCount(), 9);
  EXPECT_EQ(engine::AssetStore::Create<Texture2D>(256, 64, TextureFormat::RGBA32, false)->MipmapCount(), 1);
  EXPECT_EQ(engine::AssetStore::Create<Texture2D>(1, 1)->MipmapCount(), 1);
}

// Pictures are made 1 x 1 and then loaded: the loaded size gets the chain the picture was made with.
TEST_F(Texture2DTest, ALoadedPictureKeepsTheMipChainItWasMadeWith) {
  Texture2D* source = engine::AssetStore::Create<Texture2D>(64, 16);
  source->SetPixels32(std::vector<Color32>(64 * 16, kRed));
  const std::string png = source->EncodeToPNG();
  Texture2D* chained = engine::AssetStore::Create<Texture2D>(1, 1);
  ASSERT_TRUE(chained->LoadImage(png));
  // The loaded picture is 64 x 16, and 64, 32, 16, 8, 4, 2, 1 are 7 levels, although the 1 x 1
  // texture it was loaded into had a single one.
  EXPECT_EQ(chained->MipmapCount(), 7);
  Texture2D* plain = engine::AssetStore::Create<Texture2D>(1, 1, TextureFormat::RGBA32, false);
  ASSERT_TRUE(plain->LoadImage(png));
  EXPECT_EQ(plain->MipmapCount(), 1);
  // A new size keeps the choice too: 32 down to 1 is 6 levels.
  ASSERT_TRUE(chained->Reinitialize(32, 32));
  EXPECT_EQ(chained->MipmapCount(), 6);
}

TEST_F(Texture2DTest, OpaqueOnlyWhileEveryPixelIs) {
  Texture2D* t = MakeTexture(2, 1, {kRed, kGreen});
  EXPECT_TRUE(t->IsOpaque());
  // One pixel that is partly clear is enough to make the whole texture count as not opaque.
  t->SetPixel(1, 0, Color(0, 1, 0, 0.5f));
  t->Apply();
  EXPECT_FALSE(t->IsOpaque());
  // The answer goes back to true once the pixels are opaque again, so it is not fixed by an
  // earlier result. Apply is called after each change and before asking.
  t->SetPixels32(std::vector<Color32>{kBlue, kBlue});
  t->Apply();
  EXPECT_TRUE(t->IsOpaque());
  // Without alpha every pixel reads as opaque.
  EXPECT_TRUE(engine::AssetStore::Create<Texture2D>(4, 4, TextureFormat::RGB24)->IsOpaque());
  // A new texture in the default format has alpha and is not opaque until its pixels are filled.
  EXPECT_FALSE(engine::AssetStore::Create<Texture2D>(4, 4)->IsOpaque());
}

}  // namespace

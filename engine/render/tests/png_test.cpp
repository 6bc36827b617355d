/*
 * Round-trips small textures through EncodeToPNG and LoadImage, then feeds LoadImage broken input
 * and checks the state it leaves behind. DecodeTopDown reads a file with libpng directly, so row
 * order is judged without the engine's own decoder. HeaderOnlyPng builds files whose header is
 * valid but whose claimed size is too large. Pixel lists given to MakeTexture start at the bottom
 * row, while the rows inside a PNG start at the top.
 */
#include <png.h>
#include <zlib.h>

#include <cstring>
#include <string>

#include "engine/render/png_codec.h"
#include "engine/render/tests/render_fixture.h"
#include "engine/render/texture_2d.h"

namespace {

using engine::Color32;
using engine::Texture2D;
using engine::TextureFormat;
using namespace render_test;

using PngTest = RenderTest;

// The file's rows as libpng hands them out, top row first.
std::vector<uint8_t> DecodeTopDown(const std::string& png, int& width, int& height) {
  // Returns an empty vector and leaves width and height untouched when the header can't be read.
  // The struct is zeroed and given its version first, because libpng requires both before the
  // first call.
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return {};
  // The format must be set before PNG_IMAGE_SIZE, which works out the buffer size from it: four
  // bytes per pixel here.
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> rows(PNG_IMAGE_SIZE(image));
  png_image_finish_read(&image, nullptr, rows.data(), 0, nullptr);
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return rows;
}

void AppendBigEndian(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

// A PNG signature and header claiming the given size, with no pixel data.
std::string HeaderOnlyPng(uint32_t width, uint32_t height) {
  // The checksum at the end is real, so the claimed size is what a decoder has to object to, not a
  // damaged header.
  std::string png("\x89PNG\r\n\x1a\n", 8);
  std::string chunk = "IHDR";
  AppendBigEndian(chunk, width);
  AppendBigEndian(chunk, height);
  // The explicit length keeps the zero bytes, which would otherwise end the string early.
  chunk += std::string("\x08\x06\x00\x00\x00", 5);
  // A chunk's length counts only its data, 4 + 4 + 5 = 13, while its checksum also covers the type
  // name. That is why the name is part of chunk.
  AppendBigEndian(png, 13);
  png += chunk;
  AppendBigEndian(
      png, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size())));
  return png;
}

TEST_F(PngTest, EncodedPicturesDecodeToTheSamePixels) {
  Texture2D* source = MakeTexture(3, 2, {kRed, Color32(10, 20, 30, 40), kBlue, kClear, kGreen, kWhite});
  std::string png = source->EncodeToPNG();
  ASSERT_FALSE(png.empty());
  // Starts with another size and format, so the checks below show that loading replaces both.
  auto* loaded = engine::AssetStore::Create<Texture2D>(1, 1, TextureFormat::RGB24);
  ASSERT_TRUE(loaded->LoadImage(png));
  EXPECT_EQ(loaded->Width(), 3);
  EXPECT_EQ(loaded->Height(), 2);
  EXPECT_EQ(loaded->Format(), TextureFormat::RGBA32);
  EXPECT_EQ(loaded->GetPixels32(), source->GetPixels32());
}

// The file keeps the usual top-first row order; the texture's bottom row is the file's last.
TEST_F(PngTest, FilesStoreTheTopRowFirst) {
  Texture2D* t = MakeTexture(1, 2, {kRed, kBlue});  // red at the bottom
  int w = 0, h = 0;
  // One pixel per row at four bytes each: bytes 0 to 3 are the top pixel and 4 to 7 the bottom
  // one. Byte 2 is therefore the top pixel's blue and byte 4 the bottom pixel's red.
  std::vector<uint8_t> rows = DecodeTopDown(t->EncodeToPNG(), w, h);
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[2], 255);  // first row in the file: blue
  EXPECT_EQ(rows[4], 255);  // second: red
}

TEST_F(PngTest, OpaqueFormatsEncodeWithoutAlpha) {
  // The first pixel has alpha 0, yet it comes back as 255 because an RGB24 source writes no alpha
  // to the file.
  Texture2D* t = MakeTexture(2, 1, {Color32(1, 2, 3, 0), kWhite}, TextureFormat::RGB24);
  std::optional<engine::PngCodec::Image> image = engine::PngCodec::Decode(t->EncodeToPNG());
  ASSERT_TRUE(image);
  EXPECT_FALSE(image->hasAlpha);
  EXPECT_EQ(image->pixels[0], Color32(1, 2, 3, 255));

  Texture2D* rgba = MakeTexture(1, 1, {Color32(1, 2, 3, 4)});
  EXPECT_TRUE(engine::PngCodec::Decode(rgba->EncodeToPNG())->hasAlpha);
}

TEST_F(PngTest, BadDataLeavesThePlaceholder) {
  std::string good =
      MakeTexture(4, 4,
                  std::initializer_list<Color32>{kRed, kRed, kRed, kRed, kRed, kRed, kRed, kRed, kRed, kRed,
                                                 kRed, kRed, kRed, kRed, kRed, kRed})
          ->EncodeToPNG();
  struct Case {
    std::string name;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty", ""},
      {"not a picture", "hello, this is not a PNG file"},
      {"cut short", good.substr(0, good.size() / 2)},
      {"wider than the limit", HeaderOnlyPng(20000, 1)},
      {"too many pixels", HeaderOnlyPng(16384, 16384)},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so an error logged by an earlier one can't satisfy the count below.
    log.Clear();
    auto* t = engine::AssetStore::Create<Texture2D>(64, 64);
    EXPECT_FALSE(t->LoadImage(c.bytes)) << c.name;
    EXPECT_EQ(t->Width(), Texture2D::kPlaceholderSize) << c.name;
    EXPECT_EQ(t->Height(), Texture2D::kPlaceholderSize) << c.name;
    EXPECT_TRUE(t->IsReadable()) << c.name;
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1) << c.name;
  }
}

TEST_F(PngTest, LoadCanMarkThePictureUnreadable) {
  std::string png = MakeTexture(1, 1, {kGreen})->EncodeToPNG();
  auto* t = engine::AssetStore::Create<Texture2D>(1, 1);
  ASSERT_TRUE(t->LoadImage(png, true));
  EXPECT_FALSE(t->IsReadable());
  // RawPixels still returns the picture after the texture has been marked unreadable.
  EXPECT_EQ(t->RawPixels()[0], kGreen);
}

}  // namespace

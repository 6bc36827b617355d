/*
 * Gives code checked access to a texture's pixels, in blocks or one by one, and replaces them from
 * PNG data or from the active render texture. Calls that read or write pixels first test the
 * readable flag, and block calls then test the block and the number of colours, all before
 * anything is written. Writes pass through one conversion that keeps RGB24 pixels opaque, and end
 * by marking the pixels changed so that a new revision is seen. Mip levels are only counted; the
 * buffer holds just the full-size picture.
 */
#include "engine/render/texture_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/png_codec.h"
#include "engine/render/render_texture.h"

namespace engine {

namespace {

constexpr std::string_view kTag = "Texture2D";
constexpr int kMaxSide = PngCodec::kMaxSide;

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain, bool linear)
    : Texture(std::clamp(width, 0, kMaxSide), std::clamp(height, 0, kMaxSide)), format_(format) {
  (void)linear;  // colours are stored as given either way
  // A bad size is logged but still gives a usable object: the base has already clamped each side,
  // so 0 or less makes an empty picture and too large a side becomes the limit.
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
    Log::Error(Tagged(kTag, "texture size " + std::to_string(width) + "x" + std::to_string(height) +
                                " is outside 1.." + std::to_string(kMaxSide)));
  mipChain_ = mipChain;
  mipmapCount_ = MipCount(Width(), Height(), mipChain);
  // The base fills the buffer with clear pixels, which would break the rule that RGB24 has alpha
  // 255.
  if (format_ == TextureFormat::RGB24) std::fill(pixels_.begin(), pixels_.end(), Color32(0, 0, 0, 255));
}

// Counts the halvings of the longer side down to 1, plus the full size: 256 x 64 gives 9, and 5 x
// 5 gives 3 (5, 2, 1).
int Texture2D::MipCount(int width, int height, bool mipChain) {
  if (!mipChain) return 1;
  int side = std::max(width, height), count = 1;
  while (side > 1) {
    side /= 2;
    ++count;
  }
  return count;
}

// Pixel writes go through here, so the stored alpha of an RGB24 picture can be relied on when it
// is read or encoded.
Color32 Texture2D::Stored(Color32 c) const {
  if (format_ == TextureFormat::RGB24) c.a = 255;
  return c;
}

bool Texture2D::CheckReadable(const char* what) const {
  if (readable_) return true;
  Log::Error(Tagged(kTag, std::string(what) + ": texture '" + Name() + "' is not readable"));
  return false;
}

bool Texture2D::CheckBlock(int x, int y, int blockWidth, int blockHeight, const char* what) const {
  // The block size is subtracted from the picture size, not added to x or y, so that large
  // arguments cannot overflow. An empty block passes, even at the far edge.
  bool inside = x >= 0 && y >= 0 && blockWidth >= 0 && blockHeight >= 0 && x <= Width() - blockWidth &&
                y <= Height() - blockHeight;
  ENGINE_FAIL_COND_V_MSG(!inside, false, Tagged(kTag, std::string(what) + ": the block leaves the texture"));
  return true;
}

// Must run after CheckBlock: a negative side would turn into a huge number in the unsigned
// product. Surplus colours are accepted and ignored.
bool Texture2D::CheckCount(size_t count, int blockWidth, int blockHeight, const char* what) {
  ENGINE_FAIL_COND_V_MSG(
      count < static_cast<size_t>(blockWidth) * blockHeight, false,
      Tagged(kTag, std::string(what) + ": " + std::to_string(count) + " colours for a block of " +
                       std::to_string(blockWidth) + "x" + std::to_string(blockHeight)));
  return true;
}

Color Texture2D::GetPixel(int x, int y) const {
  if (!CheckReadable("GetPixel")) return Color::Clear();
  return WrappedTexel(x, y).ToColor();
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  if (!CheckReadable("GetPixelBilinear")) return Color::Clear();
  return Sample({u, v}, FilterMode::Bilinear);
}

std::vector<Color> Texture2D::GetPixels() const { return GetPixels(0, 0, Width(), Height()); }

std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
  if (!CheckReadable("GetPixels")) return {};
  if (!CheckBlock(x, y, blockWidth, blockHeight, "GetPixels")) return {};
  std::vector<Color> out;
  out.reserve(static_cast<size_t>(blockWidth) * blockHeight);
  for (int row = y; row < y + blockHeight; ++row)
    for (int col = x; col < x + blockWidth; ++col)
      out.push_back(pixels_[static_cast<size_t>(row) * Width() + col].ToColor());
  return out;
}

std::vector<Color32> Texture2D::GetPixels32() const {
  if (!CheckReadable("GetPixels32")) return {};
  return pixels_;
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
  if (!CheckReadable("SetPixel")) return;
  // Unlike GetPixel, which wraps, a write outside is dropped without a log entry.
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
  pixels_[static_cast<size_t>(y) * Width() + x] = Stored(Color32(color));
  MarkPixelsChanged();
}

void Texture2D::SetPixels(std::span<const Color> colors) { SetPixels(0, 0, Width(), Height(), colors); }

void Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors) {
  WriteBlock(x, y, blockWidth, blockHeight, colors, "SetPixels");
}

void Texture2D::SetPixels32(std::span<const Color32> colors) { SetPixels32(0, 0, Width(), Height(), colors); }

void Texture2D::SetPixels32(int x, int y, int blockWidth, int blockHeight, std::span<const Color32> colors) {
  WriteBlock(x, y, blockWidth, blockHeight, colors, "SetPixels32");
}

// The body is visible only in this .cpp, so it serves just the colour types the setters above pass
// in.
template <class C>
void Texture2D::WriteBlock(int x, int y, int blockWidth, int blockHeight, std::span<const C> colors,
                           const char* what) {
  if (!CheckReadable(what) || !CheckBlock(x, y, blockWidth, blockHeight, what) ||
      !CheckCount(colors.size(), blockWidth, blockHeight, what))
    return;
  // Colours are taken in order whatever the block's position, so the input is packed row by row
  // with no gaps for the rest of the picture.
  size_t i = 0;
  for (int row = y; row < y + blockHeight; ++row)
    for (int col = x; col < x + blockWidth; ++col)
      pixels_[static_cast<size_t>(row) * Width() + col] = Stored(Color32(colors[i++]));
  MarkPixelsChanged();
}

void Texture2D::Apply(bool updateMipmaps, bool makeNoLongerReadable) {
  (void)updateMipmaps;
  MarkPixelsChanged();
  // Reinitialize leaves this flag as it is; a later LoadImage turns it on again.
  if (makeNoLongerReadable) readable_ = false;
}

bool Texture2D::Reinitialize(int width, int height) {
  return Reinitialize(width, height, format_, mipChain_);
}

bool Texture2D::Reinitialize(int width, int height, TextureFormat format, bool hasMipMap) {
  // A bad size is refused before any member changes, where the constructor would clamp it.
  ENGINE_FAIL_COND_V_MSG(width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide, false,
                         Tagged(kTag, "texture size " + std::to_string(width) + "x" + std::to_string(height) +
                                          " is outside 1.." + std::to_string(kMaxSide)));
  format_ = format;
  ResetBuffer(width, height);
  if (format_ == TextureFormat::RGB24) std::fill(pixels_.begin(), pixels_.end(), Color32(0, 0, 0, 255));
  mipChain_ = hasMipMap;
  mipmapCount_ = MipCount(width, height, hasMipMap);
  return true;
}

// Needs no readable picture, since the old pixels are replaced and not read. Afterwards the
// picture is readable unless the load succeeds and `markNonReadable` is set; a failed load ignores
// that argument.
bool Texture2D::LoadImage(std::string_view data, bool markNonReadable) {
  std::optional<PngCodec::Image> image = PngCodec::Decode(data);
  // A picture made with a mip chain keeps one at its new size, even one made 1 x 1 to be loaded.
  const bool hasMip = mipChain_;
  format_ = TextureFormat::RGBA32;
  readable_ = true;
  if (!image) {
    // The placeholder is a red and white checkerboard with red at (0, 0). With a mip chain it
    // counts 4 levels (8, 4, 2, 1).
    ResetBuffer(kPlaceholderSize, kPlaceholderSize);
    for (int y = 0; y < kPlaceholderSize; ++y)
      for (int x = 0; x < kPlaceholderSize; ++x)
        pixels_[y * kPlaceholderSize + x] =
            ((x + y) % 2) ? Color32(255, 255, 255, 255) : Color32(255, 0, 0, 255);
    mipmapCount_ = MipCount(kPlaceholderSize, kPlaceholderSize, hasMip);
    return false;
  }
  ResetBuffer(image->width, image->height);
  // ResetBuffer has set the width and height that index these pixels, so it has to come first. The
  // buffer is then swapped for the decoded one, which calls for another change mark.
  pixels_ = std::move(image->pixels);
  MarkPixelsChanged();
  mipmapCount_ = MipCount(image->width, image->height, hasMip);
  if (markNonReadable) readable_ = false;
  return true;
}

std::string Texture2D::EncodeToPNG() const {
  if (!CheckReadable("EncodeToPNG")) return std::string();
  return PngCodec::Encode(pixels_, Width(), Height(), format_ != TextureFormat::RGB24);
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY, bool recalculateMipMaps) {
  (void)recalculateMipMaps;
  if (!CheckReadable("ReadPixels")) return;
  RenderTexture* active = RenderTexture::Active();
  ENGINE_FAIL_COND_MSG(!active, Tagged(kTag, "ReadPixels: no render texture is active"));
  // Rounded to whole pixels, so a source x of 10.6 starts at column 11. A width or height that
  // rounds to 0 or less copies nothing.
  int sx = static_cast<int>(std::round(source.x)), sy = static_cast<int>(std::round(source.y));
  int w = static_cast<int>(std::round(source.width)), h = static_cast<int>(std::round(source.height));
  bool clipped = false;
  // Fetched once for the whole copy, as the call may have to bring the pixels back from the GPU.
  const std::vector<Color32>& from = active->RawPixels();
  for (int row = 0; row < h; ++row) {
    for (int col = 0; col < w; ++col) {
      int fx = sx + col, fy = sy + row, tx = destX + col, ty = destY + row;
      // Skipped pixels do not shift the others: with a source x of -2, a width of 4 and destX 0,
      // columns 0 and 1 are left as they were, and source columns 0 and 1 land in 2 and 3.
      if (fx < 0 || fy < 0 || fx >= active->Width() || fy >= active->Height() || tx < 0 || ty < 0 ||
          tx >= Width() || ty >= Height()) {
        clipped = true;
        continue;
      }
      pixels_[static_cast<size_t>(ty) * Width() + tx] =
          Stored(from[static_cast<size_t>(fy) * active->Width() + fx]);
    }
  }
  MarkPixelsChanged();
  // One warning covers the whole call, however many pixels were skipped.
  if (clipped) Log::Warning(Tagged(kTag, "ReadPixels: reading pixels out of bounds; those were skipped"));
}

}  // namespace engine

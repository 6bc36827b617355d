/*
 * Converts between PNG bytes and pixel buffers with libpng's simplified API, where one png_image
 * struct carries the size, format and error text through each step. Both directions zero the
 * struct, set its version, and leave its release to a guard that covers the early returns. Both
 * also pass a negative row stride, which turns the file's top-down rows into bottom-up ones and
 * back.
 */
#include "engine/render/png_codec.h"

#include <png.h>

#include <cstring>

#include "engine/core/log.h"

namespace engine {

namespace {

constexpr std::string_view kTag = "PNG";
static_assert(sizeof(Color32) == 4, "pixel buffers are handed to libpng as RGBA bytes");

// Frees libpng's state however the read or write ends.
struct ImageGuard {
  // A reference, so the guard must be declared after the image and frees the state libpng has put
  // there by then.
  png_image& image;
  ~ImageGuard() { png_image_free(&image); }
};

}  // namespace

std::optional<PngCodec::Image> PngCodec::Decode(std::string_view bytes) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  ImageGuard guard{image};
  ENGINE_FAIL_COND_V_MSG(bytes.empty(), std::nullopt, Tagged(kTag, "no image data"));
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    Log::Error(Tagged(kTag, std::string("not a readable PNG: ") + image.message));
    return std::nullopt;
  }
  // Only the header has been read so far. Both limits matter: 16384x16384 passes the side check
  // but has four times the allowed pixels, while 8192x8192 is exactly the largest area. The
  // product is taken in 64 bits so that it cannot wrap.
  ENGINE_FAIL_COND_V_MSG(
      image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide ||
          int64_t{image.width} * image.height > kMaxPixels,
      std::nullopt,
      Tagged(kTag, "PNG of " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                       " pixels is outside the supported size"));
  Image out;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  // Must be read before the next line overwrites the file's own format with the one wanted for
  // output.
  out.hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  image.format = PNG_FORMAT_RGBA;
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  // A negative row stride makes libpng write the file's first (top) row last, so rows come out
  // bottom-up.
  auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
  if (!png_image_finish_read(&image, nullptr, out.pixels.data(), stride, nullptr)) {
    Log::Error(Tagged(kTag, std::string("damaged PNG: ") + image.message));
    return std::nullopt;
  }
  return out;
}

std::string PngCodec::Encode(const std::vector<Color32>& pixels, int width, int height, bool withAlpha) {
  // libpng gets only a pointer and a stride, so a buffer shorter than width times height would be
  // read past its end.
  ENGINE_FAIL_COND_V_MSG(width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height,
                         std::string(), Tagged(kTag, "nothing to encode"));
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  ImageGuard guard{image};

  std::vector<uint8_t> rgb;
  const void* source = pixels.data();
  if (!withAlpha) {
    image.format = PNG_FORMAT_RGB;
    rgb.reserve(pixels.size() * 3);
    // Packs three bytes per pixel with no gaps, the layout PNG_FORMAT_RGB expects.
    for (const Color32& p : pixels) rgb.insert(rgb.end(), {p.r, p.g, p.b});
    source = rgb.data();
  }
  // Depends on the format chosen above: a row 4 pixels wide is 16 bytes as RGBA and 12 as RGB.
  auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
  // One pass into a buffer of the largest size the picture can take; asking for the exact size
  // first would encode it twice.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string out(size, '\0');
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, source, stride, nullptr)) {
    Log::Error(Tagged(kTag, std::string("encoding failed: ") + image.message));
    return std::string();
  }
  // The write has replaced size with the number of bytes used, so the unused tail is cut off.
  out.resize(size);
  return out;
}

}  // namespace engine

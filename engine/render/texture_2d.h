#pragma once
// A picture the game reads and writes pixel by pixel: created with a size and format, filled
// from PNG bytes, encoded to PNG, or read back from the active render texture.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/texture.h"

namespace engine {

// How the picture stores its pixels. RGB24 keeps no alpha: its pixels read as opaque.
enum class TextureFormat { RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };

class Texture2D : public Texture {
 public:
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true,
            bool linear = false);

  TextureFormat Format() const { return format_; }
  bool IsReadable() const { return readable_; }
  int MipmapCount() const { return mipmapCount_; }

  // Coordinates outside the picture follow the wrap mode. An unreadable picture answers clear
  // pixels (logged).
  Color GetPixel(int x, int y) const;
  Color GetPixelBilinear(float u, float v) const;
  std::vector<Color> GetPixels() const;
  // A block inside the picture, rows bottom-up; empty (logged) for a block that leaves it.
  std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
  std::vector<Color32> GetPixels32() const;

  // Writes outside the picture are dropped. The colours are stored in the format's 8-bit form.
  void SetPixel(int x, int y, const Color& color);
  // The whole picture or a block of it, from at least width x height colours (rows bottom-up); too
  // few colours or a block that leaves the picture changes nothing (logged).
  void SetPixels(std::span<const Color> colors);
  void SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors);
  void SetPixels32(std::span<const Color32> colors);
  void SetPixels32(int x, int y, int blockWidth, int blockHeight, std::span<const Color32> colors);

  // Hands the written pixels to drawing; with `makeNoLongerReadable` the pixels can no longer be
  // read or written from code.
  void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
  // A new size (and format): every pixel becomes clear. False (logged) for a size outside
  // 1..16384, which leaves the picture as it was.
  bool Reinitialize(int width, int height);
  bool Reinitialize(int width, int height, TextureFormat format, bool hasMipMap);
  bool Resize(int width, int height) { return Reinitialize(width, height); }

  // Replaces the picture by the decoded PNG: its size, RGBA32 format and pixels. On bad data the
  // picture becomes the 8 x 8 placeholder and the answer is false; content code recognises a
  // failed load by that size.
  bool LoadImage(std::string_view data, bool markNonReadable = false);
  // The picture as PNG (without alpha for RGB24); empty (logged) for an unreadable picture.
  std::string EncodeToPNG() const;

  // Copies the `source` block of the active render texture (pixels, bottom-up) to (destX, destY)
  // of this picture. Parts outside either picture are skipped (logged).
  void ReadPixels(const Rect& source, int destX, int destY, bool recalculateMipMaps = true);

  static constexpr int kPlaceholderSize = 8;

 private:
  bool CheckReadable(const char* what) const;
  bool CheckBlock(int x, int y, int blockWidth, int blockHeight, const char* what) const;
  static bool CheckCount(size_t count, int blockWidth, int blockHeight, const char* what);
  Color32 Stored(Color32 c) const;
  template <class C>
  void WriteBlock(int x, int y, int blockWidth, int blockHeight, std::span<const C> colors, const char* what);
  static int MipCount(int width, int height, bool mipChain);

  TextureFormat format_;
  bool readable_ = true;
  bool mipChain_ = true;
  int mipmapCount_ = 1;
};

}  // namespace engine

#pragma once
// The common part of every picture: a buffer of 8-bit RGBA pixels with its filter and wrap modes.
// Rows run bottom-up: pixel (0, 0) is the lower-left corner, as texture coordinates (0, 0) are.

#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace engine {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

class Texture : public Object {
 public:
  int Width() const { return width_; }
  int Height() const { return height_; }
  Vector2 TexelSize() const;

  FilterMode GetFilterMode() const { return filterMode_; }
  void SetFilterMode(FilterMode mode) { filterMode_ = mode; }
  TextureWrapMode GetWrapMode() const { return wrapMode_; }
  void SetWrapMode(TextureWrapMode mode) { wrapMode_ = mode; }

  // The picture read at texture coordinates through the filter and wrap modes; texel (i, j) has
  // its centre at ((i + 0.5) / width, (j + 0.5) / height). Clear for an empty texture.
  Color Sample(Vector2 uv) const { return Sample(uv, filterMode_); }
  Color Sample(Vector2 uv, FilterMode filter) const;
  // The pixel at whole coordinates, which the wrap mode brings inside the picture.
  Color32 WrappedTexel(int x, int y) const;

  // The pixels, row after row from the bottom; for the engine's drawing code. A render texture
  // drawn on the GPU reads its pixels back first.
  const std::vector<Color32>& RawPixels() const {
    SyncPixels();
    return pixels_;
  }
  // Counts up whenever the pixels may have changed, so that drawing knows when to upload them again.
  uint64_t PixelsRevision() const { return pixelsRevision_; }
  // Whether every pixel is fully opaque, so that drawing it needs no blending; looked at again only
  // after the pixels changed.
  bool IsOpaque() const;

 protected:
  Texture(int width, int height);
  // A new size; every pixel becomes clear.
  void ResetBuffer(int width, int height);

  // Brings `pixels_` up to date before they are read; pictures whose pixels live in memory have
  // nothing to do.
  virtual void SyncPixels() const {}

  // Called by every write to `pixels_`. Revisions are unique among all pictures, so that a picture
  // made where a freed one was never passes for it.
  void MarkPixelsChanged();

  std::vector<Color32> pixels_;

 private:
  uint64_t pixelsRevision_ = 0;
  mutable uint64_t opaqueRevision_ = 0;
  mutable bool opaqueKnown_ = false;
  mutable bool opaque_ = false;
  int width_ = 0;
  int height_ = 0;
  FilterMode filterMode_ = FilterMode::Bilinear;
  TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
};

}  // namespace engine

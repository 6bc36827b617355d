/*
 * Holds the pixel buffer, reads it through wrap and filter modes, and tracks when it changed.
 * Reads of single texels first bring the pixels up to date, then map each coordinate into the
 * picture. Every change of content takes a new revision number, which also tells the cached
 * opacity answer when it is stale.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {

namespace {

int WrapIndex(int i, int size, TextureWrapMode mode) {
  switch (mode) {
    case TextureWrapMode::Repeat:
      // C++ remainders keep the sign, hence the second step: -1 in a size of 4 gives 3.
      return ((i % size) + size) % size;
    case TextureWrapMode::Clamp:
      return std::clamp(i, 0, size - 1);
    case TextureWrapMode::Mirror: {
      // One period is the picture and its reflection: in a size of 4, index 4 reads 3 and -1 reads
      // 0.
      int m = ((i % (2 * size)) + 2 * size) % (2 * size);
      return m < size ? m : 2 * size - 1 - m;
    }
    case TextureWrapMode::MirrorOnce:
      return std::clamp(i < 0 ? -i - 1 : i, 0, size - 1);
  }
  return 0;
}

}  // namespace

Texture::Texture(int width, int height) { ResetBuffer(width, height); }

void Texture::ResetBuffer(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color32());
  MarkPixelsChanged();
}

Vector2 Texture::TexelSize() const {
  return {width_ > 0 ? 1.0f / width_ : 0.0f, height_ > 0 ? 1.0f / height_ : 0.0f};
}

Color32 Texture::WrappedTexel(int x, int y) const {
  SyncPixels();
  // Also keeps a size of 0 away from the remainders in WrapIndex.
  if (pixels_.empty()) return Color32();
  x = WrapIndex(x, width_, wrapMode_);
  y = WrapIndex(y, height_, wrapMode_);
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

Color Texture::Sample(Vector2 uv, FilterMode filter) const {
  SyncPixels();
  if (pixels_.empty()) return Color::Clear();
  float fx = uv.x * width_;
  float fy = uv.y * height_;
  if (filter == FilterMode::Point)
    return WrappedTexel(static_cast<int>(std::floor(fx)), static_cast<int>(std::floor(fy))).ToColor();
  // Bilinear between the four texel centres around the point; without mip maps trilinear reads
  // the same.
  fx -= 0.5f;
  // Texel centres lie at halves: u = 0.5 in a width of 2 gives 0.5, an even blend of texels 0 and
  // 1.
  fy -= 0.5f;
  int x0 = static_cast<int>(std::floor(fx));
  int y0 = static_cast<int>(std::floor(fy));
  float tx = fx - x0;
  float ty = fy - y0;
  Color bottom = Color::LerpUnclamped(WrappedTexel(x0, y0).ToColor(), WrappedTexel(x0 + 1, y0).ToColor(), tx);
  Color top =
      Color::LerpUnclamped(WrappedTexel(x0, y0 + 1).ToColor(), WrappedTexel(x0 + 1, y0 + 1).ToColor(), tx);
  return Color::LerpUnclamped(bottom, top, ty);
}

void Texture::MarkPixelsChanged() {
  static std::atomic<uint64_t> revisions{0};
  // One counter serves all textures, and it is atomic so that two threads cannot draw the same
  // number.
  pixelsRevision_ = ++revisions;
}

bool Texture::IsOpaque() const {
  if (!opaqueKnown_ || opaqueRevision_ != pixelsRevision_) {
    opaque_ = !pixels_.empty() &&
              std::all_of(pixels_.begin(), pixels_.end(), [](const Color32& p) { return p.a == 255; });
    opaqueRevision_ = pixelsRevision_;
    opaqueKnown_ = true;
  }
  return opaque_;
}

}  // namespace engine

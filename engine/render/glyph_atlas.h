#pragma once
// Glyphs rasterized by FreeType into one atlas picture (white, the glyph's coverage in alpha), so
// that a text draws as quads of one texture. Glyphs are kept per pixel size; a full atlas starts
// over. Internal to the renderer.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/ref.h"
#include "engine/render/texture_2d.h"

namespace engine {

class GlyphAtlas {
 public:
  struct Glyph {
    int width = 0, height = 0;  // bitmap pixels
    int left = 0, top = 0;      // from the pen position to the bitmap's left edge and top row
    float advance = 0.0f;       // pixels to the next pen position
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  };
  struct Metrics {
    float ascender = 0.0f;
    float lineHeight = 0.0f;
  };

  static constexpr int kAtlasSize = 1024;

  // The atlas of FontLibrary's font, opened at first use.
  static GlyphAtlas& Shared();
  ~GlyphAtlas();

  // False (logged once) when no font could be opened.
  bool Ready();
  // The glyph of a code point at a pixel size (the font's missing-glyph box for one it lacks);
  // nullptr when no font is open or the glyph cannot be placed.
  const Glyph* Get(uint32_t codepoint, int pixelSize);
  Metrics LineMetrics(int pixelSize);
  Texture2D* Texture();

 private:
  GlyphAtlas() = default;
  bool SetSize(int pixelSize);
  void StartOver();

  struct Face;
  std::unique_ptr<Face> face_;
  bool tried_ = false;
  std::string fontPath_;
  Ref<Texture2D> texture_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  int currentSize_ = 0;
  int penX_ = 1, penY_ = 1, rowHeight_ = 0;
};

}  // namespace engine

/*
 * Turns a code point and pixel size into a cached glyph: Get looks it up, and on a miss has
 * FreeType rasterize it, copies the coverage into the shared texture at the pen and stores its
 * texture coordinates. The pen fills rows from left to right and then moves up. Cache, pen and
 * texture belong together and are reset together. The one FreeType face holds a single size at a
 * time, so SetSize must precede each load.
 */
#include "engine/render/glyph_atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <vector>

#include "engine/core/asset_store.h"
#include "engine/core/log.h"
#include "engine/render/font_library.h"

namespace engine {

namespace {

constexpr std::string_view kTag = "GlyphAtlas";
constexpr int kMaxPixelSize = 256;

}  // namespace

struct GlyphAtlas::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  // The face goes first because FT_Done_FreeType also destroys the faces of its library. Either
  // may be null when opening failed halfway.
  ~Face() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

GlyphAtlas& GlyphAtlas::Shared() {
  static GlyphAtlas atlas;
  return atlas;
}

// Defined here because unique_ptr needs the complete Face to delete it.
GlyphAtlas::~GlyphAtlas() = default;

bool GlyphAtlas::Ready() {
  if (face_) return true;
  if (tried_) return false;
  // Set before the attempt, so a failure is final and logged once.
  tried_ = true;
  fontPath_ = FontLibrary::FontPath();
  ENGINE_FAIL_COND_V_MSG(fontPath_.empty(), false, kTag, "no font found: texts are not drawn");
  auto face = std::make_unique<Face>();
  ENGINE_FAIL_COND_V_MSG(FT_Init_FreeType(&face->library) != 0, false, kTag, "FreeType does not start");
  ENGINE_FAIL_COND_V_MSG(FT_New_Face(face->library, fontPath_.c_str(), 0, &face->face) != 0, false, kTag,
                         "the font '" + fontPath_ + "' cannot be opened");
  face_ = std::move(face);
  Log::Message(kTag, "texts are drawn in " + fontPath_);
  return true;
}

Texture2D* GlyphAtlas::Texture() {
  // The atlas is an asset; an engine reset frees it, and the glyphs go with it.
  if (!texture_) {
    texture_ = AssetStore::Create<Texture2D>(kAtlasSize, kAtlasSize, TextureFormat::RGBA32, false);
    texture_->SetName("Glyph Atlas");
    texture_->SetFilterMode(FilterMode::Bilinear);
    texture_->SetWrapMode(TextureWrapMode::Clamp);
    // Clear pixels are white too, so that bilinear filtering at a glyph's edge fades only the
    // alpha.
    std::vector<Color32> clear(static_cast<size_t>(kAtlasSize) * kAtlasSize, Color32(255, 255, 255, 0));
    texture_->SetPixels32(clear);
    glyphs_.clear();
    penX_ = penY_ = 1;
    rowHeight_ = 0;
  }
  return texture_.Get();
}

void GlyphAtlas::StartOver() {
  texture_.Reset();
  Texture();
}

// Needs an open face, so callers check Ready() first.
bool GlyphAtlas::SetSize(int pixelSize) {
  if (currentSize_ == pixelSize) return true;
  if (FT_Set_Pixel_Sizes(face_->face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
  currentSize_ = pixelSize;
  return true;
}

GlyphAtlas::Metrics GlyphAtlas::LineMetrics(int pixelSize) {
  if (!Ready() || !SetSize(std::clamp(pixelSize, 1, kMaxPixelSize))) return {};
  const FT_Size_Metrics& m = face_->face->size->metrics;
  // FreeType counts in 64ths of a pixel: 1184 / 64 = 18.5 pixels.
  return {m.ascender / 64.0f, m.height / 64.0f};
}

const GlyphAtlas::Glyph* GlyphAtlas::Get(uint32_t codepoint, int pixelSize) {
  if (!Ready()) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  // Fetched before the lookup, since recreating the texture empties glyphs_.
  Texture2D* atlas = Texture();
  uint64_t key = (static_cast<uint64_t>(pixelSize) << 32) | codepoint;
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
  if (!SetSize(pixelSize)) return nullptr;
  FT_Face face = face_->face;
  if (FT_Load_Char(face, codepoint, FT_LOAD_RENDER) != 0) return nullptr;
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  Glyph g;
  g.width = static_cast<int>(bitmap.width);
  g.height = static_cast<int>(bitmap.rows);
  g.left = face->glyph->bitmap_left;
  g.top = face->glyph->bitmap_top;
  g.advance = face->glyph->advance.x / 64.0f;
  // A blank glyph such as a space takes no atlas room but is still cached for its advance.
  if (g.width > 0 && g.height > 0) {
    // With the one-pixel margins, a glyph of up to 1022 pixels a side fits an empty atlas, so
    // starting over always makes room.
    if (g.width + 2 > kAtlasSize || g.height + 2 > kAtlasSize) return nullptr;
    // At penX_ 1000 a glyph 30 wide would need 1031 columns, so a new row starts; with penY_ 1 and
    // rowHeight_ 20 it begins at 22.
    if (penX_ + g.width + 1 > kAtlasSize) {
      penX_ = 1;
      penY_ += rowHeight_ + 1;
      rowHeight_ = 0;
    }
    if (penY_ + g.height + 1 > kAtlasSize) {
      // Full: start over; the glyphs queued earlier this frame read from the new atlas.
      StartOver();
      atlas = Texture();
      SetSize(pixelSize);
      FT_Load_Char(face, codepoint, FT_LOAD_RENDER);
    }
    // Bitmap rows run top-down; the atlas's rows bottom-up, so the glyph's top row goes highest.
    std::vector<Color32> block(static_cast<size_t>(g.width) * g.height);
    // Source rows are pitch bytes apart, which may exceed the width.
    for (int row = 0; row < g.height; ++row)
      for (int col = 0; col < g.width; ++col)
        block[static_cast<size_t>(g.height - 1 - row) * g.width + col] =
            Color32(255, 255, 255, bitmap.buffer[row * bitmap.pitch + col]);
    atlas->SetPixels32(penX_, penY_, g.width, g.height, block);
    g.u0 = static_cast<float>(penX_) / kAtlasSize;
    g.v0 = static_cast<float>(penY_) / kAtlasSize;
    g.u1 = static_cast<float>(penX_ + g.width) / kAtlasSize;
    g.v1 = static_cast<float>(penY_ + g.height) / kAtlasSize;
    penX_ += g.width + 1;
    rowHeight_ = std::max(rowHeight_, g.height);
  }
  // References into an unordered_map survive rehashing, so the pointer holds until glyphs_ is
  // cleared.
  return &glyphs_.emplace(key, g).first->second;
}

}  // namespace engine
